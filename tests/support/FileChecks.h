#pragma once

// Small file-system steps the destructive-feature tests share (host paths).

#include <QString>

namespace FileChecks {

// A symbolic link at link pointing to target, its folder created first.
bool makeLink(const QString &target, const QString &link);
// A folder that exists and holds nothing, hidden entries included.
bool isEmptyFolder(const QString &path);
// Whether anything, a dangling link included, is left at path.
bool entryExists(const QString &path);

} // namespace FileChecks
