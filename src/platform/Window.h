#pragma once

#include <cstdint>

namespace platform {

// DwmSetWindowAttribute(window, DWMWA_WINDOW_CORNER_PREFERENCE (33), &preference, 4).
// Returns the HRESULT; callers may ignore it.
std::int32_t setWindowCornerPreference(std::uintptr_t window, std::uint32_t preference);

// DwmExtendFrameIntoClientArea with the given margins. Returns the HRESULT.
std::int32_t extendFrameIntoClientArea(std::uintptr_t window, int left, int right, int top,
                                       int bottom);

} // namespace platform
