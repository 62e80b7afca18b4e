// Starts the application object as the entry point does and checks that every
// compiled-in resource is there: a missing one only shows up as a silently
// untranslated or unstyled window otherwise.

#include "platform/Paths.h"
#include "shell/AppStartup.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QJsonDocument>
#include <QSvgRenderer>
#include <QTest>
#include <QTranslator>

#include <cstdio>
#include <string>

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void startedLikeTheEntryPoint();
    void styleSheetAndLinkCatalogue();
    void logo();
    void lineIcons_data();
    void lineIcons();
    void catalogues_data();
    void catalogues();
};

void TestResources::startedLikeTheEntryPoint()
{
    QCOMPARE(QApplication::organizationName(), QStringLiteral("Corvantis"));
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Nimbrel"));
    QCOMPARE(QApplication::applicationVersion(), QStringLiteral("7.0"));
    QVERIFY(!QApplication::organizationDomain().isEmpty());
    QCOMPARE(QApplication::palette().color(QPalette::Disabled, QPalette::Highlight),
             QColor(0xDB, 0xEA, 0xFE));

    QFile styleSheet(QStringLiteral(":/styles/main.qss"));
    QVERIFY(styleSheet.open(QIODevice::ReadOnly));
    QCOMPARE(qApp->styleSheet(), QString::fromUtf8(styleSheet.readAll()));
}

void TestResources::styleSheetAndLinkCatalogue()
{
    QFile styleSheet(QStringLiteral(":/styles/main.qss"));
    QVERIFY(styleSheet.open(QIODevice::ReadOnly));
    QVERIFY(!styleSheet.readAll().trimmed().isEmpty());

    QFile links(QStringLiteral(":/data/data/links.json"));
    QVERIFY(links.open(QIODevice::ReadOnly));
    QJsonParseError parseError;
    QJsonDocument::fromJson(links.readAll(), &parseError);
    QCOMPARE(parseError.error, QJsonParseError::NoError);
}

void TestResources::logo()
{
    const QIcon icon(QStringLiteral(":/icons/icons/logo.ico"));
    QVERIFY(!icon.availableSizes().isEmpty());
    QVERIFY(!icon.pixmap(32, 32).isNull());
}

void TestResources::lineIcons_data()
{
    QTest::addColumn<QString>("name");
    const char *names[] = {"home",  "cleanup", "uninstall", "winapps", "extensions", "app",
                           "check", "close",   "install",   "maximize", "minimize",  "search",
                           "startup", "sysinfo", "tweaks",  "windows-logo"};
    for (const char *name : names)
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestResources::lineIcons()
{
    QFETCH(QString, name);
    QSvgRenderer renderer(QStringLiteral(":/icons/icons/%1.svg").arg(name));
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.defaultSize(), QSize(24, 24));
}

void TestResources::catalogues_data()
{
    QTest::addColumn<QString>("code");
    const char *codes[] = {"zh_CN", "zh_TW", "en", "ja", "ko", "fr", "de",
                           "es",    "pt",    "it", "nl", "ar", "tr"};
    for (const char *code : codes)
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestResources::catalogues()
{
    QFETCH(QString, code);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/translations/translations/Nimbrel_%1.qm").arg(code)));
}

int main(int argc, char *argv[])
{
    // Start-up writes the language setting: the store must lie inside the test's machine.
    std::wstring error;
    if (!platform::prepareProcessEnvironment(&error)) {
        std::fprintf(stderr, "tst_resources: %ls\n", error.c_str());
        return 1;
    }
    AppStartup::prepareHighDpi();
    QApplication app(argc, argv);
    AppStartup::run();
    TestResources test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_resources.moc"
