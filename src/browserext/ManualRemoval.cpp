#include "browserext/ManualRemoval.h"

#include "browserext/BrowserExt.h"
#include "core/WinPath.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

namespace {

const char *const kDefaultFallbackUrl = "https://www.google.com/chrome/";

} // namespace

QStringList ManualRemoval::executableCandidates(const QString &browser)
{
    if (browser == BrowserNames::chrome()) {
        return {qEnvironmentVariable("LOCALAPPDATA") + QStringLiteral("/Google/Chrome/Application/chrome.exe"),
                WinPath::toHost(QStringLiteral("C:/Program Files/Google/Chrome/Application/chrome.exe")),
                WinPath::toHost(QStringLiteral("C:/Program Files (x86)/Google/Chrome/Application/chrome.exe"))};
    }
    if (browser == BrowserNames::edge()) {
        return {WinPath::toHost(QStringLiteral("C:/Program Files (x86)/Microsoft/Edge/Application/msedge.exe")),
                WinPath::toHost(QStringLiteral("C:/Program Files/Microsoft/Edge/Application/msedge.exe"))};
    }
    return {WinPath::toHost(QStringLiteral("C:/Program Files/Mozilla Firefox/firefox.exe")),
            WinPath::toHost(QStringLiteral("C:/Program Files (x86)/Mozilla Firefox/firefox.exe"))};
}

QString ManualRemoval::extensionPageAddress(const QString &browser)
{
    if (browser == BrowserNames::chrome())
        return QStringLiteral("chrome://extensions/");
    if (browser == BrowserNames::edge())
        return QStringLiteral("edge://extensions/");
    return QStringLiteral("about:addons");
}

bool ManualRemoval::openExtensionPage(const QString &browser)
{
    for (const QString &candidate : executableCandidates(browser)) {
        // An empty LOCALAPPDATA leaves a relative path: never started.
        if (!QFileInfo(candidate).isAbsolute() || !QFileInfo(candidate).isFile())
            continue;
        if (QProcess::startDetached(candidate, {extensionPageAddress(browser)}))
            return true;
        break;
    }
    return QDesktopServices::openUrl(fallbackUrl());
}

QString ManualRemoval::fallbackUrlKey()
{
    return QStringLiteral("browserExtensions/fallbackUrl");
}

QUrl ManualRemoval::fallbackUrl()
{
    const QSettings settings;
    const QUrl url(settings.value(fallbackUrlKey(), QLatin1String(kDefaultFallbackUrl)).toString());
    // Only a web page: the stored value must not start a program or open a file.
    if (url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")))
        return url;
    return QUrl(QLatin1String(kDefaultFallbackUrl));
}
