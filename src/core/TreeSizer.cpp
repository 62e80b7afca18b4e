#include "core/TreeSizer.h"

#include "platform/FileTree.h"

#include <QThreadPool>

#include <algorithm>

namespace {

// Helpers a walk may take from a pool besides its caller: half of the global
// pool (other tasks queued there must find a thread), all of a caller's own.
int helpersFrom(const QThreadPool *pool)
{
    const int share = pool == QThreadPool::globalInstance() ? pool->maxThreadCount() / 2 : pool->maxThreadCount();
    return std::max(0, std::min(share, 8) - 1);
}

TreeSizer::Count countOf(const platform::TreeCount &found)
{
    TreeSizer::Count count;
    count.bytes = qint64(found.bytes);
    count.files = qint64(found.entries);
    count.failures = qint64(found.failures);
    count.newestWrite = found.newestWrite;
    return count;
}

} // namespace

int TreeSizer::helperLimit()
{
    return helpersFrom(QThreadPool::globalInstance());
}

TreeSizer::Count TreeSizer::measure(const QString &path)
{
    return measure(path, QThreadPool::globalInstance());
}

TreeSizer::Count TreeSizer::measure(const QString &path, QThreadPool *helpers)
{
    // tryStart() only takes a thread that is free now; the walk lives as long
    // as its last helper holds it.
    return countOf(platform::measureTree(path.toStdWString(), helpersFrom(helpers),
                                         [helpers](std::function<void()> task) { return helpers->tryStart(std::move(task)); }));
}

TreeSizer::Count TreeSizer::measureUpTo(const QString &path, int fileLimit)
{
    return countOf(platform::measureTreeUpTo(path.toStdWString(), std::uint64_t(std::max(fileLimit, 1))));
}

qint64 TreeSizer::size(const QString &path)
{
    return measure(path).bytes;
}

qint64 TreeSizer::size(const QString &path, QThreadPool *helpers)
{
    return measure(path, helpers).bytes;
}
