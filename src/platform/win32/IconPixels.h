#pragma once

#include "platform/Shell.h"

#include <optional>

namespace platform::win32 {

// Reads an HICON (passed as void * so that this header stays free of
// <windows.h>) into straight ARGB32 pixels. Icons with an alpha channel keep
// it; icons without one (the older 24-bit, 8-bit and monochrome kinds) take
// their transparency from the AND mask. The icon itself is neither changed nor
// destroyed.
std::optional<IconBitmap> iconPixels(void *icon);

} // namespace platform::win32
