// What one periodic sample of the dashboard costs the interface thread.
//
// The poll runs there every 1500 ms, so it has to stay far below a frame. It is
// timed against references measured in the same run on the same machine (an
// emission of a signal nobody listens to, and copying and detaching a short
// string), so the ratios stay comparable between machines; the absolute figures
// are printed as well.
//
//   bench_overview [rounds]

#include "overview/SystemInfoScanner.h"
#include "platform/Paths.h"
#include "platform/SystemInfo.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

class Beacon : public QObject
{
    Q_OBJECT

signals:
    void ping();
};

// Median time of one call in nanoseconds, over `rounds` rounds of `perRound` calls.
double medianNanoseconds(int rounds, int perRound, const std::function<void()> &call)
{
    std::vector<double> perCall;
    for (int round = 0; round < rounds; ++round) {
        const auto begin = std::chrono::steady_clock::now();
        for (int i = 0; i < perRound; ++i)
            call();
        const auto end = std::chrono::steady_clock::now();
        perCall.push_back(std::chrono::duration<double, std::nano>(end - begin).count() / perRound);
    }
    std::sort(perCall.begin(), perCall.end());
    return perCall[perCall.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    std::wstring error;
    if (!platform::prepareProcessEnvironment(&error)) {
        std::fprintf(stderr, "bench_overview: %ls\n", error.c_str());
        return 1;
    }
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 15;

    Beacon beacon;
    // Warm up the clock frequency and caches before the first reference.
    medianNanoseconds(3, 200000, [&] { emit beacon.ping(); });
    const double emission = medianNanoseconds(rounds, 200000, [&] { emit beacon.ping(); });

    const QString source = QStringLiteral("Build 22631.2861  23H2 / Intel Core i7-8565U");
    volatile qsizetype sink = 0;
    const double stringCopy = medianNanoseconds(rounds, 200000, [&] {
        QString copy = source;
        copy[0] = QLatin1Char('b'); // detach: one allocation and copy
        sink = sink + copy.size();
    });

    // As on the page: a queued receiver, so each poll also posts its record.
    SystemInfoScanner scanner;
    QObject receiver;
    int delivered = 0;
    QObject::connect(&scanner, &SystemInfoScanner::metricsUpdated, &receiver,
                     [&delivered] { ++delivered; }, Qt::QueuedConnection);
    constexpr int pollsPerRound = 200;
    std::vector<double> pollTimes;
    for (int round = 0; round < rounds; ++round) {
        const auto begin = std::chrono::steady_clock::now();
        for (int i = 0; i < pollsPerRound; ++i)
            scanner.poll();
        const auto end = std::chrono::steady_clock::now();
        pollTimes.push_back(std::chrono::duration<double, std::nano>(end - begin).count()
                            / pollsPerRound);
        QCoreApplication::processEvents(); // deliver outside the timed part
    }
    std::sort(pollTimes.begin(), pollTimes.end());
    const double poll = pollTimes[pollTimes.size() / 2];

    // The three platform calls on their own, to see where a poll's time goes.
    platform::ProcessorTimes times;
    platform::MemoryStatus memory;
    platform::DiskSpace disk;
    const std::wstring systemDrive = L"C:\\";
    const double timesCall = medianNanoseconds(rounds, pollsPerRound,
                                               [&] { platform::systemTimes(&times); });
    const double memoryCall = medianNanoseconds(rounds, pollsPerRound,
                                                [&] { platform::memoryStatus(&memory); });
    const double diskCall = medianNanoseconds(rounds, pollsPerRound,
                                              [&] { platform::diskFreeSpace(systemDrive, &disk); });

    std::printf("reference: empty signal emission  %10.1f ns\n", emission);
    std::printf("reference: QString copy + detach  %10.1f ns\n", stringCopy);
    std::printf("poll (processor, memory, disk)    %10.1f ns = %.3f ms\n", poll, poll / 1e6);
    std::printf("  of which systemTimes            %10.1f ns\n", timesCall);
    std::printf("  of which memoryStatus           %10.1f ns\n", memoryCall);
    std::printf("  of which diskFreeSpace(C:\\)     %10.1f ns\n", diskCall);
    std::printf("ratio poll / signal emission      %10.0f\n", poll / emission);
    std::printf("ratio poll / string copy          %10.0f\n", poll / stringCopy);
    std::printf("records delivered                 %10d\n", delivered);
    return 0;
}

#include "bench_overview.moc"
