#pragma once

#include "browserext/BrowserExt.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// One installed version of a Chromium extension: the folder
// "Extensions/<id>/<version>" with its manifest.json and _locales.
class ChromiumManifest
{
public:
    // The record for the extension in versionDir; nothing when the folder has
    // no readable manifest.json or the manifest is a theme's.
    static std::optional<BrowserExt> read(const QString &versionDir, const QString &id, const QString &browser);

    // name localised from the messages of the manifest's default locale (else
    // "en") when it is a "__MSG_<key>__" reference; otherwise name unchanged.
    static QString localisedName(const QString &versionDir, const QJsonObject &manifest, const QString &name);

private:
    static QString message(const QByteArray &messages, const QString &key, bool *found);
    static QString iconPath(const QString &versionDir, const QJsonObject &manifest);
};
