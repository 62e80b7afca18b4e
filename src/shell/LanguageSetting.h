#pragma once

#include <QString>

// The one persistent setting of the program: the interface language in the
// store of organisation "Corvantis", application "Nimbrel" (the registry branch of
// the current user on Windows; an .ini-style file under XDG_CONFIG_HOME elsewhere).
class LanguageSetting
{
public:
    static QString read(const QString &defaultValue = QString());
    static void write(const QString &languageCode);
    // Where the store lives, for diagnostics and tests.
    static QString storeLocation();
};
