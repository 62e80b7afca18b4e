#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// The way out when an extension could not be removed automatically: the
// browser opened at its own extensions page, where the user removes it by
// hand; without a browser to start, a web page to get one.
class ManualRemoval
{
public:
    // Starts the browser's first installed executable with its extension
    // page; falls back to opening fallbackUrl(). False when neither worked.
    static bool openExtensionPage(const QString &browser);

    // The executables tried for browser, in order (host paths).
    static QStringList executableCandidates(const QString &browser);
    // "chrome://extensions/", "edge://extensions/" or "about:addons".
    static QString extensionPageAddress(const QString &browser);

    // The page opened when no browser can be started: the settings store's
    // "browserExtensions/fallbackUrl", else Google Chrome's download page.
    static QUrl fallbackUrl();
    static QString fallbackUrlKey();
};
