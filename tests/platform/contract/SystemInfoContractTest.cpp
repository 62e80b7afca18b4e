/*
 * Checks processor, memory, disk and uptime figures through relations and wide bounds instead of
 * exact values, which differ between machines. The processor and uptime tests take a reading, let
 * time pass by working or sleeping, and compare with a second reading.
 */
#include "platform/Processes.h"
#include "platform/SystemInfo.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(SystemInfoContract, ProcessorTimesGrowWhileThisThreadWorks)
{
    ProcessorTimes before;
    ASSERT_TRUE(systemTimes(&before));

    // Keep one processor busy for a while so that busy time must advance.
    volatile std::uint64_t sink = 0;
    const std::uint64_t start = millisecondsSinceStart();
    while (millisecondsSinceStart() - start < 300) {
        for (int i = 0; i < 100000; ++i)
            sink = sink + static_cast<std::uint64_t>(i);
    }

    ProcessorTimes after;
    ASSERT_TRUE(systemTimes(&after));
    EXPECT_GE(after.idle, before.idle);
    EXPECT_GE(after.kernel, before.kernel);
    EXPECT_GE(after.user, before.user);
    EXPECT_GT(after.kernel + after.user, before.kernel + before.user);
    // The kernel time includes the idle time.
    EXPECT_GE(after.kernel, after.idle);
    // Total time also grows on an idle machine, so idle is taken out of kernel time. Kernel 100,
    // idle 80 and user 30 make 50 busy; later 400, 350 and 60 make 110, a growth of 60.
    const std::uint64_t busy = (after.kernel - after.idle) + after.user
        - ((before.kernel - before.idle) + before.user);
    EXPECT_GT(busy, 0u);
}

TEST(SystemInfoContract, MemoryFiguresArePlausible)
{
    MemoryStatus memory;
    ASSERT_TRUE(memoryStatus(&memory));
    EXPECT_LE(memory.memoryLoad, 100u);
    EXPECT_GE(memory.totalPhys, 64ull << 20);
    EXPECT_GT(memory.availPhys, 0u);
    EXPECT_LE(memory.availPhys, memory.totalPhys);
}

TEST(SystemInfoContract, DriveCHasPlausibleSpaceAndUnknownDrivesFail)
{
    DiskSpace space;
    ASSERT_TRUE(diskFreeSpace(L"C:\\", &space));
    EXPECT_GT(space.total, 0u);
    EXPECT_LE(space.totalFree, space.total);
    // A disk quota can leave the caller less than the volume has free.
    EXPECT_LE(space.freeToCaller, space.totalFree);

    DiskSpace untouched;
    // A marker value shows that a failed call leaves the total alone.
    untouched.total = 12345;
    EXPECT_FALSE(diskFreeSpace(L"Q:\\NimbrelNoSuchFolder\\", &untouched));
    EXPECT_EQ(untouched.total, 12345u);
}

TEST(SystemInfoContract, ProcessorCountAndUptimeArePlausible)
{
    const std::uint32_t processors = logicalProcessorCount();
    EXPECT_GE(processors, 1u);
    EXPECT_LE(processors, 4096u);

    const std::uint64_t before = millisecondsSinceStart();
    EXPECT_GT(before, 0u);
    sleepFor(150);
    const std::uint64_t elapsed = millisecondsSinceStart() - before;
    // The bound is below the 150 slept, to allow for a clock that advances in coarse ticks.
    EXPECT_GE(elapsed, 120u);
    EXPECT_LT(elapsed, 10000u);
}
