#pragma once

#include <QString>

class QTranslator;

// Picks the one translation catalogue the process runs with: the stored language
// as it stands, otherwise one derived from the system locale.
class TranslationChoice
{
public:
    // The catalogue code for a stored "language" value and a system locale name
    // such as "de_DE". A non-empty stored value wins unchecked.
    static QString codeFor(const QString &storedLanguage, const QString &systemLocaleName);

    // ":/translations/translations/Nimbrel_<code>.qm"
    static QString cataloguePath(const QString &code);

    // Chooses the code, loads its catalogue into translator and installs it on the
    // application, writing the start-up log lines. Returns the chosen code, also
    // when no catalogue could be loaded.
    static QString install(const QString &storedLanguage, const QString &systemLocaleName,
                           QTranslator *translator);

    // The same with the stored setting, the system locale and the process-wide
    // translator (created on first use, installed at most once).
    static QString installForProcess();

    // The code the process runs with: the one install() chose last, or before
    // it ran, the one it would choose now from the stored setting and the system
    // locale. This is the language the interface is shown in, stored or not.
    static QString codeInUse();
};
