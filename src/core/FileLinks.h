#pragma once

#include <QString>

class QFileInfo;

// What the destructive features and the size walk count as a link. On Windows
// QFileInfo::isSymLink() is false for an NTFS junction (isJunction() is true),
// yet QDir and QDirIterator descend into it like into any folder; a walk that
// only tested isSymLink() would follow a junction out of the folder it was given.
namespace FileLinks {

// True for symbolic links (to files or folders, broken ones included),
// junctions and shortcuts: entries that are removed as themselves and never
// entered or measured through.
bool isLink(const QFileInfo &info);

// The path without trailing separators ("C:/Temp/" becomes "C:/Temp"; a root
// such as "/" or "C:/" stays). A trailing separator makes the system resolve a
// link in the last component, so a link given that way would not look like one.
QString withoutTrailingSeparators(const QString &path);

} // namespace FileLinks
