/*
 * Turns short calls in browser tests into files and folders on a simulated Windows machine. Paths
 * go in as Windows paths and pass to the shared MachineFixture, which does the writing and maps
 * them to host paths. The writers return its success flag, so a test can check its setup before
 * scanning. Reading back goes through the host path and plain QFile.
 */
#include "BrowserProfiles.h"

#include "support/MachineFixture.h"

#include <QFile>

const QString BrowserProfiles::chromeDefault =
    QStringLiteral("C:/Users/demo/AppData/Local/Google/Chrome/User Data/Default");
const QString BrowserProfiles::chromeProfile1 =
    QStringLiteral("C:/Users/demo/AppData/Local/Google/Chrome/User Data/Profile 1");
const QString BrowserProfiles::chromeBeta =
    QStringLiteral("C:/Users/demo/AppData/Local/Google/Chrome Beta/User Data/Default");
const QString BrowserProfiles::edgeDefault =
    QStringLiteral("C:/Users/demo/AppData/Local/Microsoft/Edge/User Data/Default");
const QString BrowserProfiles::firefoxProfiles =
    QStringLiteral("C:/Users/demo/AppData/Roaming/Mozilla/Firefox/Profiles");

bool BrowserProfiles::addChromeExtension(const QString &profile, const QString &id, const QString &version,
                                         const QByteArray &manifest)
{
    return m_machine.addFile(profile + QStringLiteral("/Extensions/") + id + QLatin1Char('/') + version
                                 + QStringLiteral("/manifest.json"),
                             manifest);
}

bool BrowserProfiles::addFile(const QString &windowsPath, const QByteArray &content)
{
    return m_machine.addFile(windowsPath, content);
}

bool BrowserProfiles::addDir(const QString &windowsPath)
{
    return m_machine.addDir(windowsPath);
}

bool BrowserProfiles::addFirefoxProfile(const QString &name, const QByteArray &extensionsJson)
{
    const QString profile = firefoxProfiles + QLatin1Char('/') + name;
    // The extensions folder is made first; if that fails, && skips extensions.json and the whole
    // call reports false.
    return m_machine.addDir(profile + QStringLiteral("/extensions"))
        && m_machine.addFile(profile + QStringLiteral("/extensions.json"), extensionsJson);
}

QString BrowserProfiles::host(const QString &windowsPath) const
{
    return m_machine.hostPath(windowsPath);
}

QByteArray BrowserProfiles::read(const QString &windowsPath) const
{
    QFile file(host(windowsPath));
    // A file that can't be opened reads as empty, so a missing file and an empty one look the same
    // to the caller.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
