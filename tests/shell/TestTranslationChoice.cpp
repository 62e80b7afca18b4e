// The start-up's choice of the one translation catalogue, and the log lines it
// writes: support requests are read from those lines.

#include "ShellTestSupport.h"
#include "ShellTests.h"

#include "shell/TranslationChoice.h"

#include <QTest>
#include <QTranslator>

using ShellTestSupport::MessageCapture;

class TestTranslationChoice : public QObject
{
    Q_OBJECT

private slots:
    void codeFor_data();
    void codeFor();
    void installLogsTheChoice_data();
    void installLogsTheChoice();
};

void TestTranslationChoice::codeFor_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("code");

    QTest::newRow("stored value wins over the system") << "ko" << "de_DE" << "ko";
    QTest::newRow("stored code without catalogue is kept") << "xx" << "de_DE" << "xx";
    QTest::newRow("Hong Kong reads traditional") << "" << "zh_HK" << "zh_TW";
    QTest::newRow("Taiwan reads traditional") << "" << "zh_TW" << "zh_TW";
    QTest::newRow("Singapore reads simplified") << "" << "zh_SG" << "zh_CN";
    QTest::newRow("mainland reads simplified") << "" << "zh_CN" << "zh_CN";
    QTest::newRow("territory match is case-sensitive") << "" << "zh_hk" << "zh_CN";
    QTest::newRow("Brazilian reads Portuguese") << "" << "pt_BR" << "pt";
    QTest::newRow("Swedish has no catalogue") << "" << "sv_SE" << "en";
    QTest::newRow("German") << "" << "de_DE" << "de";
    QTest::newRow("Arabic") << "" << "ar_SA" << "ar";
    QTest::newRow("Turkish") << "" << "tr_TR" << "tr";
    QTest::newRow("C locale") << "" << "C" << "en";
    QTest::newRow("empty locale name") << "" << "" << "en";
}

void TestTranslationChoice::codeFor()
{
    QFETCH(QString, stored);
    QFETCH(QString, locale);
    QFETCH(QString, code);
    QCOMPARE(TranslationChoice::codeFor(stored, locale), code);
}

void TestTranslationChoice::installLogsTheChoice_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("lines");

    const QString begin = QStringLiteral("========== Translation Init ==========");
    const QString end = QStringLiteral("=====================================");
    const QString qmFile = QStringLiteral(
        "[Main] QM file: \":/translations/translations/Nimbrel_%1.qm\"");

    QTest::newRow("Swedish system loads English")
        << "" << "sv_SE"
        << QStringList{begin, QStringLiteral("[Main] System language: \"sv_SE\""),
                       QStringLiteral("[Main] Translation code: \"en\""), qmFile.arg(QStringLiteral("en")),
                       QStringLiteral("[Main] Translation loaded: \"en\""), end};
    QTest::newRow("Hong Kong system loads traditional")
        << "" << "zh_HK"
        << QStringList{begin, QStringLiteral("[Main] System language: \"zh_HK\""),
                       QStringLiteral("[Main] Translation code: \"zh_TW\""),
                       qmFile.arg(QStringLiteral("zh_TW")),
                       QStringLiteral("[Main] Translation loaded: \"zh_TW\""), end};
    QTest::newRow("stored Korean on a German system")
        << "ko" << "de_DE"
        << QStringList{begin, QStringLiteral("[Main] Translation code: \"ko\""),
                       qmFile.arg(QStringLiteral("ko")),
                       QStringLiteral("[Main] Translation loaded: \"ko\""), end};
    QTest::newRow("stored code without catalogue")
        << "xx" << "de_DE"
        << QStringList{begin, QStringLiteral("[Main] Translation code: \"xx\""),
                       qmFile.arg(QStringLiteral("xx")),
                       QStringLiteral("[Main] Translation not found, using default"), end};
}

void TestTranslationChoice::installLogsTheChoice()
{
    QFETCH(QString, stored);
    QFETCH(QString, locale);
    QFETCH(QStringList, lines);

    // A translator of the test's own: the process-wide one would translate every
    // later test's texts.
    QTranslator translator;
    QString code;
    {
        MessageCapture capture({QStringLiteral("[Main]"), QStringLiteral("=====")});
        code = TranslationChoice::install(stored, locale, &translator);
        QCOMPARE(capture.lines(), lines);
    }
    const bool loaded = lines.last(2).first().startsWith(QStringLiteral("[Main] Translation loaded"));
    QCOMPARE(translator.filePath().isEmpty(), !loaded);
    QCoreApplication::removeTranslator(&translator);
}

int runTranslationChoiceTests(int argc, char **argv)
{
    TestTranslationChoice test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestTranslationChoice.moc"
