#include "support/CanaryFiles.h"
#include "support/MachineFixture.h"
#include "support/QtTestSuites.h"

#include "platform/Paths.h"
#include "platform/Registry.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

class TestMachineFixture : public QObject
{
    Q_OBJECT

private slots:
    void importedKeysAreReadable();
    void largeFilesAreSparse();
    void processFoldersPointIntoTheMachine();
    void nestedFixtureRestoresThePreviousMachine();
    void canariesNoticeDamage();
};

void TestMachineFixture::importedKeysAreReadable()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    QVERIFY(machine.importReg(QStringLiteral(
        "Windows Registry Editor Version 5.00\n\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tool]\n"
        "\"DisplayName\"=\"Tool \\\"Pro\\\"\"\n"
        "\"EstimatedSize\"=dword:00000800\n")));

    platform::RegKey key;
    QCOMPARE(platform::RegKey::open(platform::Hive::LocalMachine,
                                    L"software\\microsoft\\windows\\currentversion\\uninstall\\TOOL",
                                    platform::RegAccess::Read, key),
             platform::kSuccess);
    std::uint8_t data[64] = {};
    std::uint32_t size = sizeof data;
    platform::RegType type = platform::RegType::None;
    QCOMPARE(key.queryValue(L"DisplayName", &type, data, &size), platform::kSuccess);
    QCOMPARE(type, platform::RegType::String);
    QCOMPARE(QString::fromUtf16(reinterpret_cast<const char16_t *>(data)), QStringLiteral("Tool \"Pro\""));
    QCOMPARE(size, std::uint32_t((10 + 1) * 2));
}

void TestMachineFixture::largeFilesAreSparse()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    const qint64 size = 3LL * 1024 * 1024 * 1024;
    QVERIFY(machine.addFile(QStringLiteral("C:/Windows/Temp/huge.tmp"), size));
    const QString host = machine.hostPath(QStringLiteral("c:\\windows\\temp\\HUGE.TMP"));
    QCOMPARE(host, machine.root() + QStringLiteral("/drive_c/Windows/Temp/huge.tmp"));
    QCOMPARE(QFileInfo(host).size(), size);
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(host).constData(), &st), 0);
    QVERIFY2(st.st_blocks * 512 < 1024 * 1024, "the file should hold no data blocks");
}

void TestMachineFixture::processFoldersPointIntoTheMachine()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    const QString profile = machine.root() + QStringLiteral("/drive_c/Users/demo");
    QCOMPARE(QDir::homePath(), profile);
    QCOMPARE(QDir::tempPath(), profile + QStringLiteral("/AppData/Local/Temp"));
    QVERIFY(QFileInfo(QDir::tempPath()).isDir());
    QCOMPARE(qEnvironmentVariable("SystemRoot"), QStringLiteral("C:\\Windows"));
    QVERIFY(qEnvironmentVariable("PATH").startsWith(machine.root() + QStringLiteral("/drive_c/Windows/System32:")));
}

void TestMachineFixture::nestedFixtureRestoresThePreviousMachine()
{
    MachineFixture outer;
    QVERIFY(outer.isValid());
    QVERIFY(outer.importReg(QStringLiteral("Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\Software\\Outer]\n")));
    const QString outerHome = QDir::homePath();
    {
        MachineFixture inner;
        QVERIFY(inner.isValid());
        QCOMPARE(QString::fromStdWString(platform::machineRoot()), inner.root());
        platform::RegKey key;
        QCOMPARE(platform::RegKey::open(platform::Hive::CurrentUser, L"Software\\Outer", platform::RegAccess::Read, key),
                 platform::kFileNotFound);
    }
    QCOMPARE(QString::fromStdWString(platform::machineRoot()), outer.root());
    QCOMPARE(QDir::homePath(), outerHome);
    platform::RegKey key;
    QCOMPARE(platform::RegKey::open(platform::Hive::CurrentUser, L"Software\\Outer", platform::RegAccess::Read, key),
             platform::kSuccess);
}

void TestMachineFixture::canariesNoticeDamage()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    CanaryFiles canaries;
    const QString kept = canaries.plantIn(machine.hostPath(QStringLiteral("C:/Users/demo/Documents")));
    const QString removed = canaries.plantIn(machine.hostPath(QStringLiteral("C:/Users/demo/Downloads")));
    const QString changed = canaries.plantIn(machine.hostPath(QStringLiteral("C:/Users/demo/Desktop")));
    QVERIFY(!kept.isEmpty() && !removed.isEmpty() && !changed.isEmpty());
    QVERIFY(canaries.allIntact());
    QVERIFY(QFile::remove(removed));
    QFile file(changed);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
    file.write("x");
    file.close();
    QCOMPARE(canaries.damaged(), QStringList({removed, changed}));
}

NIMBREL_QTEST_MAIN(TestMachineFixture)
#include "tst_machinefixture.moc"
