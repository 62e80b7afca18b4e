#include "IconPixels.h"

#include "UniqueResource.h"

#include <windows.h>

namespace platform::win32 {

namespace {

using BitmapHandle = UniqueResource<NullHandleTraits<HBITMAP, DeleteObject>>;
using MemoryDc = UniqueResource<NullHandleTraits<HDC, DeleteDC>>;

// A top-down 32-bit copy of a device-dependent bitmap: B, G, R, A bytes in
// memory, which read as 0xAARRGGBB on a little-endian machine.
bool readRows(HDC dc, HBITMAP bitmap, int width, int rows, std::vector<std::uint32_t> &pixels)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -rows;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows), 0);
    return GetDIBits(dc, bitmap, 0, static_cast<UINT>(rows), pixels.data(), &info,
                     DIB_RGB_COLORS)
        == rows;
}

} // namespace

std::optional<IconBitmap> iconPixels(void *icon)
{
    ICONINFO info{};
    if (!icon || !GetIconInfo(static_cast<HICON>(icon), &info))
        return std::nullopt;
    // GetIconInfo hands out copies of both bitmaps; they are ours to delete.
    const BitmapHandle color(info.hbmColor);
    const BitmapHandle mask(info.hbmMask);
    if (!mask)
        return std::nullopt;

    // A monochrome icon has no colour bitmap; its mask is twice as tall, the AND
    // mask on top of the XOR image.
    BITMAP geometry{};
    if (!GetObjectW(color ? color.get() : mask.get(), sizeof(geometry), &geometry))
        return std::nullopt;
    const int width = geometry.bmWidth;
    const int height = color ? geometry.bmHeight : geometry.bmHeight / 2;
    if (width <= 0 || height <= 0)
        return std::nullopt;

    const MemoryDc dc(CreateCompatibleDC(nullptr));
    if (!dc)
        return std::nullopt;

    IconBitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);

    bool hasAlpha = false;
    if (color) {
        if (!readRows(dc.get(), color.get(), width, height, bitmap.pixels))
            return std::nullopt;
        for (const std::uint32_t pixel : bitmap.pixels) {
            if ((pixel >> 24) != 0) {
                hasAlpha = true;
                break;
            }
        }
    }
    if (hasAlpha)
        return bitmap;

    std::vector<std::uint32_t> maskPixels;
    if (!readRows(dc.get(), mask.get(), width, color ? height : height * 2, maskPixels))
        return std::nullopt;
    if (!color)
        bitmap.pixels.assign(maskPixels.begin() + static_cast<std::ptrdiff_t>(count),
                             maskPixels.end());
    for (std::size_t i = 0; i < count; ++i) {
        // A set AND-mask bit is a transparent pixel.
        const bool transparent = (maskPixels[i] & 0x00FFFFFFu) != 0;
        bitmap.pixels[i] = transparent ? 0u : (bitmap.pixels[i] | 0xFF000000u);
    }
    return bitmap;
}

} // namespace platform::win32
