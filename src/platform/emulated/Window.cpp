#include "platform/Window.h"

namespace platform {

// There is no desktop window manager on the emulated machine; Windows' own DWM
// returns S_OK for these and callers never check, so neither fails here.
std::int32_t setWindowCornerPreference(std::uintptr_t, std::uint32_t)
{
    return 0;
}

std::int32_t extendFrameIntoClientArea(std::uintptr_t, int, int, int, int)
{
    return 0;
}

} // namespace platform
