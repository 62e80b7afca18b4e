#include "core/RegistryValue.h"

#include "platform/Registry.h"

#include <vector>

namespace RegistryValue {

QString readString(const platform::RegKey &key, const wchar_t *name, std::uint32_t bufferBytes)
{
    std::vector<std::uint8_t> buffer(bufferBytes, 0);
    std::uint32_t size = bufferBytes;
    platform::RegType type = platform::RegType::None;
    if (key.queryValue(name, &type, buffer.data(), &size) != platform::kSuccess)
        return {};
    // The data are UTF-16LE units whatever the width of wchar_t on this build.
    QString text;
    text.reserve(bufferBytes / 2);
    for (std::uint32_t i = 0; i + 1 < bufferBytes; i += 2) {
        const auto unit = char16_t(buffer[i] | (buffer[i + 1] << 8));
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}

quint32 readDword(const platform::RegKey &key, const wchar_t *name)
{
    std::uint8_t bytes[4] = {};
    std::uint32_t size = sizeof bytes;
    platform::RegType type = platform::RegType::None;
    if (key.queryValue(name, &type, bytes, &size) != platform::kSuccess)
        return 0;
    return quint32(bytes[0]) | (quint32(bytes[1]) << 8) | (quint32(bytes[2]) << 16)
        | (quint32(bytes[3]) << 24);
}

} // namespace RegistryValue
