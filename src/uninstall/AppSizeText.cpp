#include "uninstall/AppSizeText.h"

namespace AppSizeText {

namespace {

constexpr qint64 kKiB = 1024;
constexpr qint64 kMiB = 1024 * kKiB;
constexpr qint64 kGiB = 1024 * kMiB;

} // namespace

QString formatAppSize(qint64 bytes)
{
    if (bytes == 0)
        return QStringLiteral("—");
    if (bytes >= kGiB)
        return QStringLiteral("%1 GB").arg(static_cast<double>(bytes) / kGiB, 0, 'f', 1);
    if (bytes < kMiB)
        return QStringLiteral("%1 KB").arg(bytes / kKiB);
    return QStringLiteral("%1 MB").arg(static_cast<double>(bytes) / kMiB, 0, 'f', 0);
}

QString sizeColour(qint64 bytes)
{
    if (bytes > 500 * kMiB)
        return QStringLiteral("#ef4444");
    if (bytes > 100 * kMiB)
        return QStringLiteral("#f59e0b");
    return QStringLiteral("#94a3b8");
}

} // namespace AppSizeText
