/*
 * Link test and path trimming for code that must not follow links.
 */
#include "core/FileLinks.h"

#include <QFileInfo>

namespace FileLinks {

bool isLink(const QFileInfo &info)
{
    return info.isSymLink() || info.isJunction();
}

QString withoutTrailingSeparators(const QString &path)
{
    QString trimmed = path;
    while (trimmed.size() > 1 && (trimmed.endsWith(QLatin1Char('/')) || trimmed.endsWith(QLatin1Char('\\')))) {
        // "C:/" keeps its separator: "C:" alone means the drive's current folder.
        if (trimmed.at(trimmed.size() - 2) == QLatin1Char(':'))
            break;
        trimmed.chop(1);
    }
    return trimmed;
}

} // namespace FileLinks
