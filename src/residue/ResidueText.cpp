/*
 * Turns byte counts, paths and status lines into short display texts, using plain string work
 * without touching the file system.
 */
#include "residue/ResidueText.h"

#include <QStringList>

QString formatResidueSize(qint64 bytes)
{
    if (bytes == 0)
        return QStringLiteral("0 B");
    // Units are tried from the largest down; only GB keeps a decimal, so 1610612736 bytes give
    // "1.5 GB".
    if (bytes >= 1073741824)
        return QStringLiteral("%1 GB").arg(double(bytes) / 1073741824.0, 0, 'f', 1);
    if (bytes >= 1048576)
        return QStringLiteral("%1 MB").arg(double(bytes) / 1048576.0, 0, 'f', 0);
    if (bytes < 1024)
        return QStringLiteral("%1 B").arg(bytes);
    return QStringLiteral("%1 KB").arg(double(bytes) / 1024.0, 0, 'f', 0);
}

namespace ResidueText {

QString shortenedPath(const QString &path)
{
    QString slashed = path;
    slashed.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList parts = slashed.split(QLatin1Char('/'));
    if (parts.size() < 2)
        return path;
    return QStringLiteral(".../") + parts.at(parts.size() - 2) + QLatin1Char('/') + parts.last();
}

QString elidedStatus(const QString &text)
{
    if (text.size() <= 55)
        return text;
    // Three dots plus 52 characters make exactly the 55 allowed above.
    return QStringLiteral("...") + text.right(52);
}

} // namespace ResidueText
