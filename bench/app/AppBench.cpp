// The application's responsiveness on machines with many programs, every
// figure against a reference measured in the same run.
//
//   nimbrel-bench-app [runs] [program counts, comma-separated; default 250,1000,2000]
//
// With NIMBREL_BENCH_ONLY=refresh in the environment only the refresh figure
// is measured, which keeps a profile of it free of everything else (=startup:
// only the cold start; NIMBREL_BENCH_COMPARE=<another build of this bench>
// adds that build's start to each round);
// "--build-machine <folder> <programs>" writes one machine for profiling a
// fresh process by hand.
//
// For each program count it builds an emulated machine in a temporary folder
// of this build folder (BenchMachine) and measures, in the real main window
// under the offscreen platform and the application's theme:
//   - UninstallManager::refresh() against a plain read of the same keys;
//   - the uninstall list's rebuild (a sort change) and a search until painted,
//     and the paint that follows a rebuild, against one full paint of the
//     unchanged window;
//   - the longest gap of a 1 ms timer on the interface thread and its 99th
//     percentile while each page scans and rebuilds (StallProbe), against the
//     same probe on an idle window, while the extensions page lists one
//     extension for every tenth program and is searched, and while the residue
//     dialog searches a
//     history whose every fourth program left a folder and lists them;
//   - in a fresh process, the peak memory once the uninstall page lists the
//     programs and has been scrolled through, against a bare Qt Widgets window.
// Once: the cold start of the program to its first painted frame against a
// bare Qt Widgets window, and that window with one label and with one emoji
// label, fresh processes in alternating rounds.
// Every figure is the median of the runs.

#include "BenchMachine.h"
#include "StallProbe.h"

#include "browserext/BrowserExtPage.h"
#include "cleanup/CleanupPage.h"
#include "cleanup/CleanupScanner.h"
#include "platform/Paths.h"
#include "platform/emulated/EmulatedMachine.h"
#include "residue/ResidueDialog.h"
#include "residue/ResidueRowWidget.h"
#include "shell/AppStartup.h"
#include "shell/MainWindow.h"
#include "uninstall/UninstallManager.h"
#include "uninstall/UninstallPage.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <time.h>
#include <vector>

namespace {

double median(std::vector<double> samples)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<qint64>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

double msSince(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// Runs the event loop until done() holds (checked every 2 ms) or the time is up.
bool waitUntil(const std::function<bool()> &done, int timeoutMs = 30000)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    QElapsedTimer clock;
    clock.start();
    poll.setInterval(2);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() > timeoutMs)
            loop.quit();
    });
    poll.start();
    loop.exec();
    return done();
}

void runEventsFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    waitUntil([&] { return clock.elapsed() >= ms; });
}

// Background icon loads and their queued hand-overs have all arrived.
void settle()
{
    waitUntil([] { return QThreadPool::globalInstance()->activeThreadCount() == 0; });
    runEventsFor(50);
}

// The posted layout requests and the paint they lead to.
void flushPaint()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

void applyTheme(QApplication &app)
{
    QFile theme(QStringLiteral(":/styles/main.qss"));
    if (theme.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(theme.readAll()));
}

void quietDebugLog()
{
    // The inventory's and the start-up's own log lines would drown the table.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtDebugMsg && !text.contains(QLatin1String("Unknown property")))
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
}

QPushButton *buttonWithText(QWidget *parent, const QString &text)
{
    for (QPushButton *button : parent->findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

long peakKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// ---------------------------------------------------------------- the table

struct Row
{
    QString figure;
    int programs = 0; // 0: not per program count
    double measured = 0;
    double reference = 0;
    QString unit;
    QString target;
};

std::vector<Row> g_rows;

void addRow(const QString &figure, int programs, double measured, double reference,
            const QString &unit, const QString &target)
{
    g_rows.push_back({figure, programs, measured, reference, unit, target});
    std::printf("  %-52s %5s  %9.1f %-2s  / %8.1f %-2s = %6.2f x   target %s\n", qPrintable(figure),
                programs ? qPrintable(QString::number(programs)) : "", measured, qPrintable(unit),
                reference, qPrintable(unit), reference > 0 ? measured / reference : 0.0,
                qPrintable(target));
    std::fflush(stdout);
}

// ------------------------------------------------------------ child processes

// The first frame of a top-level window: its paint event has run and the
// frame has been handed to the platform by the time a zero timer fires.
class FirstFrameWatcher : public QObject
{
public:
    explicit FirstFrameWatcher(QWidget *window, std::function<void()> onFrame)
        : m_onFrame(std::move(onFrame))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { m_onFrame(); });
        }
        return false;
    }

private:
    std::function<void()> m_onFrame;
    bool m_seen = false;
};

// The bare window of the references; "bare-text" adds one label in the
// default font, "bare-emoji" one that also holds a colour emoji, as the
// dashboard's quick actions do: what drawing any text costs a fresh process.
int runBareChild(int argc, char *argv[], const char *kind)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(980, 700);
    if (qstrcmp(kind, "bare") != 0) {
        const QString text = qstrcmp(kind, "bare-emoji") == 0 ? QString::fromUtf8("\U0001F9F9  Nimbrel")
                                                               : QStringLiteral("Nimbrel");
        (new QLabel(text, &window))->move(20, 20);
    }
    FirstFrameWatcher watcher(&window, [] {
        std::printf("frame_ns=%lld peak_kb=%ld\n", static_cast<long long>(monotonicNs()), peakKilobytes());
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    window.show();
    return app.exec();
}

// What the program's entry point does, up to its first frame; then, for the
// memory figure, the uninstall page listing every program.
int runProgramChild(int argc, char *argv[], bool listPrograms)
{
    // With NIMBREL_BENCH_PHASES set, the end of each start-up phase goes to
    // standard error, for reading one start by hand.
    const bool phases = std::getenv("NIMBREL_BENCH_PHASES") != nullptr;
    const auto phase = [phases](const char *name) {
        if (phases)
            std::fprintf(stderr, "%-12s %lld\n", name, static_cast<long long>(monotonicNs() / 1000));
    };
    phase("main");
    std::wstring error;
    if (!platform::beginProcessEnvironment(&error)) {
        std::fprintf(stderr, "child: %ls\n", error.c_str());
        return 1;
    }
    phase("machine");
    AppStartup::prepareHighDpi();
    QApplication app(argc, argv);
    phase("application");
    quietDebugLog();
    AppStartup::run();
    phase("startup");
    MainWindow window;
    phase("window");
    if (!platform::finishProcessEnvironment(&error)) {
        std::fprintf(stderr, "child: %ls\n", error.c_str());
        return 1;
    }
    phase("finish");
    FirstFrameWatcher watcher(&window, [&] {
        const qint64 frameNs = monotonicNs();
        phase("frame");
        if (!listPrograms) {
            std::printf("frame_ns=%lld peak_kb=%ld\n", static_cast<long long>(frameNs), peakKilobytes());
            std::fflush(stdout);
            QCoreApplication::quit();
            return;
        }
        // The visit builds the page if it is not there yet and starts its scan.
        window.onNavChanged(2);
        auto *page = window.findChild<UninstallPage *>();
        bool listed = false;
        QObject::connect(page->manager(), &UninstallManager::refreshFinished, page,
                         [&] { listed = true; }, Qt::QueuedConnection);
        waitUntil([&] { return listed; });
        settle();
        // Every program has been on screen once, as when a user scrolls through.
        for (QAbstractScrollArea *area : page->findChildren<QAbstractScrollArea *>()) {
            QScrollBar *bar = area->verticalScrollBar();
            while (bar->value() < bar->maximum()) {
                bar->setValue(bar->value() + std::max(1, bar->pageStep()));
                flushPaint();
            }
        }
        settle();
        std::printf("frame_ns=%lld peak_kb=%ld\n", static_cast<long long>(frameNs), peakKilobytes());
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    window.show();
    return app.exec();
}

// With a display (say under xvfb-run) the fresh processes use the window
// system, as the program does; the in-process figures stay offscreen.
QString childPlatform()
{
    static const QString platform = qEnvironmentVariableIsEmpty("DISPLAY") ? QStringLiteral("offscreen")
                                                                             : QStringLiteral("xcb");
    return platform;
}

struct ChildResult
{
    double frameMs = -1;
    double peakMb = -1;
};

// program: another build of this bench, for comparing two builds' starts.
ChildResult runChild(const QString &kind, const QString &machine, const QString &program = QString())
{
    QProcess child;
    child.setProgram(program.isEmpty() ? QCoreApplication::applicationFilePath() : program);
    child.setArguments({QStringLiteral("--child"), kind});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("NIMBREL_MACHINE"), machine);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), childPlatform());
    child.setProcessEnvironment(environment);
    child.setStandardErrorFile(QProcess::nullDevice());
    const qint64 startNs = monotonicNs();
    child.start();
    if (!child.waitForFinished(120000))
        return {};
    ChildResult result;
    for (const QByteArray &field : child.readAllStandardOutput().trimmed().split(' ')) {
        if (field.startsWith("frame_ns="))
            result.frameMs = (field.mid(9).toLongLong() - startNs) / 1e6;
        else if (field.startsWith("peak_kb="))
            result.peakMb = field.mid(8).toLong() / 1024.0;
    }
    return result;
}

// -------------------------------------------------------- in-process figures

double timeRefresh(UninstallManager &manager)
{
    QEventLoop loop;
    QObject::connect(&manager, &UninstallManager::refreshFinished, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    manager.refresh();
    loop.exec();
    return msSince(timer);
}

void measureRefresh(int programs, int runs)
{
    UninstallManager manager;
    BenchMachine::plainRead();
    timeRefresh(manager);
    std::vector<double> plain, refresh;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        BenchMachine::plainRead();
        plain.push_back(msSince(timer));
        refresh.push_back(timeRefresh(manager));
    }
    addRow(QStringLiteral("refresh() / plain read of the same keys"), programs, median(refresh),
           median(plain), QStringLiteral("ms"), QStringLiteral("<= 1.3 x"));
}

// One full paint of the window as it stands: the reference of the list figures.
double timeFullPaint(QWidget &window, int runs)
{
    std::vector<double> samples;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        window.repaint();
        samples.push_back(msSince(timer));
    }
    return median(samples);
}

StallProbe::Result probeIdle(StallProbe &probe)
{
    probe.start();
    runEventsFor(300);
    return probe.stop();
}

void addStallRows(const QString &what, int programs, const std::vector<StallProbe::Result> &results,
                  const StallProbe::Result &idle)
{
    std::vector<double> longest, p99;
    for (const StallProbe::Result &result : results) {
        longest.push_back(result.longestMs);
        p99.push_back(result.p99Ms);
    }
    addRow(QStringLiteral("longest stall: ") + what, programs, median(longest), idle.longestMs,
           QStringLiteral("ms"), QStringLiteral("<= 50 ms"));
    addRow(QStringLiteral("  99th percentile gap: ") + what, programs, median(p99), idle.p99Ms,
           QStringLiteral("ms"), QStringLiteral("<= 50 ms"));
}

void measureWindow(int programs, int runs)
{
    MainWindow window;
    window.show();
    flushPaint();
    runEventsFor(400); // the cleanup page's own first scan
    settle();

    StallProbe probe;
    const StallProbe::Result idle = probeIdle(probe);
    auto *page = window.findChild<UninstallPage *>();
    bool listed = false;
    QObject::connect(page->manager(), &UninstallManager::refreshFinished, page,
                     [&] { listed = true; }, Qt::QueuedConnection);

    // First visit: the scan, the list and its icons.
    probe.start();
    QElapsedTimer firstVisit;
    firstVisit.start();
    window.onNavChanged(2);
    waitUntil([&] { return listed; });
    flushPaint();
    const double firstVisitMs = msSince(firstVisit);
    settle();
    addStallRows(QStringLiteral("uninstall page, first visit"), programs, {probe.stop()}, idle);
    Q_UNUSED(firstVisitMs);

    const double frame = timeFullPaint(window, runs);
    auto *sortBox = page->findChild<QComboBox *>();
    std::vector<double> rebuildAlone, rebuildPainted, paintAfter;
    std::vector<StallProbe::Result> sortStalls;
    for (int i = 0; i < runs + 1; ++i) {
        probe.start();
        QElapsedTimer timer;
        timer.start();
        sortBox->setCurrentIndex(sortBox->currentIndex() == 0 ? 2 : 0);
        const double alone = msSince(timer);
        flushPaint();
        const double painted = msSince(timer);
        settle();
        const StallProbe::Result stall = probe.stop();
        if (i == 0)
            continue; // warm-up
        rebuildAlone.push_back(alone);
        rebuildPainted.push_back(painted);
        paintAfter.push_back(painted - alone);
        sortStalls.push_back(stall);
    }
    addRow(QStringLiteral("list rebuild (sort change) until painted / a frame"), programs,
           median(rebuildPainted), frame, QStringLiteral("ms"), QStringLiteral("<= 100 ms"));
    addRow(QStringLiteral("  of which the rebuild call alone"), programs, median(rebuildAlone), frame,
           QStringLiteral("ms"), QString());
    addRow(QStringLiteral("first paint after a rebuild / a frame"), programs, median(paintAfter), frame,
           QStringLiteral("ms"), QStringLiteral("<= 20 ms, linear"));

    auto *searchBox = page->findChild<QLineEdit *>(QStringLiteral("SearchBox"));
    std::vector<double> search;
    std::vector<StallProbe::Result> searchStalls;
    for (int i = 0; i < 2 * runs; ++i) {
        probe.start();
        QElapsedTimer timer;
        timer.start();
        searchBox->setText(i % 2 == 0 ? QStringLiteral("Program 1") : QString());
        flushPaint();
        search.push_back(msSince(timer));
        searchStalls.push_back(probe.stop());
    }
    addRow(QStringLiteral("search (and clearing it) until painted / a frame"), programs, median(search),
           frame, QStringLiteral("ms"), QStringLiteral("<= 30 ms"));
    addStallRows(QStringLiteral("uninstall page, sort"), programs, sortStalls, idle);
    addStallRows(QStringLiteral("uninstall page, search"), programs, searchStalls, idle);

    // Refresh: the scan, then the new list replacing the old one.
    QPushButton *refreshButton = buttonWithText(page, QStringLiteral("↺ Refresh"));
    std::vector<StallProbe::Result> refreshStalls;
    for (int i = 0; i < runs && refreshButton; ++i) {
        listed = false;
        probe.start();
        refreshButton->click();
        waitUntil([&] { return listed; });
        flushPaint();
        settle();
        refreshStalls.push_back(probe.stop());
    }
    addStallRows(QStringLiteral("uninstall page, Refresh"), programs, refreshStalls, idle);

    // The cleanup page's scan (the same on every machine size).
    window.onNavChanged(1);
    flushPaint();
    auto *cleanupPage = window.findChild<CleanupPage *>();
    auto *scanner = cleanupPage->findChild<CleanupScanner *>();
    std::vector<StallProbe::Result> cleanupStalls;
    for (int i = 0; i < runs && scanner; ++i) {
        bool scanned = false;
        const QMetaObject::Connection connection = QObject::connect(
            scanner, &CleanupScanner::scanFinished, cleanupPage, [&] { scanned = true; },
            Qt::QueuedConnection);
        probe.start();
        // As a user starts it: the page's rescan button.
        if (QPushButton *rescan = buttonWithText(cleanupPage, QStringLiteral("🔄 重新扫描")))
            rescan->click();
        else
            scanner->scan();
        waitUntil([&] { return scanned; });
        flushPaint();
        settle();
        cleanupStalls.push_back(probe.stop());
        QObject::disconnect(connection);
    }
    addStallRows(QStringLiteral("cleanup page, scan"), programs, cleanupStalls, idle);

    // The extensions page given a scan's result of one extension for every
    // tenth program, then a search narrowing and widening it.
    window.onNavChanged(4);
    flushPaint();
    settle();
    auto *extensionsPage = window.findChild<BrowserExtPage *>();
    QList<BrowserExt> extensions;
    for (int i = 0; i < programs / 10; ++i) {
        BrowserExt ext;
        ext.browser = i % 2 == 0 ? QStringLiteral("Google Chrome") : QStringLiteral("Microsoft Edge");
        ext.name = QStringLiteral("Extension %1").arg(i);
        ext.description = QStringLiteral("Does what extension %1 does, on every page").arg(i);
        ext.id = QStringLiteral("ext%1").arg(i);
        ext.version = QStringLiteral("1.%1").arg(i);
        extensions.append(ext);
    }
    std::vector<StallProbe::Result> extensionStalls;
    for (int i = 0; i < runs && extensionsPage; ++i) {
        probe.start();
        extensionsPage->onScanDone(extensions);
        waitUntil([&] { return !extensionsPage->isFilling(); });
        for (const char *text : {"E", "Ex", "Extension 1", ""}) {
            extensionsPage->searchBox()->setText(QString::fromLatin1(text));
            runEventsFor(40);
        }
        waitUntil([&] { return !extensionsPage->isFilling(); });
        flushPaint();
        settle();
        extensionStalls.push_back(probe.stop());
    }
    addStallRows(QStringLiteral("extensions page, %1 listed and searched").arg(extensions.size()), programs,
                 extensionStalls, idle);

    // The residue dialog over an uninstall history whose every program left a
    // folder: its search, then its list filling.
    QList<UninstalledApp> history;
    for (int i = 0; i < BenchMachine::leftoverCount(programs); ++i) {
        UninstalledApp app;
        app.name = BenchMachine::leftoverName(i);
        history.append(app);
    }
    std::vector<StallProbe::Result> residueStalls;
    for (int i = 0; i < std::max(1, runs / 2); ++i) {
        QPointer<ResidueDialog> dialog = new ResidueDialog(history, &window);
        probe.start();
        dialog->show();
        waitUntil([&] { return dialog->findChildren<ResidueRowWidget *>().size() >= history.size(); });
        flushPaint();
        settle();
        residueStalls.push_back(probe.stop());
        delete dialog;
    }
    addStallRows(QStringLiteral("residue dialog, %1 leftovers").arg(history.size()), programs, residueStalls,
                 idle);
}

void measureMemory(int programs, const QString &machine, int runs)
{
    std::vector<double> listed, bare;
    for (int i = 0; i < std::max(3, runs / 2); ++i) {
        listed.push_back(runChild(QStringLiteral("memory"), machine).peakMb);
        bare.push_back(runChild(QStringLiteral("bare"), machine).peakMb);
    }
    addRow(QStringLiteral("peak memory, programs listed / a bare window"), programs, median(listed),
           median(bare), QStringLiteral("MB"), QStringLiteral("<= 150 MB"));
}

void measureStartup(const QString &machine, int rounds)
{
    // Each round starts the program and every reference once, in turn.
    const QStringList kinds{QStringLiteral("startup"), QStringLiteral("bare"), QStringLiteral("bare-text"),
                            QStringLiteral("bare-emoji")};
    // NIMBREL_BENCH_COMPARE=<another build's nimbrel-bench-app>: its start too.
    const QString compared = qEnvironmentVariable("NIMBREL_BENCH_COMPARE");
    for (const QString &kind : kinds)
        runChild(kind, machine); // warm the caches
    std::vector<std::vector<double>> frames(kinds.size());
    std::vector<double> comparedFrames;
    for (int i = 0; i < rounds; ++i) {
        for (qsizetype k = 0; k < kinds.size(); ++k)
            frames[k].push_back(runChild(kinds.at(k), machine).frameMs);
        if (!compared.isEmpty())
            comparedFrames.push_back(runChild(QStringLiteral("startup"), machine, compared).frameMs);
    }
    const double program = median(frames[0]);
    addRow(QStringLiteral("cold start to the first frame / a bare window"), 0, program, median(frames[1]),
           QStringLiteral("ms"), QStringLiteral("<= 1.5 x"));
    addRow(QStringLiteral("  the bare window with one label / a bare window"), 0, median(frames[2]),
           median(frames[1]), QStringLiteral("ms"), QStringLiteral("-"));
    addRow(QStringLiteral("  ... with one emoji label / a bare window"), 0, median(frames[3]),
           median(frames[1]), QStringLiteral("ms"), QStringLiteral("-"));
    addRow(QStringLiteral("cold start / the bare window with one emoji label"), 0, program, median(frames[3]),
           QStringLiteral("ms"), QStringLiteral("-"));
    if (!comparedFrames.empty())
        addRow(QStringLiteral("cold start / the compared build's"), 0, program, median(comparedFrames),
               QStringLiteral("ms"), QStringLiteral("-"));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 3 && qstrcmp(argv[1], "--child") == 0) {
        if (qstrncmp(argv[2], "bare", 4) == 0)
            return runBareChild(argc, argv, argv[2]);
        return runProgramChild(argc, argv, qstrcmp(argv[2], "memory") == 0);
    }

    // --build-machine <folder> <programs>: writes one bench machine and stops,
    // for profiling a child (NIMBREL_MACHINE=<folder> ... --child startup).
    if (argc >= 4 && qstrcmp(argv[1], "--build-machine") == 0)
        return BenchMachine::build(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3])) ? 0 : 1;

    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 5;
    QList<int> counts{250, 1000, 2000};
    if (argc > 2) {
        counts.clear();
        for (const QString &count : QString::fromLocal8Bit(argv[2]).split(QLatin1Char(',')))
            counts << count.toInt();
    }

    QTemporaryDir work(QStringLiteral(NIMBREL_BENCH_WORK_DIR "/machines-XXXXXX"));
    if (!work.isValid())
        return 1;
    QStringList machines;
    for (int count : counts) {
        machines << work.path() + QStringLiteral("/machine-%1").arg(count);
        if (!BenchMachine::build(machines.last(), count))
            return 1;
    }

    // A real machine's folders were not all written a moment ago; the path
    // mapping trusts what it read of a folder only once the folder has been
    // left alone for a second.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));

    childPlatform();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Corvantis"));
    QApplication::setApplicationName(QStringLiteral("Nimbrel"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    applyTheme(app);
    quietDebugLog();

    std::printf("cores: %d (%u hardware threads); every figure the median of %d runs; Release; "
                "in-process figures offscreen, fresh processes on %s\n",
                QThread::idealThreadCount(), std::thread::hardware_concurrency(), runs,
                qPrintable(childPlatform()));
    std::printf("  %-52s %5s  %12s  / %11s = %8s     %s\n", "figure", "progs", "measured", "reference",
                "ratio", "");
    // NIMBREL_BENCH_ONLY=refresh measures the refresh alone, for a profiler;
    // NIMBREL_BENCH_ONLY=startup the cold start alone, on the last machine.
    const bool refreshOnly = qgetenv("NIMBREL_BENCH_ONLY") == "refresh";
    const bool startupOnly = qgetenv("NIMBREL_BENCH_ONLY") == "startup";
    for (qsizetype i = 0; i < counts.size() && !startupOnly; ++i) {
        std::wstring error;
        // The machine of this count becomes the process's machine.
        if (!platform::emulated::useMachine(QFile::encodeName(machines.at(i)).toStdString(), &error))
            return 1;
        measureRefresh(counts.at(i), runs);
        if (refreshOnly)
            continue;
        measureWindow(counts.at(i), runs);
        measureMemory(counts.at(i), machines.at(i), runs);
    }
    if (!refreshOnly)
        measureStartup(machines.last(), std::max(12, runs));
    return 0;
}
