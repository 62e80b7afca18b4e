// The text rules for the static facts, fed with any input.

#include "TestSuites.h"

#include "overview/SystemFactRules.h"

#include <QTest>

// Qt Test calls the slot ending in _data to fill a table, then runs its partner once per row, so
// the two names of a pair must match. Slots are found through the meta-object, hence Q_OBJECT here
// and the .moc include at the end.
class TestSystemFactRules : public QObject
{
    Q_OBJECT

private slots:
    void processorName_data();
    void processorName();
    void productName_data();
    void productName();
    void buildLine_data();
    void buildLine();
    void updatePackageName_data();
    void updatePackageName();
};

// The rows pin an order: marks go first, then runs of white space shrink to one space and the ends
// are trimmed, and only then is the length limited.
void TestSystemFactRules::processorName_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("expected");

    QTest::newRow("marks removed, spaces single")
            << QStringLiteral("Intel(R) Core(TM) i7-8565U CPU @ 1.80GHz")
            << QStringLiteral("Intel Core i7-8565U CPU @ 1.80GHz");
    QTest::newRow("padding and inner runs collapsed")
            << QStringLiteral("   AMD Ryzen 7 5800X\t8-Core  Processor        ")
            << QStringLiteral("AMD Ryzen 7 5800X 8-Core Processor");
    // Taking out the two marks leaves three spaces in a row, so collapsing before the removal
    // would not arrive at one.
    QTest::newRow("a mark between spaces leaves one space")
            << QStringLiteral("Intel (R) (TM) Pentium") << QStringLiteral("Intel Pentium");
    QTest::newRow("marks are case-sensitive")
            << QStringLiteral("Intel(r) Xeon(tm) E5") << QStringLiteral("Intel(r) Xeon(tm) E5");
    // 42 characters before cleaning, 36 after: the limit applies to the clean name.
    QTest::newRow("36 characters after cleaning kept whole")
            << QStringLiteral("Intel(R) Xeon(R) Silver 4314 CPU @ 2.40GHz")
            << QStringLiteral("Intel Xeon Silver 4314 CPU @ 2.40GHz");
    // One character over the limit of 36 drops the last three, and the ellipsis brings the result
    // to 35.
    QTest::newRow("37 characters cut to 34 and an ellipsis")
            << QStringLiteral("AMD Ryzen 9 7950X3D 16-Core Processor")
            << QStringLiteral("AMD Ryzen 9 7950X3D 16-Core Proces") + QChar(0x2026);
    // Cutting the raw text at 34 would end in "w/ Rade", because six spaces follow 7840U; the
    // cleaned name gets as far as "w/ Radeon 78".
    QTest::newRow("cut after cleaning, never inside a run of spaces")
            << QStringLiteral("AMD Ryzen 7 PRO 7840U      w/ Radeon 780M Graphics")
            << QStringLiteral("AMD Ryzen 7 PRO 7840U w/ Radeon 78") + QChar(0x2026);
    QTest::newRow("empty") << QString() << QString();
}

void TestSystemFactRules::processorName()
{
    QFETCH(QString, raw);
    // QTEST fetches the named column of the current row and compares it with the result, so the
    // string must match a name given to addColumn.
    QTEST(SystemFactRules::cleanProcessorName(raw), "expected");
}

// A name changes only when the build is at least 22000 and the text contains "Windows 10"; most
// rows let just one of the two conditions fail.
void TestSystemFactRules::productName_data()
{
    QTest::addColumn<QString>("productName");
    QTest::addColumn<QString>("buildText");
    QTest::addColumn<QString>("expected");

    QTest::newRow("build 22000 is Windows 11") << QStringLiteral("Windows 10 Pro")
                                               << QStringLiteral("22000")
                                               << QStringLiteral("Windows 11 Pro");
    QTest::newRow("build 21999 stays Windows 10") << QStringLiteral("Windows 10 Pro")
                                                  << QStringLiteral("21999")
                                                  << QStringLiteral("Windows 10 Pro");
    QTest::newRow("23H2 build") << QStringLiteral("Windows 10 Enterprise")
                                << QStringLiteral("22631")
                                << QStringLiteral("Windows 11 Enterprise");
    // Reading only the leading digits would give 22631 and rename the product, so text that is not
    // wholly a number must not count as a Windows 11 build.
    QTest::newRow("non-numeric build never changes the name")
            << QStringLiteral("Windows 10 Pro") << QStringLiteral("22631a")
            << QStringLiteral("Windows 10 Pro");
    QTest::newRow("empty build") << QStringLiteral("Windows 10 Home") << QString()
                                 << QStringLiteral("Windows 10 Home");
    QTest::newRow("every occurrence replaced")
            << QStringLiteral("Windows 10 Pro (Windows 10 family)") << QStringLiteral("26100")
            << QStringLiteral("Windows 11 Pro (Windows 11 family)");
    QTest::newRow("name test is case-sensitive") << QStringLiteral("windows 10 pro")
                                                 << QStringLiteral("22631")
                                                 << QStringLiteral("windows 10 pro");
    QTest::newRow("server names untouched") << QStringLiteral("Windows Server 2022 Datacenter")
                                            << QStringLiteral("20348")
                                            << QStringLiteral("Windows Server 2022 Datacenter");
    QTest::newRow("already Windows 11") << QStringLiteral("Windows 11 Pro")
                                        << QStringLiteral("26100")
                                        << QStringLiteral("Windows 11 Pro");
}

void TestSystemFactRules::productName()
{
    QFETCH(QString, productName);
    QFETCH(QString, buildText);
    // The text goes through buildNumber first, so a failing row can come from the parsing as well
    // as from the renaming.
    QTEST(SystemFactRules::correctedProductName(productName,
                                                SystemFactRules::buildNumber(buildText)),
          "expected");
}

void TestSystemFactRules::buildLine_data()
{
    QTest::addColumn<QString>("buildText");
    // A value streamed into a row must have the column's type, hence the u suffix on the numbers
    // below.
    QTest::addColumn<uint>("ubr");
    QTest::addColumn<QString>("displayVersion");
    QTest::addColumn<QString>("expected");

    QTest::newRow("with display version") << QStringLiteral("22631") << 2861u
                                          << QStringLiteral("23H2")
                                          << QStringLiteral("Build 22631.2861  23H2");
    // The separator stays when nothing follows it, so an implementation that trims the line fails
    // here.
    QTest::newRow("no display version ends in two spaces")
            << QStringLiteral("19041") << 1415u << QString() << QStringLiteral("Build 19041.1415  ");
    QTest::newRow("no UBR") << QStringLiteral("10240") << 0u << QString()
                            << QStringLiteral("Build 10240.0  ");
    // The parts are substituted in one pass, so a marker inside a value stays text.
    QTest::newRow("placeholder inside a value stays literal")
            << QStringLiteral("%3") << 7u << QStringLiteral("24H2")
            << QStringLiteral("Build %3.7  24H2");
}

void TestSystemFactRules::buildLine()
{
    QFETCH(QString, buildText);
    QFETCH(uint, ubr);
    QFETCH(QString, displayVersion);
    QTEST(SystemFactRules::buildLine(buildText, ubr, displayVersion), "expected");
}

void TestSystemFactRules::updatePackageName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isUpdate");

    // The "Package_for_" prefix alone does not make an update: this name has it and no KB number.
    QTest::newRow("rollup") << QStringLiteral(
            "Package_for_RollupFix~31bf3856ad364e35~amd64~~22621.2861.1.6") << false;
    QTest::newRow("KB package") << QStringLiteral(
            "Package_for_KB5032190~31bf3856ad364e35~amd64~~22621.2787.1.3") << true;
    QTest::newRow("lower case kb") << QStringLiteral("Package_for_kb5027397~31bf3856ad364e35")
                                   << true;
    // The number before "_for_" means a fixed "Package_for_KB" prefix would miss this name,
    // whatever the case.
    QTest::newRow("mixed case Kb") << QStringLiteral("Package_1_for_Kb5031356~31bf3856ad364e35")
                                   << true;
}

void TestSystemFactRules::updatePackageName()
{
    QFETCH(QString, name);
    QTEST(SystemFactRules::isUpdatePackageName(name), "isUpdate");
}

// Returns what qExec reports, which is zero when no test failed.
int runSystemFactRulesTests(int argc, char **argv)
{
    TestSystemFactRules suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "TestSystemFactRules.moc"
