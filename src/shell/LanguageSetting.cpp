/*
 * Keeps the chosen interface language in the QSettings store, under one key that reading and
 * writing share.
 */
#include "shell/LanguageSetting.h"

#include "shell/Branding.h"

#include <QSettings>

namespace {

const QString languageKey = QStringLiteral("language");

QString organization()
{
    return QString::fromUtf8(Branding::organizationName);
}

QString application()
{
    return QString::fromUtf8(Branding::applicationName);
}

} // namespace

QString LanguageSetting::read(const QString &defaultValue)
{
    // Naming organisation and application explicitly opens the same store even before the
    // application object has its identity. A missing key gives defaultValue.
    const QSettings settings(organization(), application());
    return settings.value(languageKey, defaultValue).toString();
}

void LanguageSetting::write(const QString &languageCode)
{
    QSettings settings(organization(), application());
    settings.setValue(languageKey, languageCode);
}

QString LanguageSetting::storeLocation()
{
    const QSettings settings(organization(), application());
    return settings.fileName();
}
