// The live readings: processor share arithmetic, memory and disk conversions,
// and what a failing reading leaves behind.

#include "FakeFigureSource.h"
#include "TestSuites.h"

#include "overview/MetricsSampler.h"

#include <QTest>

using platform::ProcessorTimes;

Q_DECLARE_METATYPE(platform::ProcessorTimes)

namespace {

constexpr std::uint64_t kMiB = std::uint64_t(1) << 20;
constexpr std::uint64_t kGiB = std::uint64_t(1) << 30;

ProcessorTimes times(std::uint64_t idle, std::uint64_t kernel, std::uint64_t user)
{
    ProcessorTimes t;
    t.idle = idle;
    t.kernel = kernel;
    t.user = user;
    return t;
}

} // namespace

class TestMetricsSampler : public QObject
{
    Q_OBJECT

private slots:
    void cpuUsage_data();
    void cpuUsage();
    void cpuSamplesChainIntervals();
    void failedProcessorReadingKeepsCounters();
    void memory();
    void disk_data();
    void disk();
    void failedReadingsKeepFields();
};

void TestMetricsSampler::cpuUsage_data()
{
    QTest::addColumn<ProcessorTimes>("previous");
    QTest::addColumn<ProcessorTimes>("current");
    QTest::addColumn<int>("previousUsage");
    QTest::addColumn<int>("expected");

    // Kernel time includes idle time: busy = kernel + user - idle.
    QTest::newRow("first sample: average since boot")
            << times(0, 0, 0) << times(6000, 8000, 2000) << 0 << 40;
    QTest::newRow("interval, truncated not rounded")
            << times(6000, 8000, 2000) << times(6100, 8200, 2100) << 40 << 66;
    QTest::newRow("no time counted keeps the value")
            << times(6100, 8200, 2100) << times(6100, 8200, 2100) << 37 << 37;
    QTest::newRow("fully busy") << times(10, 20, 30) << times(10, 120, 130) << 5 << 100;
    QTest::newRow("fully idle") << times(10, 20, 30) << times(110, 120, 30) << 5 << 0;
    QTest::newRow("idle counter ran backwards clamps at 100")
            << times(500, 1000, 0) << times(400, 1500, 500) << 20 << 100;
    QTest::newRow("huge wrapped share still clamps at 100")
            << times(std::uint64_t(1) << 40, 0, 0) << times(0, 1, 0) << 20 << 100;
}

void TestMetricsSampler::cpuUsage()
{
    QFETCH(ProcessorTimes, previous);
    QFETCH(ProcessorTimes, current);
    QFETCH(int, previousUsage);
    QFETCH(int, expected);
    QCOMPARE(MetricsSampler::cpuUsage(previous, current, previousUsage), expected);
}

void TestMetricsSampler::cpuSamplesChainIntervals()
{
    FakeFigureSource source;
    source.readings = {times(6000, 8000, 2000), times(6100, 8200, 2100), times(6100, 8200, 2100)};
    MetricsSampler sampler(source);
    SystemMetrics record;

    sampler.sampleCpu(record);
    QCOMPARE(record.cpuUsage, 40); // counters start at zero: load since boot
    sampler.sampleCpu(record);
    QCOMPARE(record.cpuUsage, 66); // only the interval since the first sample
    sampler.sampleCpu(record);
    QCOMPARE(record.cpuUsage, 66); // nothing counted in between
}

void TestMetricsSampler::failedProcessorReadingKeepsCounters()
{
    FakeFigureSource source;
    source.readings = {times(6000, 8000, 2000), times(6100, 8200, 2100)};
    MetricsSampler sampler(source);
    SystemMetrics record;
    sampler.sampleCpu(record);

    source.timesSucceed = false;
    sampler.sampleCpu(record);
    QCOMPARE(record.cpuUsage, 40);

    // Measured from the last good reading: had the failure reset the counters,
    // this would be the average since boot (40) again.
    source.timesSucceed = true;
    sampler.sampleCpu(record);
    QCOMPARE(record.cpuUsage, 66);
}

void TestMetricsSampler::memory()
{
    FakeFigureSource source;
    source.memory.memoryLoad = 63;
    source.memory.totalPhys = 16280 * kMiB;
    source.memory.availPhys = 6000 * kMiB + 512 * 1024; // half a MiB more available
    MetricsSampler sampler(source);
    SystemMetrics record;
    sampler.sampleMemory(record);

    QCOMPARE(record.memUsage, 63);
    QCOMPARE(record.memTotalMB, std::uint64_t(16280));
    QCOMPARE(record.memUsedMB, std::uint64_t(10279)); // 10279.5 MiB, truncated
}

void TestMetricsSampler::disk_data()
{
    QTest::addColumn<std::uint64_t>("totalBytes");
    QTest::addColumn<std::uint64_t>("freeToCallerBytes");
    QTest::addColumn<std::uint64_t>("totalFreeBytes");
    QTest::addColumn<std::uint64_t>("totalGB");
    QTest::addColumn<std::uint64_t>("freeGB");
    QTest::addColumn<std::uint64_t>("usedGB");
    QTest::addColumn<int>("usage");

    QTest::newRow("drive under 1 GiB")
            << 1023 * kMiB << 100 * kMiB << 100 * kMiB << std::uint64_t(0) << std::uint64_t(0)
            << std::uint64_t(0) << 0;
    QTest::newRow("512 GB drive, shares truncated")
            << std::uint64_t(512110190592) << 120 * kGiB + 500 * kMiB << 130 * kGiB
            << std::uint64_t(476) << std::uint64_t(120) << std::uint64_t(356) << 74;
    // Space reserved for other users is not free to the caller.
    QTest::newRow("quota: only the caller's free space counts")
            << 100 * kGiB << 10 * kGiB << 50 * kGiB << std::uint64_t(100) << std::uint64_t(10)
            << std::uint64_t(90) << 90;
    QTest::newRow("empty drive") << 64 * kGiB << 64 * kGiB << 64 * kGiB << std::uint64_t(64)
                                 << std::uint64_t(64) << std::uint64_t(0) << 0;
}

void TestMetricsSampler::disk()
{
    QFETCH(std::uint64_t, totalBytes);
    QFETCH(std::uint64_t, freeToCallerBytes);
    QFETCH(std::uint64_t, totalFreeBytes);
    FakeFigureSource source;
    source.disk.total = totalBytes;
    source.disk.freeToCaller = freeToCallerBytes;
    source.disk.totalFree = totalFreeBytes;
    MetricsSampler sampler(source);
    SystemMetrics record;
    sampler.sampleDisk(record);

    QTEST(record.diskTotalGB, "totalGB");
    QTEST(record.diskFreeGB, "freeGB");
    QTEST(record.diskUsedGB, "usedGB");
    QTEST(record.diskUsage, "usage");
}

void TestMetricsSampler::failedReadingsKeepFields()
{
    FakeFigureSource source;
    source.readings = {times(6000, 8000, 2000)};
    source.memory.memoryLoad = 50;
    source.memory.totalPhys = 8192 * kMiB;
    source.memory.availPhys = 4096 * kMiB;
    source.disk.total = 100 * kGiB;
    source.disk.freeToCaller = 25 * kGiB;
    MetricsSampler sampler(source);
    SystemMetrics record;
    sampler.sampleAll(record);

    source.timesSucceed = false;
    source.memorySucceeds = false;
    source.diskSucceeds = false;
    sampler.sampleAll(record);
    QCOMPARE(record.cpuUsage, 40);
    QCOMPARE(record.memUsage, 50);
    QCOMPARE(record.memUsedMB, std::uint64_t(4096));
    QCOMPARE(record.diskUsage, 75);
    QCOMPARE(record.diskFreeGB, std::uint64_t(25));
}

int runMetricsSamplerTests(int argc, char **argv)
{
    TestMetricsSampler suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "TestMetricsSampler.moc"
