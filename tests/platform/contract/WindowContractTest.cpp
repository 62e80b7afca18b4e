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

TEST(WindowContract, DwmResultsArePassedOn)
{
#ifdef _WIN32
    if (contract::runningUnderWine()) {
        GTEST_SKIP() << "Wine's DwmSetWindowAttribute and DwmExtendFrameIntoClientArea are stubs "
                        "that return S_OK for any window, a null one included";
    }
    EXPECT_LT(setWindowCornerPreference(0, 2), 0);
    EXPECT_LT(extendFrameIntoClientArea(0, 1, 1, 1, 1), 0);
#else
    GTEST_SKIP() << "the emulated machine has no desktop window manager: both calls return S_OK";
#endif
}
