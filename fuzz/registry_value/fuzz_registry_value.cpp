// RegistryValue reads: whatever bytes a value holds and whatever buffer the
// caller gives, readString is the UTF-16 text up to the first NUL when the
// value fits (every unit whole, high byte included) and empty when it does
// not; readDword is the little-endian number of a value of at most 4 bytes.

#include "FuzzSupport.h"

#include "core/RegistryValue.h"
#include "platform/Registry.h"
#include "platform/emulated/FileOps.h"
#include "platform/emulated/MachineState.h"
#include "platform/emulated/RegistryStore.h"

#include <memory>
#include <vector>

using namespace platform;

namespace {

const RegKey &fuzzKey()
{
    static RegKey key = [] {
        auto machine = std::make_shared<emulated::Machine>();
        machine->root = fuzz::scratchFolder() + "/machine";
        machine->realRoot = emulated::fileops::realPath(fuzz::scratchFolder()) + "/machine";
        machine->registry = std::make_shared<emulated::RegistryStore>(machine->root + "/registry");
        emulated::MachineState::set(machine);
        RegKey created;
        FUZZ_CHECK(RegKey::create(Hive::CurrentUser, L"Software\\Fuzz", created) == kSuccess);
        return created;
    }();
    return key;
}

// The same reading done the long way.
QString expectedText(const std::vector<std::uint8_t> &value, std::uint32_t bufferBytes)
{
    if (value.size() > bufferBytes)
        return {};
    std::vector<std::uint8_t> buffer(bufferBytes, 0);
    std::copy(value.begin(), value.end(), buffer.begin());
    QString text;
    for (std::size_t i = 0; i + 1 < buffer.size(); i += 2) {
        const char16_t unit = static_cast<char16_t>(buffer[i] + 256 * buffer[i + 1]);
        if (unit == 0)
            break;
        text += QChar(unit);
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    // The first two bytes size the caller's buffer (up to 2 KiB, as the inventory's).
    const std::uint32_t bufferBytes = (data[0] | (data[1] << 8)) % 2049;
    const std::vector<std::uint8_t> value(data + 2, data + size);
    const RegKey &key = fuzzKey();
    FUZZ_CHECK(key.setValue(L"v", RegType::Binary, value.data(), static_cast<std::uint32_t>(value.size())) == kSuccess);

    FUZZ_CHECK(RegistryValue::readString(key, L"v", bufferBytes) == expectedText(value, bufferBytes));
    FUZZ_CHECK(RegistryValue::readString(key, L"missing", bufferBytes).isEmpty());

    quint32 number = 0;
    if (value.size() <= 4) {
        for (std::size_t i = value.size(); i-- > 0;)
            number = (number << 8) | value[i];
    }
    FUZZ_CHECK(RegistryValue::readDword(key, L"v") == number);
    return 0;
}
