// The inventory's and the runner's text rules, without registry or processes:
// hiding, dates, classification, order, launch records, sizes and commands.

#include "uninstall/AppIcon.h"
#include "uninstall/AppSizeText.h"
#include "uninstall/HiddenNames.h"
#include "uninstall/InventoryRules.h"
#include "uninstall/UninstallCommand.h"
#include "uninstall/UserAssist.h"

#include <QDateTime>
#include <QTest>

#include <cstdint>
#include <vector>

namespace {

const QDate kToday(2025, 6, 15);
const QString kCode = QStringLiteral("{23170F69-40C1-2702-2301-000001000000}");

bool isHidden(const QString &name)
{
    return HiddenNames::matchesPattern(name) || HiddenNames::containsFragment(name);
}

QString daysAgo(int days)
{
    return kToday.addDays(-days).toString(QStringLiteral("yyyy-MM-dd"));
}

std::uint64_t fileTimeOf(const QDateTime &time)
{
    return (static_cast<std::uint64_t>(time.toSecsSinceEpoch()) + 11644473600ULL) * 10000000ULL;
}

void putFileTime(std::vector<std::uint8_t> &record, std::size_t offset, std::uint64_t fileTime)
{
    for (std::size_t i = 0; i < 8; ++i)
        record[offset + i] = static_cast<std::uint8_t>(fileTime >> (8 * i));
}

InstalledApp app(const QString &name, const QString &tag, qint64 size)
{
    InstalledApp result;
    result.name = name;
    result.tag = tag;
    result.size = size;
    return result;
}

} // namespace

class TestUninstallRules : public QObject
{
    Q_OBJECT

private slots:
    void hiddenListsAreComplete();
    void hiddenNames_data();
    void hiddenNames();
    void formatInstallDate_data();
    void formatInstallDate();
    void classification_data();
    void classification();
    void inventoryOrder();
    void rot13RoundTrip();
    void executableKey_data();
    void executableKey();
    void lastRunDate_data();
    void lastRunDate();
    void appSize_data();
    void appSize();
    void parseUninstallString_data();
    void parseUninstallString();
    void commandBuild_data();
    void commandBuild();
    void iconReference_data();
    void iconReference();
};

void TestUninstallRules::hiddenListsAreComplete()
{
    QCOMPARE(HiddenNames::hiddenNamePatterns().size(), 51);
    QCOMPARE(HiddenNames::hiddenNameFragments().size(), 16);
    for (const QRegularExpression &pattern : HiddenNames::hiddenNamePatterns())
        QVERIFY2(pattern.isValid(), qPrintable(pattern.pattern()));
    QCOMPARE(HiddenNames::hiddenNamePatterns().first().pattern(), QStringLiteral("^KB\\d+"));
    QCOMPARE(HiddenNames::hiddenNamePatterns().last().pattern(),
             QStringLiteral("(?i)Python\\s+Launlcher"));
}

void TestUninstallRules::hiddenNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("hidden");

    QTest::newRow("update number") << "KB5034441" << true;
    QTest::newRow("update number, lower case") << "kb5034441" << false;
    QTest::newRow("update number inside the name") << "Fix KB5034441" << false;
    QTest::newRow("visual c++ redistributable")
        << "Microsoft Visual C++ 2015-2022 Redistributable (x64)" << true;
    QTest::newRow("visual c++ without vendor") << "Visual C++ 2008 x86 Runtime" << true;
    QTest::newRow("windows sdk add-on") << "Windows SDK AddOn" << true;
    QTest::newRow("windows software development kit") << "Windows Software Development Kit" << false;
    QTest::newRow("python core interpreter") << "Python 3.12.1 Core Interpreter (64-bit)" << true;
    QTest::newRow("python pip bootstrap") << "Python 3.11.4 pip Bootstrap (64-bit)" << true;
    QTest::newRow("python tcl/tk") << "Python 3.11.4 Tcl/Tk Support (64-bit)" << true;
    QTest::newRow("python standard library") << "Python 3.12.1 Standard Library (64-bit)" << true;
    QTest::newRow("python itself") << "Python 3.12.1 (64-bit)" << false;
    QTest::newRow("python launcher stays") << "Python Launcher" << false;
    QTest::newRow("python launlcher") << "Python Launlcher" << true;
    QTest::newRow("vclibs fragment") << "Microsoft.VCLibs.140.00" << true;
    QTest::newRow("store fragment, any case") << "microsoft.windowsstore_8wekyb3d8bbwe" << true;
    QTest::newRow("directx fragment") << "Microsoft.DirectX.x64" << true;
    QTest::newRow("runtime word") << "Java 8 Update 391 Runtime" << true;
    QTest::newRow("runtimes is another word") << "Runtimes Collection" << false;
    QTest::newRow("desktop runtime") << "Microsoft Windows Desktop Runtime - 8.0.1 (x64)" << true;
    QTest::newRow("dotnet prefix") << ".NET Host FX Resolver" << true;
    QTest::newRow("asp.net") << "ASP.NET Core 8.0 Shared Framework" << true;
    QTest::newRow("webview") << "Microsoft Edge WebView2 Runtime" << true;
    QTest::newRow("edge itself") << "Microsoft Edge" << false;
    QTest::newRow("universal crt") << "Universal CRT Tools x64" << true;
    QTest::newRow("ucrt") << "Windows UCRT Headers" << true;
    QTest::newRow("vs_ prefix") << "vs_CoreEditorFonts" << true;
    QTest::newRow("icecap prefix") << "Icecap_Collection_x64" << true;
    QTest::newRow("click-to-run") << "Office 16 Click-to-Run Extensibility Component" << true;
    QTest::newRow("click to run with spaces") << "Microsoft Office Click to Run" << true;
    QTest::newRow("driver") << "NVIDIA Graphics Driver 551.23" << true;
    QTest::newRow("drivers is another word") << "Drivers Backup Tool" << false;
    QTest::newRow("framework") << "Entity Framework 6 Tools" << true;
    QTest::newRow("security update for") << "Security Update for Microsoft Windows (KB2565063)" << true;
    QTest::newRow("update without for") << "Google Update Helper" << false;
    QTest::newRow("hotfix") << "Hotfix for Microsoft .NET" << true;
    QTest::newRow("service pack") << "Office Service Pack 3" << true;
    QTest::newRow("language pack") << "Microsoft Office Language Pack - Deutsch" << true;
    QTest::newRow("targeting pack") << "Microsoft .NET Targeting Pack" << true;
    QTest::newRow("driver kit") << "Windows Driver Kit" << true;
    QTest::newRow("wdk") << "WDK Test Target Setup" << true;
    QTest::newRow("diagnostics hub") << "DiagnosticsHub_CollectionService" << true;
    QTest::newRow("kits configuration") << "Kits Configuration Installer" << true;
    QTest::newRow("app certification kit") << "Windows App Certification Kit Native Components" << true;
    QTest::newRow("application verifier") << "Application Verifier x64 External Package" << true;
    QTest::newRow("contracts") << "Windows Team Extension SDK Contracts" << true;
    QTest::newRow("winrt intellisense") << "WinRT Intellisense Desktop - en-us" << true;
    QTest::newRow("sdk word") << "Android SDK Tools" << true;
    QTest::newRow("sdk inside a word") << "SDKManager GUI" << false;
    QTest::newRow("ordinary program") << "7-Zip 23.01 (x64)" << false;
    QTest::newRow("ordinary program 2") << "Notepad++ (64-bit x64)" << false;
    QTest::newRow("chinese name") << "微信" << false;
}

void TestUninstallRules::hiddenNames()
{
    QFETCH(QString, name);
    QFETCH(bool, hidden);
    QCOMPARE(isHidden(name), hidden);
}

void TestUninstallRules::formatInstallDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("eight digits") << "20230105" << "2023-01-05";
    QTest::newRow("eight digits with spaces") << "  20240315 " << "2024-03-15";
    QTest::newRow("us style stays") << "1/5/2023" << "1/5/2023";
    QTest::newRow("already iso") << "2024-03-15" << "2024-03-15";
    QTest::newRow("seven digits") << "2024031" << "2024031";
    QTest::newRow("nine digits") << "202403150" << "202403150";
    QTest::newRow("letters") << "2024O315" << "2024O315";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("only spaces") << "    " << "";
    // Not checked as a calendar date: the digits are only regrouped.
    QTest::newRow("impossible date") << "20241399" << "2024-13-99";
}

void TestUninstallRules::formatInstallDate()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(InventoryRules::formatInstallDate(text), expected);
}

void TestUninstallRules::classification_data()
{
    QTest::addColumn<QString>("installDate");
    QTest::addColumn<int>("lastRunDaysAgo"); // -1: no launch record
    QTest::addColumn<QString>("expected");

    QTest::newRow("installed 200, run 100 days ago") << daysAgo(200) << 100 << "old";
    QTest::newRow("installed 200, run 60 days ago") << daysAgo(200) << 60 << "ok";
    QTest::newRow("installed 181, run 91") << daysAgo(181) << 91 << "old";
    QTest::newRow("installed 181, run 90") << daysAgo(181) << 90 << "ok";
    QTest::newRow("installed 180, run 400") << daysAgo(180) << 400 << "ok";
    QTest::newRow("installed 1000, run today") << daysAgo(1000) << 0 << "ok";
    QTest::newRow("record, date not iso") << "1/5/2023" << 400 << "ok";
    QTest::newRow("record, no date") << "" << 400 << "ok";
    QTest::newRow("no record, 300 days") << daysAgo(300) << -1 << "old";
    QTest::newRow("no record, 271 days") << daysAgo(271) << -1 << "old";
    QTest::newRow("no record, 270 days") << daysAgo(270) << -1 << "ok";
    QTest::newRow("no record, 250 days") << daysAgo(250) << -1 << "ok";
    QTest::newRow("no record, date not iso") << "1/5/2023" << -1 << "ok";
    QTest::newRow("no record, impossible date") << "2024-13-99" << -1 << "ok";
    QTest::newRow("no record, future date") << "2030-01-01" << -1 << "ok";
}

void TestUninstallRules::classification()
{
    QFETCH(QString, installDate);
    QFETCH(int, lastRunDaysAgo);
    QFETCH(QString, expected);

    QHash<QString, QDate> lastRun;
    lastRun.insert(QStringLiteral("other.exe"), kToday);
    if (lastRunDaysAgo >= 0)
        lastRun.insert(QStringLiteral("app.exe"), kToday.addDays(-lastRunDaysAgo));

    const auto result = InventoryRules::classifyApp(QStringLiteral("app.exe"), installDate, lastRun, kToday);
    QCOMPARE(result.tag, expected);
    QCOMPARE(result.fromLaunchRecord, expected == QLatin1String("old") && lastRunDaysAgo >= 0);

    // Without a main executable only the age counts, whatever the map holds.
    const auto noExe = InventoryRules::classifyApp(QString(), installDate, lastRun, kToday);
    const QDate installed = QDate::fromString(installDate, QStringLiteral("yyyy-MM-dd"));
    const bool oldByAge = installed.isValid() && installed.daysTo(kToday) > 270;
    QCOMPARE(noExe.tag, oldByAge ? QStringLiteral("old") : QStringLiteral("ok"));
}

void TestUninstallRules::inventoryOrder()
{
    QList<InstalledApp> apps = {app(QStringLiteral("a"), QStringLiteral("ok"), 10),
                                app(QStringLiteral("b"), QStringLiteral("nouninstaller"), 500),
                                app(QStringLiteral("c"), QStringLiteral("old"), 1),
                                app(QStringLiteral("d"), QStringLiteral("ok"), 20),
                                app(QStringLiteral("e"), QStringLiteral("ok"), 10),
                                app(QStringLiteral("f"), QStringLiteral("old"), 7),
                                app(QStringLiteral("g"), QStringLiteral("nouninstaller"), 0),
                                app(QStringLiteral("h"), QStringLiteral("ok"), 10)};
    InventoryRules::sortInventory(apps);
    QStringList order;
    for (const InstalledApp &entry : apps)
        order << entry.name;
    // Unused first, no uninstaller last, largest first, equal sizes in registry order.
    QCOMPARE(order.join(QLatin1Char(',')), QStringLiteral("f,c,d,a,e,h,b,g"));
}

void TestUninstallRules::rot13RoundTrip()
{
    QCOMPARE(UserAssist::rot13(QStringLiteral("P:\\Gbbyf\\Ncc.rkr")), QStringLiteral("C:\\Tools\\App.exe"));
    const QString mixed = QStringLiteral("{6D809377-6AF0-444B-8957-A3773F02200E}\\Zz Aa 09 ü");
    QCOMPARE(UserAssist::rot13(UserAssist::rot13(mixed)), mixed);
    QCOMPARE(UserAssist::rot13(QStringLiteral("AMNZamnz")), QStringLiteral("NZAMnzam"));
}

void TestUninstallRules::executableKey_data()
{
    QTest::addColumn<QString>("decoded");
    QTest::addColumn<QString>("key");

    QTest::newRow("full path") << "C:\\Tools\\App.exe" << "app.exe";
    QTest::newRow("folder guid and arguments")
        << "{6D809377-6AF0-444B-8957-A3773F02200E}\\Tool\\run.exe --flag" << "run.exe";
    QTest::newRow("no folder") << "Setup.EXE" << "setup.exe";
    QTest::newRow("not an executable") << "C:\\Docs\\report.pdf" << "";
    QTest::newRow("shortcut") << "{0139D44E-6AFE-49F2-8690-3DAFCAE6FFB8}\\Notepad.lnk" << "";
    QTest::newRow("session value") << "UEME_CTLSESSION" << "";
    QTest::newRow("packaged app id") << "Microsoft.Windows.Explorer" << "";
    QTest::newRow("argument with a path") << "C:\\Tools\\run.exe C:\\x\\y.ini" << "";
    QTest::newRow("leading space kept") << "C:\\Tools\\ app.exe" << " app.exe";
    QTest::newRow("exe inside the name") << "C:\\Tools\\app.exe.config" << "";
}

void TestUninstallRules::executableKey()
{
    QFETCH(QString, decoded);
    QFETCH(QString, key);
    QCOMPARE(UserAssist::executableKey(decoded), key);
}

void TestUninstallRules::lastRunDate_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("offset");  // where the FILETIME is written, -1: none
    QTest::addColumn<bool>("zeroTime");
    QTest::addColumn<bool>("hasDate");

    QTest::newRow("windows 10 record") << 72 << 60 << false << true;
    QTest::newRow("68 bytes is enough") << 68 << 60 << false << true;
    QTest::newRow("67 bytes is not") << 67 << -1 << false << false;
    QTest::newRow("xp record") << 16 << 8 << false << false;
    QTest::newRow("time at the old offset only") << 72 << 16 << false << false;
    QTest::newRow("never launched") << 72 << 60 << true << false;
}

void TestUninstallRules::lastRunDate()
{
    QFETCH(int, size);
    QFETCH(int, offset);
    QFETCH(bool, zeroTime);
    QFETCH(bool, hasDate);

    const QDateTime launched(QDate(2024, 11, 3), QTime(12, 0));
    std::vector<std::uint8_t> record(static_cast<std::size_t>(size), 0);
    record[4] = 7; // run count
    if (offset >= 0)
        putFileTime(record, static_cast<std::size_t>(offset), zeroTime ? 0 : fileTimeOf(launched));

    const QDate date = UserAssist::lastRunDate(record.data(), record.size());
    QCOMPARE(date.isValid(), hasDate);
    if (hasDate)
        QCOMPARE(date, launched.date());
}

void TestUninstallRules::appSize_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("colour");

    const QString grey = QStringLiteral("#94a3b8");
    const QString amber = QStringLiteral("#f59e0b");
    const QString red = QStringLiteral("#ef4444");
    QTest::newRow("zero") << qint64(0) << "—" << grey;
    QTest::newRow("below one KiB") << qint64(1023) << "0 KB" << grey;
    QTest::newRow("one KiB") << qint64(1024) << "1 KB" << grey;
    QTest::newRow("just below one MiB") << qint64(1048575) << "1023 KB" << grey;
    QTest::newRow("one MiB") << qint64(1048576) << "1 MB" << grey;
    QTest::newRow("100 MiB") << qint64(104857600) << "100 MB" << grey;
    QTest::newRow("100 MiB and a byte") << qint64(104857601) << "100 MB" << amber;
    QTest::newRow("500 MiB") << qint64(524288000) << "500 MB" << amber;
    QTest::newRow("500 MiB and a byte") << qint64(524288001) << "500 MB" << red;
    QTest::newRow("600 MiB") << qint64(629145600) << "600 MB" << red;
    QTest::newRow("one GiB") << qint64(1073741824) << "1.0 GB" << red;
    QTest::newRow("1.5 GiB") << qint64(1610612736) << "1.5 GB" << red;
    QTest::newRow("selection of two") << qint64(104857600 + 1610612736LL) << "1.6 GB" << red;
}

void TestUninstallRules::appSize()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QFETCH(QString, colour);
    QCOMPARE(AppSizeText::formatAppSize(bytes), text);
    QCOMPARE(AppSizeText::sizeColour(bytes), colour);
}

void TestUninstallRules::parseUninstallString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("quoted path and switch")
        << "\"C:\\Program Files\\App\\unins000.exe\" /SILENT" << true
        << "C:\\Program Files\\App\\unins000.exe" << QStringList{"/SILENT"};
    QTest::newRow("quoted path alone") << "\"C:\\App\\u.exe\"" << true << "C:\\App\\u.exe" << QStringList{};
    QTest::newRow("quoted path, spaced arguments")
        << "  \"C:\\App\\u.exe\"   /a    /b  " << true << "C:\\App\\u.exe" << QStringList{"/a", "/b"};
    QTest::newRow("msiexec remove") << "MsiExec.exe /X" + kCode << true << "msiexec.exe"
                                    << QStringList{"/X" + kCode};
    QTest::newRow("msiexec install with qn") << "MsiExec.exe /I" + kCode + " /qn" << true
                                             << "msiexec.exe" << QStringList{"/I" + kCode, "/qn"};
    QTest::newRow("msiexec full path unquoted")
        << "C:\\Windows\\System32\\msiexec.exe /x " + kCode << true << "msiexec.exe"
        << QStringList{"/x", kCode};
    QTest::newRow("quoted msiexec keeps its path")
        << "\"C:\\Windows\\System32\\msiexec.exe\" /x" + kCode << true
        << "C:\\Windows\\System32\\msiexec.exe" << QStringList{"/x" + kCode};
    QTest::newRow("unquoted path with spaces")
        << "C:\\Program Files\\My App\\uninst.exe --remove" << true
        << "C:\\Program Files\\My App\\uninst.exe" << QStringList{"--remove"};
    QTest::newRow("exe in any case") << "C:\\Tools\\App.EXE /u" << true << "C:\\Tools\\App.EXE"
                                     << QStringList{"/u"};
    QTest::newRow("unbalanced quote falls through")
        << "\"C:\\Program Files\\App\\unins.exe /S" << true << "\"C:\\Program Files\\App\\unins.exe"
        << QStringList{"/S"};
    QTest::newRow("unbalanced quote, no exe") << "\"C:\\App\\remove /S" << true << "\"C:\\App\\remove"
                                              << QStringList{"/S"};
    QTest::newRow("no exe, space") << "rundll32 shell32.dll,Control_RunDLL x" << true << "rundll32"
                                   << QStringList{"shell32.dll,Control_RunDLL", "x"};
    QTest::newRow("one word") << "uninstall" << true << "uninstall" << QStringList{};
    QTest::newRow("exe at the start") << ".exe /x" << true << ".exe" << QStringList{"/x"};
    QTest::newRow("quotes inside arguments are kept")
        << "\"C:\\A\\u.exe\" /D=\"C:\\Program Files\\A\"" << true << "C:\\A\\u.exe"
        << QStringList{"/D=\"C:\\Program", "Files\\A\""};
    QTest::newRow("empty") << "" << false << "" << QStringList{};
    QTest::newRow("only spaces") << "     " << false << "" << QStringList{};
    QTest::newRow("empty quotes") << "\"\" /S" << false << "" << QStringList{"/S"};
    QTest::newRow("quotes around spaces") << "\"   \"" << false << "   " << QStringList{};
}

void TestUninstallRules::parseUninstallString()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);

    QString actualProgram;
    QStringList actualArguments;
    QCOMPARE(UninstallCommand::parseUninstallString(text, &actualProgram, &actualArguments), ok);
    QCOMPARE(actualProgram, program);
    QCOMPARE(actualArguments, arguments);
}

void TestUninstallRules::commandBuild_data()
{
    QTest::addColumn<QString>("uninstallString");
    QTest::addColumn<QString>("publisher");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parameters");

    const QString quiet = QStringLiteral(" /quiet /norestart");
    QTest::newRow("msi remove gets quiet") << "MsiExec.exe /X" + kCode << "Igor Pavlov" << "7-Zip"
                                           << "/X" + kCode + quiet;
    QTest::newRow("maintenance run becomes remove") << "MsiExec.exe /I" + kCode << "Acme" << "Tool"
                                                    << "/X" + kCode + quiet;
    QTest::newRow("maintenance run with qn") << "MsiExec.exe /I" + kCode + " /qn" << "Acme" << "Tool"
                                             << "/X" + kCode + " /qn";
    QTest::newRow("lower-case dash i") << "msiexec -i" + kCode.toLower() << "Acme" << "Tool"
                                       << "/X" + kCode.toLower() + quiet;
    QTest::newRow("code after a space") << "MsiExec.exe /i " + kCode << "Acme" << "Tool"
                                        << "/X " + kCode + quiet;
    QTest::newRow("install of a package file stays")
        << "MsiExec.exe /I C:\\Setup\\tool.msi" << "Acme" << "Tool"
        << "/I C:\\Setup\\tool.msi" + quiet;
    QTest::newRow("i without code stays") << "MsiExec.exe /I" << "Acme" << "Tool" << "/I" + quiet;
    QTest::newRow("other switch starting with i stays")
        << "MsiExec.exe /INSTALL" + kCode << "Acme" << "Tool" << "/INSTALL" + kCode + quiet;
    QTest::newRow("adobe publisher") << "MsiExec.exe /I" + kCode << "Adobe Inc." << "Reader"
                                     << "/X" + kCode;
    QTest::newRow("adobe in the name") << "MsiExec.exe /X" + kCode << "Acme" << "Adobe Flash Plugin"
                                       << "/X" + kCode;
    QTest::newRow("autodesk") << "MsiExec.exe /X" + kCode << "Autodesk, Inc." << "DWG TrueView"
                              << "/X" + kCode;
    QTest::newRow("microsoft office") << "MsiExec.exe /X" + kCode << "Microsoft Corporation"
                                      << "Microsoft Office Professional Plus 2016" << "/X" + kCode;
    QTest::newRow("other microsoft product") << "MsiExec.exe /X" + kCode << "Microsoft Corporation"
                                             << "Microsoft Teams" << "/X" + kCode + quiet;
    QTest::newRow("vmware") << "MsiExec.exe /X" + kCode << "VMware, Inc." << "VMware Player"
                            << "/X" + kCode;
    QTest::newRow("oracle") << "MsiExec.exe /X" + kCode << "Oracle Corporation" << "VirtualBox"
                            << "/X" + kCode;
    QTest::newRow("quiet already, upper case") << "MsiExec.exe /X" + kCode + " /QUIET" << "Acme"
                                               << "Tool" << "/X" + kCode + " /QUIET";
    QTest::newRow("passive already") << "MsiExec.exe /X" + kCode + " /passive" << "Acme" << "Tool"
                                     << "/X" + kCode + " /passive";
    QTest::newRow("q alone is no quiet switch") << "MsiExec.exe /X" + kCode + " /q" << "Acme"
                                                << "Tool" << "/X" + kCode + " /q" + quiet;
    QTest::newRow("quoted msiexec path") << "\"C:\\Windows\\System32\\msiexec.exe\" /I" + kCode
                                         << "Acme" << "Tool" << "/X" + kCode + quiet;
    QTest::newRow("setup program with /I stays")
        << "\"C:\\App\\setup.exe\" /I" + kCode << "Acme" << "Tool" << "/I" + kCode;
    QTest::newRow("no arguments") << "\"C:\\App\\unins000.exe\"" << "Acme" << "Tool" << "";
}

void TestUninstallRules::commandBuild()
{
    QFETCH(QString, uninstallString);
    QFETCH(QString, publisher);
    QFETCH(QString, name);
    QFETCH(QString, parameters);

    UninstallCommand::Command command;
    QVERIFY(UninstallCommand::build(uninstallString, publisher, name, &command));
    QCOMPARE(command.parameters(), parameters);
}

void TestUninstallRules::iconReference_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("index");

    QTest::newRow("path only") << "C:\\App\\app.exe" << "C:\\App\\app.exe" << 0;
    QTest::newRow("index") << "C:\\App\\app.exe,2" << "C:\\App\\app.exe" << 2;
    QTest::newRow("resource id") << "%ProgramFiles%\\App\\app.exe,-101" << "%ProgramFiles%\\App\\app.exe" << 101;
    QTest::newRow("quoted with index") << "\"C:\\App\\app.exe\", 3 " << "C:\\App\\app.exe" << 3;
    QTest::newRow("comma in the path") << "C:\\A,B\\app.ico" << "C:\\A,B\\app.ico" << 0;
    QTest::newRow("comma first") << ",5" << ",5" << 0;
    QTest::newRow("empty index") << "C:\\App\\app.exe," << "C:\\App\\app.exe," << 0;
}

void TestUninstallRules::iconReference()
{
    QFETCH(QString, text);
    QFETCH(QString, path);
    QFETCH(int, index);
    const AppIcon::Reference reference = AppIcon::parseReference(text);
    QCOMPARE(reference.path, path);
    QCOMPARE(reference.index, index);
}

QTEST_GUILESS_MAIN(TestUninstallRules)
#include "tst_uninstallrules.moc"
