// Times the size walk of the cleanup scanner against du on the same tree.
//
//   nimbrel-bench-cleanup [runs]
//
// Builds a tree of 20,000 folders holding 200,000 sparse files of random
// logical sizes under a temporary folder of this build folder, warms the cache
// with one untimed pass of each walker, then alternates timed runs and prints
// the medians and their ratios to du. The walk is run the way the scanner runs
// it: inside one task of the global thread pool. Then, with the pool cut to
// four threads (a four-core machine), it queues a small pool task while a walk
// runs and reports how long that task waited for a thread.

#include "core/TreeSizer.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kTopFolders = 20;
constexpr int kMiddleFolders = 10;
constexpr int kLeafFolders = 100;
constexpr int kFilesPerLeaf = 10;

struct Tree
{
    int folders = 0;
    int files = 0;
    qint64 fileBytes = 0;
};

// Three levels of folders (20 x 10 x 100 leaves plus the 220 folders above
// them), ten files in every leaf and two in every folder above. Files are
// made with resize() only, so they are sparse and the tree builds quickly.
Tree buildTree(const QString &root)
{
    Tree tree;
    QRandomGenerator random(20240601);
    auto makeFiles = [&](const QString &folder, int count) {
        for (int f = 0; f < count; ++f) {
            QFile file(folder + QStringLiteral("/file%1.dat").arg(f));
            const qint64 size = random.bounded(1, 65536);
            if (file.open(QIODevice::WriteOnly) && file.resize(size)) {
                ++tree.files;
                tree.fileBytes += size;
            }
        }
    };
    for (int t = 0; t < kTopFolders; ++t) {
        const QString top = root + QStringLiteral("/top%1").arg(t);
        QDir().mkpath(top);
        ++tree.folders;
        makeFiles(top, 2);
        for (int m = 0; m < kMiddleFolders; ++m) {
            const QString middle = top + QStringLiteral("/middle%1").arg(m);
            QDir().mkpath(middle);
            ++tree.folders;
            makeFiles(middle, 2);
            for (int l = 0; l < kLeafFolders; ++l) {
                const QString leaf = middle + QStringLiteral("/leaf%1").arg(l);
                QDir().mkpath(leaf);
                ++tree.folders;
                makeFiles(leaf, kFilesPerLeaf);
            }
        }
    }
    return tree;
}

// The walk a single thread does with QDirIterator over the whole tree.
qint64 plainIteratorSize(const QString &root)
{
    qint64 bytes = 0;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        bytes += it.nextFileInfo().size();
    return bytes;
}

qint64 runDu(const QString &root)
{
    QProcess du;
    du.start(QStringLiteral("du"), {QStringLiteral("-sb"), QStringLiteral("--apparent-size"), root});
    if (!du.waitForFinished(120000) || du.exitCode() != 0)
        return -1;
    return du.readAllStandardOutput().split('\t').value(0).toLongLong();
}

qint64 inPoolTask(const std::function<qint64()> &walk)
{
    return QtConcurrent::run(QThreadPool::globalInstance(), walk).result();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Contender
{
    const char *name;
    std::function<qint64()> walk;
    std::vector<double> times;
    qint64 result = 0;
};

struct PoolWait
{
    int poolThreads = 0;
    int helpers = 0;
    double medianWaitMs = 0;
    double maxWaitMs = 0;
    double walkMs = 0;
};

// Starts a walk in a pool task, lets it spread, then queues a small task the
// way the inventory refresh or an icon load would and times its wait.
PoolWait poolWaitDuringWalk(const QString &root, int runs)
{
    QThreadPool *pool = QThreadPool::globalInstance();
    const int saved = pool->maxThreadCount();
    pool->setMaxThreadCount(4);
    PoolWait result;
    result.poolThreads = pool->maxThreadCount();
    result.helpers = TreeSizer::helperLimit();
    std::vector<double> waits;
    std::vector<double> walks;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer walkTimer;
        walkTimer.start();
        QFuture<qint64> walk = QtConcurrent::run(pool, [&root] { return TreeSizer::size(root); });
        QThread::msleep(30); // well into the walk, its helpers started
        QElapsedTimer queued;
        queued.start();
        QFuture<qint64> task = QtConcurrent::run(pool, [&queued] { return queued.nsecsElapsed(); });
        waits.push_back(task.result() / 1e6);
        walk.waitForFinished();
        walks.push_back(walkTimer.nsecsElapsed() / 1e6);
    }
    pool->setMaxThreadCount(saved);
    result.medianWaitMs = median(waits);
    result.maxWaitMs = *std::max_element(waits.begin(), waits.end());
    result.walkMs = median(walks);
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = std::max(3, argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 9);

    const QString workDir = QStringLiteral(NIMBREL_BENCH_WORK_DIR);
    QDir().mkpath(workDir);
    QTemporaryDir temporary(workDir + QStringLiteral("/tree-XXXXXX"));
    if (!temporary.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder in %s\n", qPrintable(workDir));
        return 1;
    }
    const QString root = temporary.path();

    QElapsedTimer timer;
    timer.start();
    const Tree tree = buildTree(root);
    std::printf("tree: %d folders, %d files, %lld file bytes (built in %.1f s) under %s\n", tree.folders,
                tree.files, static_cast<long long>(tree.fileBytes), timer.elapsed() / 1000.0, qPrintable(root));
    std::printf("cores: %d (ideal thread count), pool threads: %d, walk helpers: %d\n",
                QThread::idealThreadCount(), QThreadPool::globalInstance()->maxThreadCount(),
                TreeSizer::helperLimit());

    std::vector<Contender> contenders;
    contenders.push_back({"du -sb --apparent-size", [&] { return runDu(root); }, {}});
    contenders.push_back({"TreeSizer (scanner walk)", [&] { return inPoolTask([&] { return TreeSizer::size(root); }); }, {}});
    contenders.push_back({"QDirIterator, one thread", [&] { return inPoolTask([&] { return plainIteratorSize(root); }); }, {}});

    // One untimed pass each, so that every timed run meets a warm cache.
    for (Contender &contender : contenders)
        contender.result = contender.walk();
    for (int run = 0; run < runs; ++run) {
        for (Contender &contender : contenders) {
            timer.restart();
            const qint64 result = contender.walk();
            contender.times.push_back(timer.nsecsElapsed() / 1e6);
            if (result != contender.result)
                std::fprintf(stderr, "%s: %lld in one run, %lld in another\n", contender.name,
                             static_cast<long long>(result), static_cast<long long>(contender.result));
        }
    }

    const double duMedian = median(contenders.front().times);
    std::printf("\nmedian of %d warm runs:\n", runs);
    for (const Contender &contender : contenders) {
        const double m = median(contender.times);
        std::printf("  %-28s %9.1f ms  ratio %.2f  (%lld bytes)\n", contender.name, m, m / duMedian,
                    static_cast<long long>(contender.result));
    }
    std::printf("\nratio (scanner walk / du): %.2f on %d cores\n", median(contenders[1].times) / duMedian,
                QThread::idealThreadCount());

    const PoolWait wait = poolWaitDuringWalk(root, runs);
    std::printf("\npool of %d threads, walk helpers %d: a task queued during a walk waited %.2f ms "
                "(median, max %.2f ms) while the walk took %.1f ms\n",
                wait.poolThreads, wait.helpers, wait.medianWaitMs, wait.maxWaitMs, wait.walkMs);

    // du also counts the folders themselves; the file bytes must agree exactly.
    const bool agree = contenders[1].result == tree.fileBytes && contenders[2].result == tree.fileBytes;
    if (!agree)
        std::fprintf(stderr, "the walks disagree with the bytes written (%lld)\n",
                     static_cast<long long>(tree.fileBytes));
    return agree ? 0 : 1;
}
