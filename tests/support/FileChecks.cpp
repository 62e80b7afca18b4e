#include "support/FileChecks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace FileChecks {

bool makeLink(const QString &target, const QString &link)
{
    QDir().mkpath(QFileInfo(link).absolutePath());
    return QFile::link(target, link);
}

bool isEmptyFolder(const QString &path)
{
    return QFileInfo(path).isDir()
           && QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty();
}

bool entryExists(const QString &path)
{
    return QFileInfo(path).exists() || QFileInfo(path).isSymLink();
}

} // namespace FileChecks
