/*
 * Turns text and 32-bit numbers into the little-endian byte layout of registry data and passes
 * them to RegKey::setValue, whose status is returned unchanged. The bytes are cut out by shifting,
 * so the layout does not depend on the host's byte order or on the width of wchar_t.
 */
#include "platform/Registry.h"

#include <vector>

namespace platform {

Status setStringValue(const RegKey &key, const std::wstring &name, const std::wstring &text,
                      RegType type)
{
    // Windows stores strings as UTF-16LE including the terminator.
    std::vector<std::uint8_t> bytes;
    bytes.reserve((text.size() + 1) * 2);
    auto pushUnit = [&bytes](std::uint32_t unit) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>((unit >> 8) & 0xFF));
    };
    for (wchar_t ch : text) {
        const auto codePoint = static_cast<std::uint32_t>(ch);
        if (codePoint > 0xFFFF) { // 32-bit wchar_t: write a surrogate pair
            // For U+1F600 the offset is 0xF600: the high unit becomes 0xD800 + 0x3D = 0xD83D, the
            // low unit 0xDC00 + 0x200 = 0xDE00.
            pushUnit(0xD800 + ((codePoint - 0x10000) >> 10));
            pushUnit(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
        } else {
            pushUnit(codePoint);
        }
    }
    bytes.push_back(0);
    bytes.push_back(0);
    return key.setValue(name, type, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
}

Status setDwordValue(const RegKey &key, const std::wstring &name, std::uint32_t value)
{
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(value & 0xFF),
                                   static_cast<std::uint8_t>((value >> 8) & 0xFF),
                                   static_cast<std::uint8_t>((value >> 16) & 0xFF),
                                   static_cast<std::uint8_t>((value >> 24) & 0xFF)};
    return key.setValue(name, RegType::Dword, bytes, 4);
}

} // namespace platform
