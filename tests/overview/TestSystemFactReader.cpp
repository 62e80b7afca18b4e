// The static facts as read from a machine's registry: processor name, product
// name and build line, and the update count with its fallback.

#include "TestSuites.h"

#include "support/MachineFixture.h"

#include "overview/SystemFactReader.h"

#include <QTest>

namespace {

const QString kHeader = QStringLiteral("Windows Registry Editor Version 5.00\n\n");
const QString kVersionKey =
        QStringLiteral("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion]\n");
const QString kServicing = QStringLiteral(
        "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Component Based Servicing\\");

QString regString(const QString &name, const QString &value)
{
    return QStringLiteral("\"%1\"=\"%2\"\n").arg(name, value);
}

// One subkey per name below a servicing key.
QString servicingKeys(const QString &key, const QStringList &names)
{
    QString text = QStringLiteral("[%1%2]\n").arg(kServicing, key);
    for (const QString &name : names)
        text += QStringLiteral("[%1%2\\%3]\n").arg(kServicing, key, name);
    return text;
}

QStringList cacheEntries(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("%1").arg(0x2a4f1c00 + i, 0, 16);
    return names;
}

} // namespace

class TestSystemFactReader : public QObject
{
    Q_OBJECT

private slots:
    void processorName_data();
    void processorName();
    void operatingSystem_data();
    void operatingSystem();
    void missingVersionKeyLeavesFieldsAlone();
    void updateCount_data();
    void updateCount();
};

void TestSystemFactReader::processorName_data()
{
    QTest::addColumn<QString>("reg");
    QTest::addColumn<QString>("expected");

    const QString key = QStringLiteral(
            "[HKEY_LOCAL_MACHINE\\HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0]\n");
    QTest::newRow("marks and padding")
            << key + regString(QStringLiteral("ProcessorNameString"),
                               QStringLiteral("Intel(R) Core(TM) i7-8565U CPU @ 1.80GHz      "))
            << QStringLiteral("Intel Core i7-8565U CPU @ 1.80GHz");
    QTest::newRow("37 characters shortened")
            << key + regString(QStringLiteral("ProcessorNameString"),
                               QStringLiteral("AMD Ryzen 9 7950X3D 16-Core Processor"))
            << QStringLiteral("AMD Ryzen 9 7950X3D 16-Core Proces") + QChar(0x2026);
    QTest::newRow("value missing") << key + QStringLiteral("\"ProcessorNameString\"=-\n")
                                   << QString();
    QTest::newRow("key missing") << QStringLiteral(
            "[-HKEY_LOCAL_MACHINE\\HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0]\n")
                                 << QString();
}

void TestSystemFactReader::processorName()
{
    QFETCH(QString, reg);
    MachineFixture machine;
    QVERIFY(machine.isValid());
    QVERIFY(machine.importReg(kHeader + reg));
    QTEST(SystemFactReader::processorName(), "expected");
}

void TestSystemFactReader::operatingSystem_data()
{
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("build");

    QTest::newRow("Windows 11 reporting Windows 10")
            << regString(QStringLiteral("ProductName"), QStringLiteral("Windows 10 Pro"))
                       + regString(QStringLiteral("DisplayVersion"), QStringLiteral("23H2"))
                       + regString(QStringLiteral("CurrentBuildNumber"), QStringLiteral("22631"))
                       + QStringLiteral("\"UBR\"=dword:00000b2d\n")
            << QStringLiteral("Windows 11 Pro") << QStringLiteral("Build 22631.2861  23H2");
    QTest::newRow("first Windows 11 build")
            << regString(QStringLiteral("ProductName"), QStringLiteral("Windows 10 Home"))
                       + regString(QStringLiteral("DisplayVersion"), QStringLiteral("21H2"))
                       + regString(QStringLiteral("CurrentBuildNumber"), QStringLiteral("22000"))
                       + QStringLiteral("\"UBR\"=dword:000009ea\n")
            << QStringLiteral("Windows 11 Home") << QStringLiteral("Build 22000.2538  21H2");
    QTest::newRow("build 21999 without display version")
            << regString(QStringLiteral("ProductName"), QStringLiteral("Windows 10 Pro"))
                       + regString(QStringLiteral("CurrentBuildNumber"), QStringLiteral("21999"))
                       + QStringLiteral("\"UBR\"=dword:00000001\n")
            << QStringLiteral("Windows 10 Pro") << QStringLiteral("Build 21999.1  ");
    QTest::newRow("non-numeric build, no UBR")
            << regString(QStringLiteral("ProductName"), QStringLiteral("Windows 10 Pro"))
                       + regString(QStringLiteral("CurrentBuildNumber"), QStringLiteral("22631a"))
            << QStringLiteral("Windows 10 Pro") << QStringLiteral("Build 22631a.0  ");
    QTest::newRow("values trimmed")
            << regString(QStringLiteral("ProductName"), QStringLiteral("  Windows 10 Enterprise "))
                       + regString(QStringLiteral("DisplayVersion"), QStringLiteral(" 22H2 "))
                       + regString(QStringLiteral("CurrentBuildNumber"), QStringLiteral(" 19045 "))
                       + QStringLiteral("\"UBR\"=dword:00000edb\n")
            << QStringLiteral("Windows 10 Enterprise") << QStringLiteral("Build 19045.3803  22H2");
    // 255 characters fill the 512-byte buffer with the terminator; 256 do not fit.
    QTest::newRow("255-character name read whole")
            << regString(QStringLiteral("ProductName"), QString(255, QLatin1Char('W')))
                       + regString(QStringLiteral("CurrentBuildNumber"), QStringLiteral("22631"))
            << QString(255, QLatin1Char('W')) << QStringLiteral("Build 22631.0  ");
    QTest::newRow("name too long for the buffer reads as empty")
            << regString(QStringLiteral("ProductName"), QString(300, QLatin1Char('W')))
                       + regString(QStringLiteral("CurrentBuildNumber"), QStringLiteral("22631"))
            << QString() << QStringLiteral("Build 22631.0  ");
    QTest::newRow("no values at all") << QString() << QString()
                                      << QStringLiteral("Build .0  ");
}

void TestSystemFactReader::operatingSystem()
{
    QFETCH(QString, values);
    MachineFixture machine;
    QVERIFY(machine.isValid());
    QVERIFY(machine.importReg(kHeader + kVersionKey + values));
    QString name = QStringLiteral("unset");
    QString build = QStringLiteral("unset");
    SystemFactReader::operatingSystem(&name, &build);
    QTEST(name, "name");
    QTEST(build, "build");
}

void TestSystemFactReader::missingVersionKeyLeavesFieldsAlone()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    QString name;
    QString build;
    SystemFactReader::operatingSystem(&name, &build);
    QVERIFY(name.isEmpty());
    QVERIFY(build.isEmpty()); // no "Build .0" line for a key that is not there
}

void TestSystemFactReader::updateCount_data()
{
    QTest::addColumn<QString>("reg");
    QTest::addColumn<int>("expected");

    const QStringList mixed = {
        QStringLiteral("Package_for_KB5032190~31bf3856ad364e35~amd64~~22621.2787.1.3"),
        QStringLiteral("Package_1_for_KB5032190~31bf3856ad364e35~amd64~~22621.2787.1.3"),
        QStringLiteral("Package_for_kb5027397~31bf3856ad364e35~amd64~~22621.1.1.0"),
        QStringLiteral("Package_for_RollupFix~31bf3856ad364e35~amd64~~22621.2861.1.6"),
        QStringLiteral("Microsoft-Windows-Client-Features-Package~31bf3856ad364e35~amd64~~10.0.22621.2861"),
    };
    const QStringList noKb = {
        QStringLiteral("Package_for_RollupFix~31bf3856ad364e35~amd64~~22621.2861.1.6"),
        QStringLiteral("Microsoft-Windows-Foundation-Package~31bf3856ad364e35~amd64~~10.0.22621.1"),
    };

    // Every package entry counts, so one update in two packages counts twice.
    QTest::newRow("KB packages in any case")
            << servicingKeys(QStringLiteral("Packages"), mixed)
                       + servicingKeys(QStringLiteral("ApplicabilityEvaluationCache"),
                                       cacheEntries(7))
            << 3;
    QTest::newRow("no KB package: applicability cache")
            << servicingKeys(QStringLiteral("Packages"), noKb)
                       + servicingKeys(QStringLiteral("ApplicabilityEvaluationCache"),
                                       cacheEntries(5))
            << 5;
    QTest::newRow("no packages key: applicability cache")
            << servicingKeys(QStringLiteral("ApplicabilityEvaluationCache"), cacheEntries(4))
            << 4;
    QTest::newRow("no KB package and no cache") << servicingKeys(QStringLiteral("Packages"), noKb)
                                                << 0;
    QTest::newRow("neither key") << QString() << 0;
}

void TestSystemFactReader::updateCount()
{
    QFETCH(QString, reg);
    MachineFixture machine;
    QVERIFY(machine.isValid());
    if (!reg.isEmpty())
        QVERIFY(machine.importReg(kHeader + reg));
    QTEST(SystemFactReader::updateCount(), "expected");
}

int runSystemFactReaderTests(int argc, char **argv)
{
    TestSystemFactReader suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "TestSystemFactReader.moc"
