#include "support/CanaryFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

bool CanaryFiles::plant(const QString &hostPath)
{
    QDir().mkpath(QFileInfo(hostPath).absolutePath());
    const QByteArray content = "canary " + QUuid::createUuid().toByteArray() + '\n';
    QFile file(hostPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        return false;
    m_canaries.append({hostPath, content});
    return true;
}

QString CanaryFiles::plantIn(const QString &hostFolder)
{
    const QString path = hostFolder + QStringLiteral("/canary-%1.txt").arg(m_canaries.size() + 1);
    return plant(path) ? path : QString();
}

QStringList CanaryFiles::paths() const
{
    QStringList out;
    for (const auto &canary : m_canaries)
        out.append(canary.first);
    return out;
}

QStringList CanaryFiles::damaged() const
{
    QStringList out;
    for (const auto &canary : m_canaries) {
        QFile file(canary.first);
        if (!file.open(QIODevice::ReadOnly) || file.readAll() != canary.second)
            out.append(canary.first);
    }
    return out;
}
