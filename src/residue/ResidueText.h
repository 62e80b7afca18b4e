#pragma once

#include <QString>

// The texts the residue dialog derives from sizes, paths and status lines.

// "0 B", "512 B", "12 KB", "340 MB", "1.5 GB".
QString formatResidueSize(qint64 bytes);

namespace ResidueText {

// ".../<parent>/<name>" of a path written with either separator; the path
// itself when it has no separator.
QString shortenedPath(const QString &path);

// A status line of more than 55 characters as "..." and its last 52.
QString elidedStatus(const QString &text);

} // namespace ResidueText
