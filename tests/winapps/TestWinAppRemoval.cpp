// Packaged-app removal against the powershell stand-in: the outcome of each app
// as the verification decides it, the messages, progress, and the quoting that
// keeps every value one PowerShell string.

#include "PackageFixture.h"
#include "TestSuites.h"

#include "support/MachineFixture.h"
#include "winapps/WinAppRemoval.h"

#include <QProcess>
#include <QTest>

namespace {

// Both texts are compared with QCOMPARE, so they have to match the removal code character for
// character.
const QString kAdminMessage = QStringLiteral("移除失败（可能需要管理员权限）");
const QString kProtectedMessage =
    QStringLiteral("系统保护应用，已移除当前用户注册，但系统级组件可能在重启后自动恢复。\n"
                   "若需彻底删除，请以管理员身份运行本程序。");

// The full name comes from the same fullName() that names the catalogue section, so the app and
// its entry cannot drift apart.
WinApp appFor(const FixturePackage &package, const QString &displayName)
{
    WinApp app;
    app.displayName = displayName;
    app.packageName = package.name;
    app.packageFullName = package.fullName();
    return app;
}

struct Shell
{
    // Stays -1 when the process does not start or finish, which no check for exit code 0 accepts.
    int exitCode = -1;
    QString output;
    QString error;
};

// Passes the command through WinAppRemoval::arguments(), so a test exercises the same command line
// as the removal itself. Output and error are trimmed, which lets a single printed name be
// compared directly.
Shell powershell(const QString &command)
{
    QProcess process;
    process.start(QStringLiteral("powershell.exe"), WinAppRemoval::arguments(command));
    Shell result;
    // On a timeout the default result is returned, and the QProcess destructor kills the process
    // that is still running.
    if (!process.waitForStarted() || !process.waitForFinished(30000))
        return result;
    result.exitCode = process.exitCode();
    result.output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    result.error = QString::fromUtf8(process.readAllStandardError()).trimmed();
    return result;
}

// How the fault quoted a value: only the ASCII quote doubled.
QString asciiQuoted(const QString &value)
{
    // replace() edits in place, so it works on a copy. "It's" becomes 'It''s', while a U+2019
    // passes through undoubled.
    return QLatin1Char('\'') + QString(value).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

} // namespace

// Qt Test runs the private slots in order and feeds each one the rows from the slot of the same
// name ending in _data. Every test builds its own machine, so no catalogue carries over from one
// row to the next.
class TestWinAppRemoval : public QObject
{
    Q_OBJECT

private slots:
    void outcomes_data();
    void outcomes();
    void provisionedCopyGoesEvenWhenTheFirstStepSucceeds();
    void progressAndResultsFollowTheInputOrder();
    void valuesStayOneString_data();
    void valuesStayOneString();
    void standinRefusesOtherCommands_data();
    void standinRefusesOtherCommands();
};

// Values are streamed in column order, and the names and types have to match the QFETCH lines in
// outcomes().
void TestWinAppRemoval::outcomes_data()
{
    QTest::addColumn<QString>("users");
    QTest::addColumn<bool>("removeFails");
    QTest::addColumn<QString>("removeError");
    QTest::addColumn<bool>("allUsersFails");
    QTest::addColumn<QString>("allUsersError");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("message");

    // One copy is 118 characters, so four give 472, well past the cut at 200. The trailing space
    // is why the expected text is trimmed first.
    const QString longError = QStringLiteral("Remove-AppxPackage : Deployment failed with HRESULT: 0x80073CFA, "
                                             "Removal failed. Please contact your software vendor. ")
                                  .repeated(4);
    QTest::newRow("removed for the current user") << "demo" << false << "" << false << "" << true << "";
    // A later success clears the first step's error: the expected message is empty, not "first
    // error".
    QTest::newRow("first step fails, all-users step removes it")
        << "demo" << true << "first error" << false << "" << true << "";
    QTest::newRow("both fail, second silent: first error cut to 200")
        << "demo" << true << longError << true << "" << false << longError.trimmed().left(200);
    QTest::newRow("both fail with texts: the second one")
        << "demo" << true << "first error" << true << "second error" << false << "second error";
    // With no error text from either step, the fixed administrator message is expected.
    QTest::newRow("both fail silently") << "demo" << true << "" << true << "" << false << kAdminMessage;
    // Neither step is set to fail here, so only a look at the remaining registrations can turn
    // this into a failure.
    QTest::newRow("still registered for another user")
        << "demo,defaultuser0" << false << "" << false << "" << false << kProtectedMessage;
}

void TestWinAppRemoval::outcomes()
{
    QFETCH(QString, users);
    QFETCH(bool, removeFails);
    QFETCH(QString, removeError);
    QFETCH(bool, allUsersFails);
    QFETCH(QString, allUsersError);
    QFETCH(bool, success);
    QFETCH(QString, message);

    MachineFixture machine;
    QVERIFY(machine.isValid());
    PackageFixture packages(machine);
    FixturePackage package;
    package.name = QStringLiteral("Contoso.Notes");
    package.users = users;
    package.removeFails = removeFails;
    package.removeError = removeError;
    package.removeAllUsersFails = allUsersFails;
    package.removeAllUsersError = allUsersError;
    QVERIFY(packages.add(package));
    QVERIFY(packages.write());

    const QList<RemoveResult> results = WinAppRemoval::run({appFor(package, QStringLiteral("Notes"))}, {});
    QCOMPARE(results.size(), 1);
    QCOMPARE(results[0].name, QStringLiteral("Notes"));
    QCOMPARE(results[0].success, success);
    QCOMPARE(results[0].message, message);
    // Ties the reported result to the catalogue: the entry must be gone on success and still there
    // on failure.
    QCOMPARE(packages.catalogText().contains(package.fullName()), !success);
}

void TestWinAppRemoval::provisionedCopyGoesEvenWhenTheFirstStepSucceeds()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    PackageFixture packages(machine);
    FixturePackage package;
    package.name = QStringLiteral("Contoso.Notes");
    package.provisioned = true;
    // Provisioned as well, so the test would notice a removal that strips more than the named
    // package.
    FixturePackage neighbour;
    neighbour.name = QStringLiteral("Contoso.Paint");
    neighbour.provisioned = true;
    QVERIFY(packages.add(package));
    QVERIFY(packages.add(neighbour));
    QVERIFY(packages.write());

    const QList<RemoveResult> results = WinAppRemoval::run({appFor(package, QStringLiteral("Notes"))}, {});
    QCOMPARE(results.size(), 1);
    QVERIFY(results[0].success);
    const QString catalogue = packages.catalogText();
    QVERIFY(!catalogue.contains(package.fullName()));
    // The match runs across a line break, so it also requires the neighbour's section to keep the
    // layout that write() gave it.
    QVERIFY(catalogue.contains(neighbour.fullName() + QStringLiteral("]\nName=Contoso.Paint")));
    // Two packages started with this line, and only the neighbour's may remain.
    QCOMPARE(catalogue.count(QStringLiteral("Provisioned=yes")), 1);
}

void TestWinAppRemoval::progressAndResultsFollowTheInputOrder()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    PackageFixture packages(machine);
    QList<WinApp> apps;
    // The names are deliberately out of alphabetical order, so sorted results would fail. Alpha
    // fails both steps while sitting in the middle, which shows that a failure does not stop the
    // apps after it.
    for (const QString &name : {QStringLiteral("Zeta"), QStringLiteral("Alpha"), QStringLiteral("Mid")}) {
        FixturePackage package;
        package.name = QStringLiteral("Contoso.") + name;
        package.removeFails = name == QLatin1String("Alpha");
        package.removeAllUsersFails = package.removeFails;
        QVERIFY(packages.add(package));
        // A display name may hold what looks like a placeholder.
        apps.append(appFor(package, name == QLatin1String("Alpha") ? QStringLiteral("Alpha 100%2") : name));
    }
    QVERIFY(packages.write());

    QStringList posts;
    // The posts are compared right after run() returns, so every progress call has to be made
    // before then.
    const QList<RemoveResult> results = WinAppRemoval::run(apps, [&posts](const QString &text, int current, int total) {
        posts << QStringLiteral("%1|%2|%3").arg(text, QString::number(current), QString::number(total));
    });
    // Counting starts at 1, and the "%2" in Alpha's name must come through untouched instead of
    // being replaced by a number.
    QCOMPARE(posts, (QStringList{QStringLiteral("正在移除「Zeta」...（1/3）|1|3"),
                                 QStringLiteral("正在移除「Alpha 100%2」...（2/3）|2|3"),
                                 QStringLiteral("正在移除「Mid」...（3/3）|3|3")}));
    QCOMPARE(results.size(), 3);
    QCOMPARE(results[0].name, QStringLiteral("Zeta"));
    QCOMPARE(results[1].name, QStringLiteral("Alpha 100%2"));
    QCOMPARE(results[2].name, QStringLiteral("Mid"));
    QVERIFY(results[0].success && !results[1].success && results[2].success);
}

void TestWinAppRemoval::valuesStayOneString_data()
{
    // PowerShell accepts U+2018 to U+201B as single quotes too, so any of them can end a
    // single-quoted string unless it is doubled.
    QTest::addColumn<QString>("name");
    QTest::newRow("ASCII quote") << QStringLiteral("Contoso.It's");
    QTest::newRow("U+2018") << QStringLiteral("Contoso.\u2018Notes");
    // If the first U+2019 closed the string, the text after it would be read as parameters and a
    // second statement.
    QTest::newRow("U+2019 with code after it")
        << QStringLiteral("Contoso.\u2019 -AllUsers).PackageFullName; Remove-AppxPackage -Package \u2019x");
    QTest::newRow("U+201A") << QStringLiteral("Contoso.\u201ANotes");
    // Two quotes in the name have to become four, because a pair left alone would be read back as
    // one.
    QTest::newRow("U+201B doubled already") << QStringLiteral("Contoso.\u201B\u201BNotes");
    QTest::newRow("all five") << QStringLiteral("'\u2018\u2019\u201A\u201B");
}

// A package whose name holds quote characters is found by exactly that name,
// and the ASCII-only doubling of the fault would have broken the string open.
void TestWinAppRemoval::valuesStayOneString()
{
    QFETCH(QString, name);

    MachineFixture machine;
    QVERIFY(machine.isValid());
    PackageFixture packages(machine);
    // Without a folder the name is used only in the catalogue and never has to serve as a
    // directory name.
    FixturePackage package;
    package.name = name;
    package.hasFolder = false;
    FixturePackage bystander;
    bystander.name = QStringLiteral("Contoso.Bystander");
    bystander.hasFolder = false;
    QVERIFY(packages.add(package));
    QVERIFY(packages.add(bystander));
    QVERIFY(packages.write());

    // This runs before the removal, while the package is still registered. The output must be its
    // full name alone, so a listing that also caught the bystander would fail.
    const Shell listed = powershell(WinAppRemoval::listRegistrationsCommand(name));
    QCOMPARE(listed.exitCode, 0);
    QCOMPARE(listed.output, package.fullName());

    // The ASCII row is skipped because asciiQuoted() quotes that name correctly, so there is no
    // difference to show.
    if (name.contains(QRegularExpression(QStringLiteral("[\u2018\u2019\u201A\u201B]")))) {
        const Shell faulty = powershell(QStringLiteral("(Get-AppxPackage -Name %1 -AllUsers).PackageFullName")
                                            .arg(asciiQuoted(name)));
        QVERIFY(faulty.output != package.fullName());
    }

    const QList<RemoveResult> results = WinAppRemoval::run({appFor(package, QStringLiteral("Quoted"))}, {});
    QCOMPARE(results.size(), 1);
    QVERIFY2(results[0].success, qPrintable(results[0].message));
    // The bystander must survive, whatever the quotes in the other name did to the command.
    QVERIFY(packages.catalogText().contains(bystander.fullName()));
}

void TestWinAppRemoval::standinRefusesOtherCommands_data()
{
    // Each row departs from a plain command in one way, so a row that is accepted points to the
    // rule that was not enforced.
    QTest::addColumn<QString>("command");
    QTest::newRow("another cmdlet") << QStringLiteral("Get-Process");
    QTest::newRow("a second statement")
        << QStringLiteral("Remove-AppxPackage -Package 'a'; Remove-AppxPackage -Package 'b'");
    QTest::newRow("unterminated string") << QStringLiteral("Remove-AppxPackage -Package 'a");
    QTest::newRow("double quotes") << QStringLiteral("Remove-AppxPackage -Package \"a\"");
    QTest::newRow("extra parameter") << QStringLiteral("Remove-AppxPackage -Package 'a' -Force");
    QTest::newRow("bare value") << QStringLiteral("Remove-AppxPackage -Package a");
}

void TestWinAppRemoval::standinRefusesOtherCommands()
{
    QFETCH(QString, command);
    MachineFixture machine;
    QVERIFY(machine.isValid());
    const Shell result = powershell(command);
    QVERIFY(result.exitCode != 0);
    // A process that never started also has a nonzero code, -1, but no error text. This check
    // tells a real refusal from that case.
    QVERIFY(!result.error.isEmpty());
}

int runWinAppRemovalTests(int argc, char **argv)
{
    TestWinAppRemoval suite;
    // qExec() returns nonzero when a test fails, and that value is handed on to the caller.
    return QTest::qExec(&suite, argc, argv);
}

#include "TestWinAppRemoval.moc"
