#include "shell/TranslationChoice.h"

#include "shell/LanguageSetting.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLocale>
#include <QTranslator>

namespace {

// Language prefixes that have a catalogue of their own name; "zh" is handled apart.
const QStringList ownCataloguePrefixes = {
    QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("ja"),
    QStringLiteral("es"), QStringLiteral("ko"), QStringLiteral("nl"), QStringLiteral("pt"),
    QStringLiteral("it"), QStringLiteral("ar"), QStringLiteral("tr")};

// Qt takes the application's layout direction from this entry of the installed
// catalogue: "RTL" in the Arabic one mirrors the whole window, "LTR" elsewhere.
// Named here so that lupdate keeps it in every catalogue.
[[maybe_unused]] const char *const kLayoutDirectionEntry = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

Q_GLOBAL_STATIC(QTranslator, processTranslator)
Q_GLOBAL_STATIC(QString, chosenCode)

} // namespace

QString TranslationChoice::codeFor(const QString &storedLanguage, const QString &systemLocaleName)
{
    if (!storedLanguage.isEmpty())
        return storedLanguage;

    if (systemLocaleName == QLatin1String("zh_TW") || systemLocaleName == QLatin1String("zh_HK"))
        return QStringLiteral("zh_TW");
    const QString prefix = systemLocaleName.left(2);
    if (prefix == QLatin1String("zh"))
        return QStringLiteral("zh_CN");
    if (ownCataloguePrefixes.contains(prefix))
        return prefix;
    return QStringLiteral("en");
}

QString TranslationChoice::cataloguePath(const QString &code)
{
    return QStringLiteral(":/translations/translations/Nimbrel_%1.qm").arg(code);
}

QString TranslationChoice::install(const QString &storedLanguage, const QString &systemLocaleName,
                                   QTranslator *translator)
{
    qDebug() << "========== Translation Init ==========";
    if (storedLanguage.isEmpty())
        qDebug() << "[Main] System language:" << systemLocaleName;
    const QString code = codeFor(storedLanguage, systemLocaleName);
    qDebug() << "[Main] Translation code:" << code;
    const QString path = cataloguePath(code);
    qDebug() << "[Main] QM file:" << path;

    if (translator->load(path)) {
        if (QCoreApplication::installTranslator(translator))
            qDebug() << "[Main] Translation loaded:" << code;
    } else {
        qDebug() << "[Main] Translation not found, using default";
    }
    qDebug() << "=====================================";
    *chosenCode() = code;
    return code;
}

QString TranslationChoice::codeInUse()
{
    if (!chosenCode()->isEmpty())
        return *chosenCode();
    return codeFor(LanguageSetting::read(), QLocale::system().name());
}

QString TranslationChoice::installForProcess()
{
    return install(LanguageSetting::read(), QLocale::system().name(), processTranslator());
}
