#include "browserext/BrowserExtScanner.h"

#include "browserext/BrowserRoots.h"
#include "browserext/ChromiumManifest.h"
#include "browserext/ChromiumPreferences.h"
#include "browserext/FirefoxAddons.h"
#include "browserext/ProfileFiles.h"
#include "core/FileLinks.h"
#include "core/WinPath.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

// Chromium's numbering of install locations: an unpacked extension and an
// external component are not the user's to remove here.
constexpr int kLocationUnpacked = 4;
constexpr int kLocationExternalComponent = 10;

bool isHiddenBySettings(const QJsonObject &entry)
{
    const int location = entry.value(QStringLiteral("location")).toInt(1);
    if (location == kLocationUnpacked || location == kLocationExternalComponent)
        return true;
    // Installed with the browser and never updated from a store: part of it.
    return entry.value(QStringLiteral("was_installed_by_default")).toBool(false)
        && entry.value(QStringLiteral("update_url")).toString().isEmpty();
}

} // namespace

BrowserExtScanner::BrowserExtScanner(QObject *parent)
    : QThread(parent)
{
    qRegisterMetaType<BrowserExt>();
    qRegisterMetaType<QList<BrowserExt>>();
}

void BrowserExtScanner::run()
{
    const QList<BrowserExt> chrome = scanChrome();
    const QList<BrowserExt> edge = scanEdge();
    const QList<BrowserExt> firefox = scanFirefox();
    emit scanDone(merged({chrome, edge, firefox}));
}

QList<BrowserExt> BrowserExtScanner::merged(const QList<QList<BrowserExt>> &lists)
{
    QList<BrowserExt> result;
    QSet<QString> seen;
    for (const QList<BrowserExt> &list : lists) {
        for (const BrowserExt &ext : list) {
            const QString key = ext.browser + QLatin1Char('|') + ext.id;
            if (seen.contains(key))
                continue;
            seen.insert(key);
            result.append(ext);
        }
    }
    return result;
}

QList<BrowserExt> BrowserExtScanner::scanChrome()
{
    return scanChromium(BrowserNames::chrome(), "[scanChrome]");
}

QList<BrowserExt> BrowserExtScanner::scanEdge()
{
    return scanChromium(BrowserNames::edge(), "[scanEdge]");
}

QList<BrowserExt> BrowserExtScanner::scanChromium(const QString &browser, const char *logTag)
{
    const bool chrome = browser == BrowserNames::chrome();
    QList<BrowserExt> result;
    for (const QString &root : BrowserRoots::chromiumRoots(browser)) {
        if (!QFileInfo(root).isDir()) {
            if (chrome)
                qDebug() << logTag << "not found:" << WinPath::toWindows(root);
            continue;
        }
        // Paths are logged as the user knows them, in their Windows form.
        qDebug() << logTag << "scanning:" << WinPath::toWindows(root);
        for (const QString &profile : BrowserRoots::chromiumProfiles(root)) {
            if (chrome)
                qDebug() << logTag << "profile:" << WinPath::toWindows(profile);
            result.append(scanChromiumProfile(profile, browser));
        }
    }
    return result;
}

// The ids the profile's Preferences hide: unpacked and external-component
// extensions and those that came with the browser. Secure Preferences is not read.
QSet<QString> BrowserExtScanner::extensionSkips(const QString &preferencesPath)
{
    QSet<QString> skipped;
    QByteArray text;
    if (!ProfileFiles::read(preferencesPath, &text))
        return skipped;
    const QJsonObject settings = ChromiumPreferences::extensionSettings(text);
    for (auto it = settings.constBegin(); it != settings.constEnd(); ++it) {
        if (isHiddenBySettings(it.value().toObject()))
            skipped.insert(it.key());
    }
    return skipped;
}

QList<BrowserExt> BrowserExtScanner::scanChromiumProfile(const QString &profilePath, const QString &browser)
{
    QList<BrowserExt> result;
    const QString extensionsDir = profilePath + QStringLiteral("/Extensions");
    const QFileInfo extensionsInfo(extensionsDir);
    if (!extensionsInfo.isDir() || FileLinks::isLink(extensionsInfo))
        return result;
    const QSet<QString> skipped = extensionSkips(profilePath + QStringLiteral("/Preferences"));

    for (const QFileInfo &idFolder : BrowserRoots::subfolders(extensionsDir)) {
        const QString id = idFolder.fileName();
        if (skipped.contains(id))
            continue;
        QStringList versions;
        for (const QFileInfo &versionFolder : BrowserRoots::subfolders(idFolder.filePath()))
            versions.append(versionFolder.fileName());
        if (versions.isEmpty())
            continue;
        std::stable_sort(versions.begin(), versions.end(), versionLess);
        const std::optional<BrowserExt> ext =
            ChromiumManifest::read(idFolder.filePath() + QLatin1Char('/') + versions.last(), id, browser);
        if (ext)
            result.append(*ext);
    }
    return result;
}

QList<qint64> BrowserExtScanner::versionKey(const QString &name)
{
    static const QRegularExpression separators(QStringLiteral("[._]"));
    QList<qint64> key;
    for (const QString &part : name.split(separators)) {
        bool ok = false;
        const qint64 number = part.toLongLong(&ok, 10);
        key.append(ok ? number : 0);
    }
    return key;
}

bool BrowserExtScanner::versionLess(const QString &a, const QString &b)
{
    const QList<qint64> keyA = versionKey(a);
    const QList<qint64> keyB = versionKey(b);
    return std::lexicographical_compare(keyA.cbegin(), keyA.cend(), keyB.cbegin(), keyB.cend());
}

QList<BrowserExt> BrowserExtScanner::scanFirefox()
{
    QList<BrowserExt> result;
    const QString profilesDir = BrowserRoots::firefoxProfilesDir();
    const QFileInfo profilesInfo(profilesDir);
    if (profilesDir.isEmpty() || !profilesInfo.isDir() || FileLinks::isLink(profilesInfo))
        return result;
    for (const QFileInfo &profile : BrowserRoots::subfolders(profilesDir)) {
        QByteArray text;
        if (!ProfileFiles::read(profile.filePath() + QStringLiteral("/extensions.json"), &text))
            continue;
        result.append(FirefoxAddons::listedAddons(text));
    }
    return result;
}
