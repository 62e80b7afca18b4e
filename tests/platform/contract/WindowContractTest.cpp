#ifdef _WIN32
#include "WindowsHost.h"
#endif

#include "platform/Window.h"

#include <gtest/gtest.h>

using namespace platform;

// The main window asks for rounded corners and the frame shadow without
// checking the answers; what must hold is that the calls never take the
// process down, whatever the system supports.
TEST(WindowContract, DwmCallsOnANullWindowAreHarmless)
{
    setWindowCornerPreference(0, 2);
    extendFrameIntoClientArea(0, 1, 1, 1, 1);
    SUCCEED();
}

TEST(WindowContract, DwmCallsOnARealWindowLeaveItWorking)
{
#ifdef _WIN32
    const std::uintptr_t window = contract::createTestWindow();
    ASSERT_NE(window, 0u) << "CreateWindowExW failed (under Wine: no display driver?)";
    setWindowCornerPreference(window, 2);
    extendFrameIntoClientArea(window, 1, 1, 1, 1);
    EXPECT_TRUE(contract::isWindowAlive(window));
    contract::destroyTestWindow(window);
#else
    GTEST_SKIP() << "the emulated machine has no native windows";
#endif
}
