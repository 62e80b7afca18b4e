#include "core/TreeSizer.h"

#include "core/FileLinks.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#ifndef Q_OS_WIN
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Lists folders with QDirIterator, one folder at a time (never Subdirectories,
// which would descend into junctions on Windows).
struct QtLister
{
    using Folder = QString;

    static void list(const Folder &folder, qint64 &bytes, std::vector<Folder> &subfolders)
    {
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        while (it.hasNext()) {
            const QFileInfo info = it.nextFileInfo();
            if (FileLinks::isLink(info))
                continue;
            if (info.isDir())
                subfolders.push_back(info.filePath());
            else if (info.isFile())
                bytes += info.size();
        }
    }
};

#ifndef Q_OS_WIN
// Lists folders with readdir and fstatat. The entry type from readdir spares the
// stat call for folders and links; O_NOFOLLOW makes sure a folder that was
// swapped for a link after it was listed is not opened through the link.
struct PosixLister
{
    using Folder = QByteArray;

    static void list(const Folder &folder, qint64 &bytes, std::vector<Folder> &subfolders)
    {
        const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return;
        DIR *dir = ::fdopendir(fd);
        if (!dir) {
            ::close(fd);
            return;
        }
        while (const dirent *entry = ::readdir(dir)) {
            const char *name = entry->d_name;
            if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
                continue;
            const unsigned char type = entry->d_type;
            if (type == DT_DIR) {
                subfolders.push_back(join(folder, name));
                continue;
            }
            // Links count nothing; fifos, sockets and devices hold no file data.
            if (type != DT_REG && type != DT_UNKNOWN)
                continue;
            struct stat status;
            if (::fstatat(fd, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            if (S_ISREG(status.st_mode))
                bytes += status.st_size;
            else if (S_ISDIR(status.st_mode))
                subfolders.push_back(join(folder, name));
        }
        ::closedir(dir);
    }

    static Folder join(const Folder &folder, const char *name)
    {
        Folder path;
        path.reserve(folder.size() + 1 + int(qstrlen(name)));
        path.append(folder);
        if (!path.endsWith('/'))
            path.append('/');
        path.append(name);
        return path;
    }
};
#endif

// One walk shared by the caller and its helpers: a stack of folders still to
// list, the number of folders being listed right now and the running sum. The
// walk is over when nothing is left to list and nobody is listing, because only
// a folder being listed can add more folders.
template <typename Lister>
class Walk
{
public:
    using Folder = typename Lister::Folder;

    explicit Walk(Folder root) { m_pending.push_back(std::move(root)); }

    // Lists folders until the walk is over. Returns false without listing
    // anything when maxFolders folders have been listed by this call and more
    // are waiting, so the caller can bring in helpers.
    bool work(int maxFolders = -1)
    {
        std::vector<Folder> found;
        int listed = 0;
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return !m_pending.empty() || m_busy == 0; });
            if (m_pending.empty())
                return true;
            if (maxFolders >= 0 && listed == maxFolders)
                return false;
            Folder folder = std::move(m_pending.back());
            m_pending.pop_back();
            ++m_busy;
            lock.unlock();

            qint64 bytes = 0;
            Lister::list(folder, bytes, found);
            ++listed;

            lock.lock();
            --m_busy;
            m_total += bytes;
            const size_t added = found.size();
            for (Folder &subfolder : found)
                m_pending.push_back(std::move(subfolder));
            found.clear();
            // This thread goes on with one of the new folders itself; the others
            // are for whoever waits. The last folder of the walk wakes everyone
            // so that they can leave.
            if (added > 1 || (m_pending.empty() && m_busy == 0))
                m_wake.notify_all();
        }
    }

    size_t pendingCount()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_pending.size();
    }

    qint64 total()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_total;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<Folder> m_pending;
    int m_busy = 0;
    qint64 m_total = 0;
};

template <typename Lister>
qint64 walkFolder(typename Lister::Folder root)
{
    auto walk = std::make_shared<Walk<Lister>>(std::move(root));
    // The root alone first: most category folders are small or missing, and a
    // folder without subfolders needs no helpers.
    if (walk->work(1))
        return walk->total();

    const int helpers = std::min<int>(TreeSizer::helperLimit(), int(walk->pendingCount()));
    QThreadPool *pool = QThreadPool::globalInstance();
    for (int i = 0; i < helpers; ++i) {
        // tryStart() only takes a thread that is free now; a helper that starts
        // after the walk is over finds nothing to do and leaves. The walk lives
        // as long as its last helper holds it.
        if (!pool->tryStart([walk] { walk->work(); }))
            break;
    }
    walk->work();
    return walk->total();
}

} // namespace

int TreeSizer::helperLimit()
{
    return std::max(0, std::min(QThread::idealThreadCount(), 8) - 1);
}

qint64 TreeSizer::size(const QString &givenPath, Listing listing)
{
    const QString path = FileLinks::withoutTrailingSeparators(givenPath);
    if (path.isEmpty())
        return 0;
#ifndef Q_OS_WIN
    if (listing == Listing::Native) {
        const QByteArray encoded = QFile::encodeName(path);
        struct stat status;
        if (::lstat(encoded.constData(), &status) != 0)
            return 0;
        if (S_ISREG(status.st_mode))
            return status.st_size;
        if (!S_ISDIR(status.st_mode))
            return 0;
        return walkFolder<PosixLister>(encoded);
    }
#else
    Q_UNUSED(listing);
#endif
    const QFileInfo info(path);
    if (FileLinks::isLink(info))
        return 0;
    if (info.isDir())
        return walkFolder<QtLister>(info.filePath());
    return info.isFile() ? info.size() : 0;
}
