#include "forceremove/ForceRemoveSizeText.h"

namespace ForceRemoveSizeText {

QString formatBytes(qint64 bytes)
{
    constexpr qint64 kKiB = 1024;
    constexpr qint64 kMiB = 1048576;
    constexpr qint64 kGiB = 1073741824;
    if (bytes == 0)
        return QStringLiteral("0 B");
    if (bytes >= kGiB)
        return QStringLiteral("%1 GB").arg(double(bytes) / double(kGiB), 0, 'f', 1);
    if (bytes >= kMiB)
        return QStringLiteral("%1 MB").arg(double(bytes) / double(kMiB), 0, 'f', 0);
    if (bytes < kKiB)
        return QStringLiteral("%1 B").arg(bytes);
    return QStringLiteral("%1 KB").arg(double(bytes) / double(kKiB), 0, 'f', 0);
}

} // namespace ForceRemoveSizeText
