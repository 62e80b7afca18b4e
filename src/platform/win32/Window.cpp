#include "platform/Window.h"

#include <windows.h>

#include <dwmapi.h>

namespace platform {

// DWMWA_WINDOW_CORNER_PREFERENCE exists from Windows 11 on; older systems answer
// E_INVALIDARG, which callers ignore. The number is used because older SDKs
// (and mingw-w64) may not name it.
static constexpr DWORD kWindowCornerPreference = 33;

std::int32_t setWindowCornerPreference(std::uintptr_t window, std::uint32_t preference)
{
    const DWORD value = preference;
    static_assert(sizeof(value) == 4);
    return DwmSetWindowAttribute(reinterpret_cast<HWND>(window), kWindowCornerPreference, &value,
                                 sizeof(value));
}

std::int32_t extendFrameIntoClientArea(std::uintptr_t window, int left, int right, int top,
                                       int bottom)
{
    const MARGINS margins{left, right, top, bottom};
    return DwmExtendFrameIntoClientArea(reinterpret_cast<HWND>(window), &margins);
}

} // namespace platform
