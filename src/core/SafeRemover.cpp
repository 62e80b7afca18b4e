#include "core/SafeRemover.h"

#include "core/FileLinks.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>

bool SafeRemover::emptyFolder(const QString &givenFolder)
{
    const QString folder = FileLinks::withoutTrailingSeparators(givenFolder);
    const QFileInfo info(folder);
    if (folder.isEmpty() || FileLinks::isLink(info) || !info.isDir())
        return false;
    return removeContents(info.filePath());
}

bool SafeRemover::removeTree(const QString &givenPath)
{
    const QString path = FileLinks::withoutTrailingSeparators(givenPath);
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    return removeEntry(info);
}

bool SafeRemover::removeEntry(const QFileInfo &info)
{
    const QString path = info.filePath();
    if (FileLinks::isLink(info))
        return removeLink(path);
    if (info.isDir()) {
        // Looked at again right before going in: a folder replaced by a link
        // since it was listed is removed as a link instead of being entered.
        const QFileInfo fresh(path);
        if (FileLinks::isLink(fresh))
            return removeLink(path);
        const bool emptied = removeContents(path);
        return QDir().rmdir(path) && emptied;
    }
    return removeFile(path);
}

bool SafeRemover::removeContents(const QString &folder)
{
    // Listed completely before anything is removed, so that removing entries
    // does not disturb the listing.
    QList<QFileInfo> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext())
        entries.append(it.nextFileInfo());

    bool removedAll = true;
    for (const QFileInfo &entry : entries) {
        if (!removeEntry(entry))
            removedAll = false;
    }
    return removedAll;
}

bool SafeRemover::removeFile(const QString &path)
{
    if (QFile::remove(path))
        return true;
#ifdef Q_OS_WIN
    // A read-only file cannot be deleted on Windows until it is made writable.
    const QFile::Permissions permissions = QFile::permissions(path);
    if (!(permissions & QFile::WriteUser))
        return QFile::setPermissions(path, permissions | QFile::WriteUser) && QFile::remove(path);
#endif
    return false;
}

bool SafeRemover::removeLink(const QString &path)
{
    // A link to a file goes with QFile::remove. On Windows a junction or a
    // link to a folder is a folder entry of its own and goes with rmdir, which
    // removes the link and never the folder it points to; on other systems
    // rmdir refuses a link, so it cannot reach the target either.
    return QFile::remove(path) || QDir().rmdir(path);
}
