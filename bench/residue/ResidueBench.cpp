// Times the residue scanner's global search against a plain size walk of the
// folders it reads.
//
//   nimbrel-bench-residue [runs] [application folders]
//
// Builds an emulated machine in this build folder whose roaming and local
// application-data folders hold 300 application folders (or as many as asked) (each with a cache, a
// logs and two other subfolders of 40 sparse files) and whose temporary folder
// holds 4,000 files. The reference is TreeSizer over the two AppData roots,
// ProgramData and the temporary folders, run in one pool task as the search
// runs; the search measures every application folder, its cache and log
// folders again and reads the modification times of the orphans. Prints the
// medians and their ratio.

#include "core/SafeRemover.h"
#include "core/TreeSizer.h"
#include "core/WinPath.h"
#include "platform/emulated/EmulatedMachine.h"
#include "residue/ResidueScanner.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

int g_appFolders = 300;
constexpr int kFilesPerSubfolder = 40;
constexpr int kTempFiles = 4000;

int g_files = 0;

void makeFiles(const QString &folder, int count, const QDateTime &modified)
{
    QDir().mkpath(folder);
    for (int f = 0; f < count; ++f) {
        QFile file(folder + QStringLiteral("/f%1.dat").arg(f));
        if (file.open(QIODevice::WriteOnly) && file.resize(20000 + f * 97)) {
            file.setFileTime(modified, QFileDevice::FileModificationTime);
            ++g_files;
        }
    }
}

void buildMachine()
{
    const QDateTime old = QDateTime::currentDateTime().addDays(-120);
    const QString home = QDir::homePath();
    for (int i = 0; i < g_appFolders; ++i) {
        const QString root = home + (i % 2 ? QStringLiteral("/AppData/Roaming/") : QStringLiteral("/AppData/Local/"));
        const QString app = root + QStringLiteral("Vendor%1").arg(i);
        for (const char *sub : {"Cache", "logs", "data", "plugins"})
            makeFiles(app + QLatin1Char('/') + QLatin1String(sub), kFilesPerSubfolder, old);
    }
    makeFiles(QDir::tempPath() + QStringLiteral("/installers"), kTempFiles, old);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

double timeSearch(int *items)
{
    ResidueScanner scanner;
    QEventLoop loop;
    QObject::connect(&scanner, &ResidueScanner::scanFinished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    QElapsedTimer timer;
    timer.start();
    scanner.scan();
    loop.exec();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    QCoreApplication::processEvents();
    *items = scanner.count();
    return ms;
}

double timeReference()
{
    const QString home = QDir::homePath();
    const QStringList roots = {home + QStringLiteral("/AppData/Roaming"), home + QStringLiteral("/AppData/Local"),
                               WinPath::toHost(QStringLiteral("C:/ProgramData")), QDir::tempPath(),
                               WinPath::toHost(QStringLiteral("C:/Windows/Temp"))};
    QElapsedTimer timer;
    timer.start();
    QtConcurrent::run(QThreadPool::globalInstance(), [roots] {
        qint64 total = 0;
        for (const QString &root : roots)
            total += TreeSizer::size(root);
        return total;
    }).waitForFinished();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    if (argc > 2)
        g_appFolders = std::max(1, std::atoi(argv[2]));
    const QString machine = QStringLiteral(NIMBREL_BENCH_WORK_DIR) + QStringLiteral("/machine");
    SafeRemover::remove(machine); // the bench's own machine from an earlier run
    std::wstring error;
    if (!platform::emulated::useMachine(QFile::encodeName(machine).toStdString(), &error)) {
        std::fprintf(stderr, "nimbrel-bench-residue: %ls\n", error.c_str());
        return 1;
    }
    QCoreApplication app(argc, argv);
    // The search's log lines would cost more than the search itself.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtDebugMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    buildMachine();
    std::printf("machine: %d application folders, %d files\n", g_appFolders, g_files);

    int items = 0;
    timeSearch(&items);
    timeReference();
    std::vector<double> search;
    std::vector<double> reference;
    for (int run = 0; run < runs; ++run) {
        search.push_back(timeSearch(&items));
        reference.push_back(timeReference());
    }
    const double s = median(search);
    const double r = median(reference);
    std::printf("global search: %.1f ms (%d items)\n", s, items);
    std::printf("size walk of the same folders: %.1f ms\n", r);
    std::printf("ratio search / walk: %.2f\n", s / r);
    return 0;
}
