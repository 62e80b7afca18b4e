// nimbrel-cli run for real against throw-away machines: its usage errors, its
// report against what the pages' scanners list, and its destructive verbs
// against canaries.

#include "browserext/BrowserExtScanner.h"
#include "cli/ReportDocument.h"
#include "cleanup/CleanupScanner.h"
#include "core/RestoreRecorder.h"
#include "inventory/InventoryScanner.h"
#include "platform/emulated/EmulatedMachine.h"
#include "support/CanaryFiles.h"
#include "support/MachineFixture.h"
#include "support/QtTestSuites.h"
#include "winapps/WinAppInventory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

struct CliRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the program on machine with standard input a pipe: no terminal, as
// under a fleet engine.
CliRun runCli(const MachineFixture &machine, const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"NIMBREL_MACHINE"_s, machine.root());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(NIMBREL_CLI_PATH), arguments);
    process.closeWriteChannel();
    CliRun run;
    if (!process.waitForFinished(240000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

bool buildDemo(MachineFixture &machine)
{
    if (!machine.isValid())
        return false;
    std::wstring error;
    const std::string root = QFile::encodeName(machine.root()).toStdString();
    if (!platform::emulated::buildDemoMachine(root, platform::emulated::demoDescriptionDirectory(), &error)
        || !platform::emulated::attachMachine(root, &error)) {
        qWarning("demo machine: %ls", error.c_str());
        return false;
    }
    return true;
}

QJsonObject parsed(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void usageErrors_data();
    void usageErrors();
    void helpAndVersion();
    void reportDocumentWritesQtsIndentedForm_data();
    void reportDocumentWritesQtsIndentedForm();
    void nothingMatched_data();
    void nothingMatched();
    void demoReportAgreesWithScanners();
    void reportSectionsAreChosen();
    void allUsersReportsEveryProfile();
    void cleanGuards();
    void cleanTakesThePageTicks();
    void forceRemoveGuards();
    void restoreEntries();
};

void TestCli::initTestCase()
{
    QCoreApplication::setOrganizationName(u"Corvantis"_s);
    QCoreApplication::setApplicationName(u"Nimbrel"_s);
    QVERIFY(QFileInfo::exists(QStringLiteral(NIMBREL_CLI_PATH)));
}

void TestCli::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");

    QTest::newRow("no verb") << QStringList{} << u"no verb"_s;
    QTest::newRow("unknown verb") << QStringList{u"frobnicate"_s} << u"'frobnicate'"_s;
    QTest::newRow("unknown top-level option") << QStringList{u"--frob"_s} << u"'--frob'"_s;
    QTest::newRow("unknown option of a verb") << QStringList{u"clean"_s, u"--bogus"_s} << u"'--bogus'"_s;
    QTest::newRow("option of another verb") << QStringList{u"report"_s, u"--yes"_s} << u"'--yes'"_s;
    QTest::newRow("unknown section") << QStringList{u"report"_s, u"--sections"_s, u"system,foo"_s} << u"'foo'"_s;
    QTest::newRow("section list missing") << QStringList{u"report"_s, u"--sections"_s} << u"'--sections'"_s;
    QTest::newRow("flag with a value") << QStringList{u"report"_s, u"--json=yes"_s} << u"'--json'"_s;
    QTest::newRow("stray operand") << QStringList{u"report"_s, u"extra"_s} << u"'extra'"_s;
    QTest::newRow("missing program") << QStringList{u"uninstall"_s, u"--yes"_s} << u"NAME-OR-KEY"_s;
    QTest::newRow("two programs") << QStringList{u"force-remove"_s, u"a"_s, u"b"_s} << u"'b'"_s;
    QTest::newRow("unknown category")
        << QStringList{u"clean"_s, u"--categories"_s, u"nosuch"_s, u"--yes"_s} << u"'nosuch'"_s;
    QTest::newRow("unknown unsafe category")
        << QStringList{u"clean"_s, u"--include-unsafe=nosuch"_s, u"--dry-run"_s} << u"'nosuch'"_s;
    QTest::newRow("extension without id")
        << QStringList{u"remove-extension"_s, u"chrome/Default"_s} << u"'chrome/Default'"_s;
    QTest::newRow("unknown browser")
        << QStringList{u"remove-extension"_s, u"opera/Default/abc"_s} << u"'opera'"_s;
}

void TestCli::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    MachineFixture machine;
    QVERIFY(machine.isValid());
    const CliRun run = runCli(machine, arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    // One line, naming the bad argument.
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    QVERIFY2(run.err.contains(named), qPrintable(run.err));
}

// The report is written section by section as each comes in; what scripts
// read must still be byte for byte what Qt writes for the whole document.
void TestCli::reportDocumentWritesQtsIndentedForm_data()
{
    QTest::addColumn<QJsonObject>("document");
    QTest::newRow("nothing") << QJsonObject();
    QTest::newRow("scalars") << QJsonObject{{u"format"_s, 1}, {u"ratio"_s, 0.5}, {u"none"_s, QJsonValue()},
                                            {u"yes"_s, true}, {u"big"_s, qint64(1) << 40}};
    QTest::newRow("empty containers")
        << QJsonObject{{u"items"_s, QJsonArray()}, {u"junk"_s, QJsonObject()},
                       {u"nested"_s, QJsonObject{{u"a"_s, QJsonArray{QJsonArray(), QJsonObject()}}}}};
    QTest::newRow("texts that need escapes")
        << QJsonObject{{u"path"_s, u"C:\\Users\\demo\n\"quoted\"\t\u0001"_s},
                       {u"name"_s, u"Привет 世界 \U0001F600 \u202Eltr"_s},
                       {u"line\nkey"_s, u"value"_s}};
    QTest::newRow("sections")
        << QJsonObject{{u"programs"_s, QJsonArray{QJsonObject{{u"name"_s, u"Acme"_s}, {u"sizeBytes"_s, 12}},
                                                   QJsonObject{{u"tags"_s, QJsonArray{u"unused"_s, u"large"_s}}}}},
                       {u"apps"_s, QJsonArray{1, 2, 3}},
                       {u"junk"_s, QJsonObject{{u"categories"_s, QJsonArray{QJsonObject{{u"id"_s, u"win_temp"_s}}}}}}};
}

void TestCli::reportDocumentWritesQtsIndentedForm()
{
    QFETCH(QJsonObject, document);
    const QByteArray expected = QJsonDocument(document).toJson(QJsonDocument::Indented);
    for (const bool writesJson : {true, false}) {
        ReportDocument report(writesJson);
        // Inserted in reverse key order, as sections finish in any order.
        const QStringList keys = document.keys();
        for (auto it = keys.crbegin(); it != keys.crend(); ++it)
            report.insert(*it, document.value(*it));
        QCOMPARE(report.object(), document);
        QCOMPARE(report.json(), expected);
    }
}

void TestCli::helpAndVersion()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    const CliRun version = runCli(machine, {u"--version"_s});
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.out, u"nimbrel-cli 7.0\n"_s);

    const CliRun help = runCli(machine, {u"--help"_s});
    QCOMPARE(help.exitCode, 0);
    for (const QString &verb : {u"report"_s, u"clean"_s, u"uninstall"_s, u"force-remove"_s,
                                u"remove-extension"_s, u"remove-app"_s, u"restore"_s}) {
        QVERIFY2(help.out.contains(u"  "_s + verb + u' '), qPrintable(verb));
        const CliRun verbHelp = runCli(machine, {verb, u"--help"_s});
        QCOMPARE(verbHelp.exitCode, 0);
        QVERIFY2(verbHelp.out.startsWith(u"Usage: nimbrel-cli "_s + verb), qPrintable(verbHelp.out));
    }
    for (const QString &code : {u"0  done"_s, u"1  some items failed"_s, u"2  usage error"_s,
                                u"3  needs administrator rights"_s, u"4  nothing matched"_s})
        QVERIFY2(help.out.contains(code), qPrintable(code));
}

void TestCli::nothingMatched_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("uninstall") << QStringList{u"uninstall"_s, u"No Such Program"_s, u"--yes"_s};
    QTest::newRow("force-remove") << QStringList{u"force-remove"_s, u"No Such Program"_s, u"--dry-run"_s};
    QTest::newRow("remove-app") << QStringList{u"remove-app"_s, u"No.Such_1.0_x64__abc"_s, u"--yes"_s};
    QTest::newRow("remove-extension") << QStringList{u"remove-extension"_s, u"chrome/Default/nosuchid"_s, u"--yes"_s};
}

void TestCli::nothingMatched()
{
    QFETCH(QStringList, arguments);
    MachineFixture machine;
    QVERIFY(machine.isValid());
    const CliRun run = runCli(machine, arguments);
    QCOMPARE(run.exitCode, 4);
    QVERIFY2(run.err.contains(u"matches"_s) || run.err.contains(u"full name"_s), qPrintable(run.err));
}

void TestCli::demoReportAgreesWithScanners()
{
    MachineFixture machine;
    QVERIFY(buildDemo(machine));
    const CliRun run = runCli(machine, {u"report"_s, u"--json"_s});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject report = parsed(run.out);
    QCOMPARE(report.value(u"format"_s).toInt(), 1);

    // The same programs, in the same order, with the same tags.
    const QList<InstalledApp> programs = InventoryScanner().scanRegistry();
    const QJsonArray reported = report.value(u"programs"_s).toArray();
    QVERIFY(programs.size() > 20);
    QCOMPARE(reported.size(), programs.size());
    for (int i = 0; i < programs.size(); ++i) {
        const QJsonObject program = reported.at(i).toObject();
        QCOMPARE(program.value(u"name"_s).toString(), programs.at(i).name);
        QCOMPARE(program.value(u"tag"_s).toString(), programs.at(i).tag);
        QCOMPARE(program.value(u"sizeBytes"_s).toInteger(), programs.at(i).size);
    }
    QVERIFY(std::any_of(reported.begin(), reported.end(), [](const QJsonValue &value) {
        return value.toObject().value(u"lastUsed"_s).isString();
    }));

    // The same junk sizes, category by category.
    CleanupScanner cleanup;
    QSignalSpy measured(&cleanup, &CleanupScanner::scanFinished);
    cleanup.scan();
    QVERIFY(measured.wait(120000));
    const QJsonArray categories = report.value(u"junk"_s).toObject().value(u"categories"_s).toArray();
    QCOMPARE(categories.size(), cleanup.count());
    qint64 total = 0;
    for (int i = 0; i < cleanup.count(); ++i) {
        const QJsonObject category = categories.at(i).toObject();
        QCOMPARE(category.value(u"id"_s).toString(), cleanup.category(i).id);
        QCOMPARE(category.value(u"sizeBytes"_s).toInteger(), cleanup.category(i).size);
        QCOMPARE(category.value(u"ticked"_s).toBool(), cleanup.category(i).selected);
        total += cleanup.category(i).size;
    }
    QVERIFY(total > 0);
    QCOMPARE(report.value(u"junk"_s).toObject().value(u"totalBytes"_s).toInteger(), total);

    // Every extension the page lists, and nothing else, over the profiles.
    QSet<QString> pageExtensions;
    for (const BrowserExt &ext : BrowserExtScanner::merged(
             {BrowserExtScanner::scanChrome(), BrowserExtScanner::scanEdge(), BrowserExtScanner::scanFirefox()}))
        pageExtensions.insert(ext.browser + u'|' + ext.id);
    QSet<QString> reportedExtensions;
    for (const QJsonValue &profile : report.value(u"extensions"_s).toArray()) {
        const QString browser = profile.toObject().value(u"browser"_s).toString();
        QVERIFY(profile.toObject().value(u"profilePath"_s).toString().startsWith(u"C:\\"_s));
        for (const QJsonValue &ext : profile.toObject().value(u"extensions"_s).toArray())
            reportedExtensions.insert(browser + u'|' + ext.toObject().value(u"id"_s).toString());
    }
    QVERIFY(!pageExtensions.isEmpty());
    QCOMPARE(reportedExtensions, pageExtensions);

    // The packaged apps the page lists, by full name.
    QStringList pageApps;
    for (const WinApp &app : WinAppInventory::collect(1, {}))
        pageApps.append(app.packageFullName);
    QStringList reportedApps;
    for (const QJsonValue &app : report.value(u"apps"_s).toArray())
        reportedApps.append(app.toObject().value(u"packageFullName"_s).toString());
    QVERIFY(!pageApps.isEmpty());
    QCOMPARE(reportedApps, pageApps);

    QVERIFY(!report.value(u"leftovers"_s).toObject().value(u"items"_s).toArray().isEmpty());
    for (const QJsonValue &item : report.value(u"leftovers"_s).toObject().value(u"items"_s).toArray())
        QVERIFY(item.toObject().value(u"path"_s).toString().startsWith(u"C:\\"_s));

    // The text form shows the same programs; piped, it carries no progress line.
    const CliRun text = runCli(machine, {u"report"_s, u"--sections"_s, u"programs"_s});
    QCOMPARE(text.exitCode, 0);
    QVERIFY(text.out.startsWith(u"Programs (%1)"_s.arg(programs.size())));
    QVERIFY(!text.err.contains(u'\r'));
}

void TestCli::reportSectionsAreChosen()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    const CliRun run = runCli(machine, {u"report"_s, u"--json"_s, u"--sections"_s, u"junk,system"_s});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject report = parsed(run.out);
    QVERIFY(report.contains(u"junk"_s));
    QVERIFY(report.contains(u"system"_s));
    for (const QString &absent : {u"programs"_s, u"apps"_s, u"extensions"_s, u"leftovers"_s})
        QVERIFY2(!report.contains(absent), qPrintable(absent));
}

namespace {

const QString kOtherSid = u"S-1-5-21-3623811015-3361044348-30300820-1002"_s;

// One Firefox profile with one listed extension, below an AppData\Roaming.
bool addFirefoxExtension(MachineFixture &machine, const QString &appData, const QString &id)
{
    return machine.addFile(appData + u"/Mozilla/Firefox/Profiles/p1.default-release/extensions.json"_s,
                           QStringLiteral(R"({"addons":[{"id":"%1","type":"extension","location":"app-profile",)"
                                          R"("version":"1.0","active":true,"defaultLocale":{"name":"%1"}}]})")
                               .arg(id)
                               .toUtf8());
}

// The report's items of one field value, keyed "user|name".
QSet<QString> byUser(const QJsonArray &items, const QString &nameField)
{
    QSet<QString> found;
    for (const QJsonValue &value : items) {
        const QJsonObject item = value.toObject();
        found.insert(item.value(u"user"_s).toString(u"-"_s) + u'|' + item.value(nameField).toString());
    }
    return found;
}

} // namespace

// As SYSTEM a fleet engine asks for every profile: the second user's own
// programs, browser extensions and temp folder appear, each naming its user,
// the report still validates, and without --all-users nothing changes.
void TestCli::allUsersReportsEveryProfile()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    QVERIFY(machine.importReg(uR"(Windows Registry Editor Version 5.00
[HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\MachineTool]
"DisplayName"="Machine Tool"
"UninstallString"="C:\\Program Files\\MachineTool\\uninst.exe"
[HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Uninstall\DemoNotes]
"DisplayName"="Demo Notes"
"UninstallString"="C:\\Users\\demo\\AppData\\Local\\DemoNotes\\uninst.exe"
)"_s));
    QVERIFY(machine.addUser(u"alex"_s, kOtherSid, uR"(Windows Registry Editor Version 5.00
[HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Uninstall\AlexPlayer]
"DisplayName"="Alex Player"
"UninstallString"="C:\\Users\\alex\\AppData\\Local\\AlexPlayer\\uninst.exe"
)"_s));
    QVERIFY(addFirefoxExtension(machine, u"C:/Users/demo/AppData/Roaming"_s, u"demo-ext@example.org"_s));
    QVERIFY(addFirefoxExtension(machine, u"C:/Users/alex/AppData/Roaming"_s, u"alex-ext@example.org"_s));
    QVERIFY(machine.addFile(u"C:/Users/alex/AppData/Local/Temp/setup.log"_s, 300000));

    const QStringList sections{u"report"_s, u"--json"_s, u"--sections"_s, u"programs,extensions,junk"_s};
    const CliRun plain = runCli(machine, sections);
    const CliRun all = runCli(machine, sections + QStringList{u"--all-users"_s});
    QCOMPARE(plain.exitCode, 0);
    QCOMPARE(all.exitCode, 0);

    const QJsonObject without = parsed(plain.out);
    QCOMPARE(byUser(without.value(u"programs"_s).toArray(), u"name"_s),
             (QSet<QString>{u"-|Machine Tool"_s, u"-|Demo Notes"_s}));
    QVERIFY(!without.value(u"junk"_s).toObject().contains(u"userTemp"_s));
    QVERIFY(!plain.out.contains(u"alex"_s));

    const QJsonObject report = parsed(all.out);
    QCOMPARE(byUser(report.value(u"programs"_s).toArray(), u"name"_s),
             (QSet<QString>{u"-|Machine Tool"_s, u"demo|Demo Notes"_s, u"alex|Alex Player"_s}));
    for (const QJsonValue &value : report.value(u"programs"_s).toArray()) {
        const QJsonObject program = value.toObject();
        if (program.value(u"user"_s).toString() == u"alex"_s) {
            QCOMPARE(program.value(u"userSid"_s).toString(), kOtherSid);
            QCOMPARE(program.value(u"scope"_s).toString(), u"user"_s);
        }
    }

    QSet<QString> extensions;
    for (const QJsonValue &value : report.value(u"extensions"_s).toArray()) {
        const QJsonObject profile = value.toObject();
        for (const QJsonValue &ext : profile.value(u"extensions"_s).toArray())
            extensions.insert(profile.value(u"user"_s).toString() + u'|' + ext.toObject().value(u"id"_s).toString()
                              + u'|' + profile.value(u"profilePath"_s).toString().section(u'\\', 0, 2));
    }
    QCOMPARE(extensions, (QSet<QString>{u"demo|demo-ext@example.org|C:\\Users\\demo"_s,
                                        u"alex|alex-ext@example.org|C:\\Users\\alex"_s}));

    const QJsonArray userTemp = report.value(u"junk"_s).toObject().value(u"userTemp"_s).toArray();
    QCOMPARE(userTemp.size(), 1);
    QCOMPARE(userTemp.at(0).toObject().value(u"user"_s).toString(), u"alex"_s);
    QCOMPARE(userTemp.at(0).toObject().value(u"path"_s).toString(), u"C:\\Users\\alex\\AppData\\Local\\Temp"_s);
    QCOMPARE(userTemp.at(0).toObject().value(u"sizeBytes"_s).toInteger(), 300000);
    // The machine-wide sections are the same with and without the option.
    QCOMPARE(report.value(u"junk"_s).toObject().value(u"categories"_s),
             without.value(u"junk"_s).toObject().value(u"categories"_s));

    // And the document still follows the schema.
    const QString file = QDir(machine.root()).filePath(u"all-users.json"_s);
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(all.out.toUtf8());
    out.close();
    QProcess validator;
    validator.start(QStringLiteral(NIMBREL_PYTHON3_PATH),
                    {u"-m"_s, u"jsonschema"_s, u"-i"_s, file, QStringLiteral(NIMBREL_REPORT_SCHEMA)});
    QVERIFY(validator.waitForFinished(120000));
    QVERIFY2(validator.exitCode() == 0, validator.readAllStandardError().constData());
}

void TestCli::cleanGuards()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    QVERIFY(machine.addFile(u"C:/Windows/Temp/setup.tmp"_s, 4096));
    CanaryFiles canaries;
    QVERIFY(canaries.plant(machine.hostPath(u"C:/Windows/keep.txt"_s)));
    QVERIFY(!canaries.plantIn(machine.hostPath(u"C:/Users/demo/Documents"_s)).isEmpty());
    const QString junk = machine.hostPath(u"C:/Windows/Temp/setup.tmp"_s);

    // A dry run lists the file's category and changes nothing.
    const CliRun dryRun = runCli(machine, {u"clean"_s, u"--dry-run"_s, u"--json"_s});
    QCOMPARE(dryRun.exitCode, 0);
    const QJsonObject outcome = parsed(dryRun.out);
    QCOMPARE(outcome.value(u"verb"_s).toString(), u"clean"_s);
    QVERIFY(outcome.value(u"dryRun"_s).toBool());
    QVERIFY(std::any_of(outcome.value(u"items"_s).toArray().begin(), outcome.value(u"items"_s).toArray().end(),
                        [](const QJsonValue &item) {
                            return item.toObject().value(u"result"_s).toString() == u"would-remove"_s
                                   && item.toObject().value(u"sizeBytes"_s).toInteger() >= 4096;
                        }));
    QVERIFY(QFileInfo::exists(junk));

    // No terminal and no --yes: refused.
    const CliRun refused = runCli(machine, {u"clean"_s});
    QCOMPARE(refused.exitCode, 2);
    QVERIFY2(refused.err.contains(u"--yes"_s), qPrintable(refused.err));
    QVERIFY(QFileInfo::exists(junk));

    // Without administrator rights: exit 3, even with --yes.
    {
        QVERIFY(QDir().mkpath(machine.root() + u"/shell"_s));
        QFile marker(machine.root() + u"/shell/unelevated"_s);
        QVERIFY(marker.open(QIODevice::WriteOnly));
    }
    const CliRun unelevated = runCli(machine, {u"clean"_s, u"--yes"_s});
    QCOMPARE(unelevated.exitCode, 3);
    QVERIFY(QFileInfo::exists(junk));
    QVERIFY(QFile::remove(machine.root() + u"/shell/unelevated"_s));

    const CliRun cleaned = runCli(machine, {u"clean"_s, u"--yes"_s});
    QCOMPARE(cleaned.exitCode, 0);
    QVERIFY(!QFileInfo::exists(junk));
    QVERIFY2(canaries.allIntact(), qPrintable(canaries.damaged().join(u", "_s)));
}

void TestCli::cleanTakesThePageTicks()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    QVERIFY(machine.addFile(u"C:/Windows/Temp/a.tmp"_s, 1024));
    QVERIFY(machine.addFile(u"C:/Windows/Logs/b.log"_s, 1024));
    QVERIFY(machine.addFile(u"C:/Windows/Minidump/c.dmp"_s, 1024)); // crash dumps: unticked on the page
    const QString temp = machine.hostPath(u"C:/Windows/Temp/a.tmp"_s);
    const QString log = machine.hostPath(u"C:/Windows/Logs/b.log"_s);
    const QString dump = machine.hostPath(u"C:/Windows/Minidump/c.dmp"_s);

    // Named categories only; an unticked one named there is still left out.
    const CliRun named = runCli(machine, {u"clean"_s, u"--categories"_s, u"logs,dumps"_s, u"--yes"_s});
    QCOMPARE(named.exitCode, 0);
    QVERIFY2(named.out.contains(u"left-out"_s) && named.out.contains(u"--include-unsafe"_s), qPrintable(named.out));
    QVERIFY(QFileInfo::exists(temp));
    QVERIFY(!QFileInfo::exists(log));
    QVERIFY(QFileInfo::exists(dump));

    // --include-unsafe takes it.
    const CliRun unsafe = runCli(machine, {u"clean"_s, u"--include-unsafe"_s, u"dumps"_s, u"--yes"_s});
    QCOMPARE(unsafe.exitCode, 0);
    QVERIFY(!QFileInfo::exists(temp));
    QVERIFY(!QFileInfo::exists(dump));
}

void TestCli::forceRemoveGuards()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    QVERIFY(machine.importReg(uR"(Windows Registry Editor Version 5.00

[HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\AcmeTool]
"DisplayName"="Acme Tool"
"Publisher"="Acme"
"InstallLocation"="C:\\Program Files\\Acme Tool"
"UninstallString"="C:\\Program Files\\Acme Tool\\gone.exe"
)"_s));
    QVERIFY(machine.addFile(u"C:/Program Files/Acme Tool/acme.dll"_s, 8192));
    CanaryFiles canaries;
    QVERIFY(canaries.plant(machine.hostPath(u"C:/Program Files/Acme Toolbox/keep.txt"_s)));
    QVERIFY(canaries.plant(machine.hostPath(u"C:/Program Files/keep.txt"_s)));
    const QString folder = machine.hostPath(u"C:/Program Files/Acme Tool"_s);

    const CliRun dryRun = runCli(machine, {u"force-remove"_s, u"acme tool"_s, u"--dry-run"_s, u"--json"_s});
    QCOMPARE(dryRun.exitCode, 0);
    const QJsonArray items = parsed(dryRun.out).value(u"items"_s).toArray();
    QVERIFY2(std::any_of(items.begin(), items.end(), [](const QJsonValue &item) {
                 return item.toObject().value(u"path"_s).toString() == u"C:\\Program Files\\Acme Tool"_s
                        && item.toObject().value(u"result"_s).toString() == u"would-remove"_s;
             }), qPrintable(dryRun.out));
    QVERIFY(QFileInfo::exists(folder));

    const CliRun refused = runCli(machine, {u"force-remove"_s, u"AcmeTool"_s});
    QCOMPARE(refused.exitCode, 2);
    QVERIFY(QFileInfo::exists(folder));
    QCOMPARE(InventoryScanner().scanRegistry().size(), 1);

    const CliRun removed = runCli(machine, {u"force-remove"_s, u"AcmeTool"_s, u"--yes"_s});
    QVERIFY2(removed.exitCode == 0, qPrintable(removed.out + removed.err));
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE(InventoryScanner().scanRegistry().size(), 0);
    QVERIFY2(canaries.allIntact(), qPrintable(canaries.damaged().join(u", "_s)));
}

void TestCli::restoreEntries()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    QVERIFY(machine.addFile(u"C:/Users/demo/AppData/Roaming/Acme/settings.ini"_s, QByteArray("colour=blue")));
    const QString folder = machine.hostPath(u"C:/Users/demo/AppData/Roaming/Acme"_s);
    {
        RestoreRecorder recorder(u"leftovers"_s, u"Acme"_s);
        QVERIFY(recorder.remove(RestoreItem::Kind::Folder, folder).moved);
    }
    QVERIFY(!QFileInfo::exists(folder));

    const CliRun list = runCli(machine, {u"restore"_s, u"list"_s, u"--json"_s});
    QCOMPARE(list.exitCode, 0);
    const QJsonArray entries = parsed(list.out).value(u"entries"_s).toArray();
    QCOMPARE(entries.size(), 1);
    const QString entry = entries.first().toObject().value(u"entry"_s).toString();
    QCOMPARE(entries.first().toObject().value(u"name"_s).toString(), u"Acme"_s);
    QCOMPARE(entries.first().toObject().value(u"heldItems"_s).toInt(), 1);

    QCOMPARE(runCli(machine, {u"restore"_s, u"No Such Entry"_s, u"--yes"_s}).exitCode, 4);
    const CliRun dryRun = runCli(machine, {u"restore"_s, entry, u"--dry-run"_s});
    QCOMPARE(dryRun.exitCode, 0);
    QVERIFY2(dryRun.out.contains(u"would-restore"_s), qPrintable(dryRun.out));
    QCOMPARE(runCli(machine, {u"restore"_s, entry}).exitCode, 2);
    QVERIFY(!QFileInfo::exists(folder));

    const CliRun restored = runCli(machine, {u"restore"_s, entry, u"--yes"_s});
    QVERIFY2(restored.exitCode == 0, qPrintable(restored.out + restored.err));
    QFile settings(folder + u"/settings.ini"_s);
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QCOMPARE(settings.readAll(), QByteArray("colour=blue"));
    QVERIFY(runCli(machine, {u"restore"_s, u"list"_s}).out.contains(u"empty"_s));
}

NIMBREL_QTEST_MAIN(TestCli)
#include "tst_cli.moc"
