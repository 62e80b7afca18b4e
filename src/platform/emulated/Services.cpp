/*
 * Answers questions about installed services from the registry's Services key, which open() opens
 * once and Impl keeps for later reads. If that fails the manager has no Impl: isOpen() is false
 * and both queries return nullopt. Enumeration walks the subkeys by index, while binaryPath() goes
 * straight to one; both read values through helpers that turn a missing or wrongly typed value
 * into nullopt.
 */
#include "platform/Services.h"

#include "platform/Registry.h"
#include "platform/emulated/MachineState.h"
#include "platform/emulated/WideText.h"

#include <vector>

namespace platform {

namespace {

constexpr wchar_t kServicesKey[] = L"SYSTEM\\CurrentControlSet\\Services";
constexpr std::uint32_t kServiceWin32 = 0x30; // own process 0x10 | shared process 0x20

std::optional<std::wstring> readString(const RegKey &key, const wchar_t *name)
{
    // The first query passes no buffer and learns type and size, the second fills a buffer of that
    // size. A value of size 0 skips the second and yields an empty string, not nullopt.
    std::uint32_t size = 0;
    RegType type = RegType::None;
    if (key.queryValue(name, &type, nullptr, &size) != kSuccess)
        return std::nullopt;
    if (type != RegType::String && type != RegType::ExpandString)
        return std::nullopt;
    std::vector<std::uint8_t> data(size);
    if (size && key.queryValue(name, &type, data.data(), &size) != kSuccess)
        return std::nullopt;
    std::wstring text = emulated::fromUtf16Le(data.data(), size);
    // Registry strings usually store their terminator; left in, it would count as a character and
    // spoil comparisons.
    const std::size_t nul = text.find(L'\0');
    if (nul != std::wstring::npos)
        text.resize(nul);
    return text;
}

std::optional<std::uint32_t> readDword(const RegKey &key, const wchar_t *name)
{
    std::uint8_t data[4] = {};
    std::uint32_t size = 4;
    RegType type = RegType::None;
    if (key.queryValue(name, &type, data, &size) != kSuccess || type != RegType::Dword || size != 4)
        return std::nullopt;
    // Little-endian: 10 00 00 00 gives 0x10. The top byte is widened before its shift because 0x80
    // << 24 does not fit a signed int.
    return data[0] | (data[1] << 8) | (data[2] << 16) | (static_cast<std::uint32_t>(data[3]) << 24);
}

} // namespace

// The service control manager of the emulated machine is its Services key: the
// configuration Windows keeps there is exactly what the product reads.
struct ServiceManager::Impl
{
    RegKey services;
};

ServiceManager::ServiceManager() = default;
ServiceManager::~ServiceManager() = default;
ServiceManager::ServiceManager(ServiceManager &&other) noexcept = default;
ServiceManager &ServiceManager::operator=(ServiceManager &&other) noexcept = default;

ServiceManager ServiceManager::open()
{
    ServiceManager manager;
    auto impl = std::make_unique<Impl>();
    if (RegKey::open(Hive::LocalMachine, kServicesKey, RegAccess::Read, impl->services) == kSuccess)
        manager.d = std::move(impl);
    return manager;
}

bool ServiceManager::isOpen() const
{
    return d != nullptr;
}

std::optional<std::vector<ServiceEntry>> ServiceManager::enumerateWin32Services() const
{
    if (!d)
        return std::nullopt;
    std::vector<ServiceEntry> entries;
    for (std::uint32_t index = 0;; ++index) {
        wchar_t name[256];
        // Capacity going in, name length coming out, so it is set again on each turn.
        std::uint32_t length = 256;
        const Status status = d->services.enumKey(index, name, &length);
        if (status == kNoMoreItems)
            break;
        // Another error drops the whole list, so a caller does not mistake a partial list for a
        // full one.
        if (status != kSuccess)
            return std::nullopt;
        RegKey service;
        if (d->services.openSubKey(name, RegAccess::Read, service) != kSuccess)
            continue;
        const auto type = readDword(service, L"Type");
        // A bit test, not equality: 0x10, 0x20 and 0x110 pass, a kernel driver's 0x1 does not.
        if (!type || !(*type & kServiceWin32))
            continue;
        const std::wstring keyName(name, length);
        entries.push_back(ServiceEntry{keyName, readString(service, L"DisplayName").value_or(keyName)});
    }
    return entries;
}

std::optional<std::wstring> ServiceManager::binaryPath(const std::wstring &serviceName) const
{
    if (!d || serviceName.empty() || serviceName.find(L'\\') != std::wstring::npos)
        return std::nullopt;
    RegKey service;
    if (d->services.openSubKey(serviceName, RegAccess::Read, service) != kSuccess)
        return std::nullopt;
    // A key without Type does not count as a service. Drivers are accepted here, unlike in the
    // enumeration, and a missing ImagePath gives an empty string.
    const auto type = readDword(service, L"Type");
    if (!type)
        return std::nullopt;
    // QueryServiceConfigW reports the ImagePath as stored, unexpanded.
    return readString(service, L"ImagePath").value_or(std::wstring());
}

} // namespace platform
