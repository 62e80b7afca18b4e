#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// ExpandEnvironmentStringsW: writes the expansion into buffer when it fits and
// returns the units needed including the terminator (0 on failure). When the
// return value exceeds bufferSize the buffer's content is unspecified.
std::uint32_t expandEnvironmentStrings(const std::wstring &source, wchar_t *buffer,
                                       std::uint32_t bufferSize);

// An icon as straight (not premultiplied) 32-bit pixels, 0xAARRGGBB in native
// byte order, row after row: the layout of QImage::Format_ARGB32.
struct IconBitmap
{
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// The icon of a file: ExtractIconExW(path, index, large, small, 1), the large
// icon else the small one; when neither exists, SHGetFileInfoW(SHGFI_ICON).
// Icon handles are destroyed before returning. Nothing when no icon was found.
std::optional<IconBitmap> fileIcon(const std::wstring &path, int index);

// SHLoadIndirectString with an output buffer of outSize units. Returns the
// HRESULT (0 on success).
std::int32_t loadIndirectString(const std::wstring &source, wchar_t *out, std::uint32_t outSize);

} // namespace platform
