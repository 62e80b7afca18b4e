#include "residue/FolderActivity.h"

#include "core/FileLinks.h"

#include <QDirIterator>
#include <QFileInfo>

#include <vector>

namespace FolderActivity {

bool modifiedSince(const QString &folder, const QDateTime &since, int fileLimit,
                   const std::function<bool()> &stopped)
{
    const QFileInfo root(folder);
    if (FileLinks::isLink(root) || !root.isDir())
        return false;
    std::vector<QString> pending{root.filePath()};
    int files = 0;
    while (!pending.empty()) {
        if (stopped())
            return false;
        const QString current = pending.back();
        pending.pop_back();
        // Looked at again right before it is listed: a folder swapped for a
        // link since its parent was listed is not followed.
        if (FileLinks::isLink(QFileInfo(current)))
            continue;
        // One folder at a time, so no link is ever followed into another tree.
        QDirIterator it(current, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        while (it.hasNext()) {
            const QFileInfo info = it.nextFileInfo();
            if (FileLinks::isLink(info))
                continue;
            if (info.isDir()) {
                pending.push_back(info.filePath());
                continue;
            }
            if (info.lastModified() >= since)
                return true;
            if (++files >= fileLimit)
                return true;
        }
    }
    return false;
}

} // namespace FolderActivity
