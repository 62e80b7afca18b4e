#include "core/RegistryValue.h"

#include "platform/Registry.h"

#include <vector>

namespace RegistryValue {

namespace {

// The data are UTF-16LE units whatever the width of wchar_t on this build;
// the text ends at the first NUL or with the buffer.
QString textUpToFirstNul(const std::vector<std::uint8_t> &buffer)
{
    QString text;
    text.reserve(qsizetype(buffer.size() / 2));
    for (std::size_t i = 0; i + 1 < buffer.size(); i += 2) {
        const auto unit = char16_t(buffer[i] | (buffer[i + 1] << 8));
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}

} // namespace

QString readString(const platform::RegKey &key, const wchar_t *name, std::uint32_t bufferBytes)
{
    std::vector<std::uint8_t> buffer(bufferBytes, 0);
    std::uint32_t size = bufferBytes;
    platform::RegType type = platform::RegType::None;
    if (key.queryValue(name, &type, buffer.data(), &size) != platform::kSuccess)
        return {};
    return textUpToFirstNul(buffer);
}

QString readWholeString(const platform::RegKey &key, const wchar_t *name, std::uint32_t firstBufferBytes)
{
    std::vector<std::uint8_t> buffer(firstBufferBytes, 0);
    // Another program may make the value longer between the size probe and
    // the read: a few rounds, each with the newly reported size.
    for (int round = 0; round < 4; ++round) {
        std::uint32_t size = std::uint32_t(buffer.size());
        platform::RegType type = platform::RegType::None;
        const platform::Status status = key.queryValue(name, &type, buffer.data(), &size);
        if (status == platform::kSuccess)
            return textUpToFirstNul(buffer);
        if (status != platform::kMoreData || size <= buffer.size())
            return {};
        // Two bytes more than reported, zero-filled, so that text stored
        // without its terminator still ends inside the buffer.
        buffer.assign(std::size_t(size) + 2, 0);
    }
    return {};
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
