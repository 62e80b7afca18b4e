#include "forceremove/RegistryBackup.h"

#include "core/AtomicFileWriter.h"
#include "core/PathNames.h"
#include "platform/RegFileExport.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringEncoder>

namespace {

constexpr int kMaxNameLength = 60;

} // namespace

bool RegistryBackup::addKey(const RegistryTargetPath &path)
{
    std::wstring section;
    const std::wstring key = (path.parent + QLatin1Char('\\') + path.name).toStdWString();
    if (platform::RegFileExport::appendKey(section, path.hive, key) != platform::kSuccess)
        return false;
    m_sections += section;
    return true;
}

bool RegistryBackup::addValue(const RegistryTargetPath &path)
{
    std::wstring section;
    if (platform::RegFileExport::appendValue(section, path.hive, path.parent.toStdWString(),
                                             path.name.toStdWString())
        != platform::kSuccess)
        return false;
    m_sections += section;
    return true;
}

QString RegistryBackup::fileName(const QString &programName, const QDateTime &when)
{
    QString name;
    for (const QChar c : programName) {
        const bool plain = c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-')
            || c == QLatin1Char('_') || c == QLatin1Char('(') || c == QLatin1Char(')');
        name += plain ? c : QLatin1Char('_');
    }
    name = name.left(kMaxNameLength).trimmed();
    if (!PathNames::isSafeComponent(name))
        name = QStringLiteral("program");
    return when.toString(QStringLiteral("yyyy-MM-dd HHmmss")) + QLatin1Char(' ') + name + QStringLiteral(".reg");
}

QString RegistryBackup::write(const QString &programName) const
{
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/backups");
    if (!QDir().mkpath(folder)) {
        qWarning() << "[ForceRemove] Backup folder not created:" << folder;
        return QString();
    }
    const QString base = fileName(programName, QDateTime::currentDateTime());
    QString path = folder + QLatin1Char('/') + base;
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder + QLatin1Char('/') + base.chopped(4) + QStringLiteral(" (%1).reg").arg(n);

    QString text = QString::fromStdWString(std::wstring(platform::RegFileExport::header()) + L"\n" + m_sections + L"\n");
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    const QByteArray bytes = encoder.encode(text);

    QString error;
    if (!AtomicFileWriter::replace(path, bytes, &error)) {
        qWarning() << "[ForceRemove] Backup not written:" << path << error;
        return QString();
    }
    return path;
}
