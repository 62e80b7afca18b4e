#pragma once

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

} // namespace FileLinks
