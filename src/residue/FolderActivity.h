#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

// Whether a program still writes into a folder. Data of portable programs and
// of packaged apps has no uninstall entry and looks orphaned while in use; a
// recently written file is the sign that it is not.
namespace FolderActivity {

// True when a file below folder was modified at or after since. The walk
// goes folder by folder, never enters links, and looks at no more than
// fileLimit files: a folder it could not look at completely counts as active,
// since nothing says it is idle. False when stopped() turns true.
bool modifiedSince(const QString &folder, const QDateTime &since, int fileLimit,
                   const std::function<bool()> &stopped);

} // namespace FolderActivity
