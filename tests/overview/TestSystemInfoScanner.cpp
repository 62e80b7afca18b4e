// The sampler as the page uses it: the start-up job's first sample, the timer's
// interval samples, samples that never overlap, and a scanner that dies while
// its job is still out.

#include "FakeFigureSource.h"
#include "TestSuites.h"

#include "overview/SystemInfoScanner.h"

#include <QElapsedTimer>
#include <QList>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <memory>

namespace {

platform::ProcessorTimes times(std::uint64_t idle, std::uint64_t kernel, std::uint64_t user)
{
    platform::ProcessorTimes t;
    t.idle = idle;
    t.kernel = kernel;
    t.user = user;
    return t;
}

// Holds each processor reading open for a while and records whether another
// reading started meanwhile.
class OverlapProbe : public FakeFigureSource
{
public:
    bool processorTimes(platform::ProcessorTimes *t) override
    {
        if (inside.fetch_add(1) > 0)
            overlapped = true;
        QThread::msleep(15);
        *t = times(0, ++calls * 100, 0);
        inside.fetch_sub(1);
        return true;
    }

    std::atomic<int> inside{0};
    std::atomic<bool> overlapped{false};
    std::atomic<int> calls{0};
};

// Holds the start-up job inside its static-facts step until the test opens
// the gate.
class GatedSource : public FakeFigureSource
{
public:
    std::uint32_t logicalProcessorCount() override
    {
        gate.acquire();
        return 4;
    }

    QSemaphore gate;
};

} // namespace

class TestSystemInfoScanner : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void timerIsSetUpButNotStarted();
    void startupJobSampleThenIntervalSample();
    void samplesNeverOverlap();
    void scannerDestroyedWhileJobIsOut();
};

void TestSystemInfoScanner::cleanup()
{
    // No job of one case may run into the next.
    QThreadPool::globalInstance()->waitForDone();
}

void TestSystemInfoScanner::timerIsSetUpButNotStarted()
{
    SystemInfoScanner scanner(std::make_shared<FakeFigureSource>(), nullptr);
    auto *timer = scanner.findChild<QTimer *>();
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 1500);
    QVERIFY(!timer->isSingleShot());
    QVERIFY(!timer->isActive());
    scanner.start();
    QVERIFY(timer->isActive());
}

void TestSystemInfoScanner::startupJobSampleThenIntervalSample()
{
    auto source = std::make_shared<FakeFigureSource>();
    source->readings = {times(6000, 8000, 2000), times(6100, 8200, 2100)};
    source->processors = 12;
    SystemInfoScanner scanner(source, nullptr);

    QStringList order;
    QList<SystemMetrics> samples;
    int coresWhenReady = -1;
    connect(&scanner, &SystemInfoScanner::staticInfoReady, this, [&] {
        order << QStringLiteral("static");
        coresWhenReady = scanner.metrics().cpuCores;
    }, Qt::QueuedConnection);
    connect(&scanner, &SystemInfoScanner::metricsUpdated, this, [&](const SystemMetrics &m) {
        order << QStringLiteral("metrics");
        samples << m;
    }, Qt::QueuedConnection);

    scanner.loadStaticInfo();
    scanner.start();
    QTRY_COMPARE(samples.size(), 1);
    QCOMPARE(order, QStringList({QStringLiteral("static"), QStringLiteral("metrics")}));
    QCOMPARE(coresWhenReady, 12);
    QCOMPARE(samples.at(0).cpuUsage, 40); // average since boot
    QCOMPARE(samples.at(0).cpuCores, 12);

    // The first tick comes 1500 ms after start() and measures only its interval.
    QTRY_COMPARE_WITH_TIMEOUT(samples.size(), 2, 4000);
    QCOMPARE(samples.at(1).cpuUsage, 66);
    QCOMPARE(scanner.metrics().cpuUsage, 66);
}

void TestSystemInfoScanner::samplesNeverOverlap()
{
    auto probe = std::make_shared<OverlapProbe>();
    SystemInfoScanner scanner(probe, nullptr);
    int jobSamples = 0;
    connect(&scanner, &SystemInfoScanner::metricsUpdated, this,
            [&] { ++jobSamples; }, Qt::QueuedConnection);

    // Poll from this thread while the job takes its sample on the pool.
    scanner.loadStaticInfo();
    QElapsedTimer clock;
    clock.start();
    while (probe->calls.load() < 20 && clock.elapsed() < 5000)
        scanner.poll();
    QThreadPool::globalInstance()->waitForDone();
    QTRY_VERIFY(jobSamples > 0);
    QVERIFY(probe->calls.load() >= 20);
    QVERIFY(!probe->overlapped.load());
}

void TestSystemInfoScanner::scannerDestroyedWhileJobIsOut()
{
    auto source = std::make_shared<GatedSource>();
    source->readings = {times(1, 2, 3)};
    int received = 0;
    {
        SystemInfoScanner scanner(source, nullptr);
        connect(&scanner, &SystemInfoScanner::staticInfoReady, this, [&] { ++received; },
                Qt::QueuedConnection);
        connect(&scanner, &SystemInfoScanner::metricsUpdated, this, [&] { ++received; },
                Qt::QueuedConnection);
        scanner.loadStaticInfo();
    }
    // The job is still reading its static facts; let it go on now.
    source->gate.release();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCOMPARE(source->timesCalls, 0);
    QCOMPARE(received, 0);
}

int runSystemInfoScannerTests(int argc, char **argv)
{
    TestSystemInfoScanner suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "TestSystemInfoScanner.moc"
