// The packaged-app inventory: which packages are listed, the names, publishers,
// logos and size texts they get, progress and the list handed to the page.

#include "PackageFixture.h"
#include "TestSuites.h"

#include "platform/emulated/EmulatedMachine.h"
#include "support/MachineFixture.h"
#include "winapps/WinAppRemoval.h"
#include "winapps/WinAppInventory.h"
#include "winapps/WinAppRules.h"
#include "winapps/WinAppScanner.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {

// Calls the inventory directly, with no scanner thread, so a test can read the result as soon as
// the call returns. The reported counts are kept when a list is passed and dropped when it is
// null. The append takes no lock, so with several workers it relies on the inventory calling back
// one at a time.
QList<WinApp> collect(int workers = 1, QList<int> *progress = nullptr)
{
    return WinAppInventory::collect(workers, [progress](int count) {
        if (progress)
            progress->append(count);
    });
}

// The pointer leads into the caller's list, so that list has to stay alive and unchanged while it
// is used; the tests keep it in a const local for this reason. The match is exact and case
// sensitive, and nullptr means the package was not listed.
const WinApp *find(const QList<WinApp> &apps, const QString &packageName)
{
    for (const WinApp &app : apps) {
        if (app.packageName == packageName)
            return &app;
    }
    return nullptr;
}

QStringList strings(std::initializer_list<const char *> items)
{
    QStringList list;
    for (const char *item : items)
        list << QString::fromUtf8(item);
    return list;
}

// Gives the plainest package that the inventory lists: a manifest with the publisher Contoso and
// the fixture's defaults for the rest. An empty displayName puts the package name into the
// manifest. Tests change single fields afterwards, so that only the changed field can explain a
// different outcome.
FixturePackage ordinary(const QString &name, const QString &displayName = QString())
{
    FixturePackage package;
    package.name = name;
    package.manifest = PackageFixture::manifest(displayName.isEmpty() ? name : displayName, QStringLiteral("Contoso"));
    return package;
}

} // namespace

// A typical test builds a machine of its own, describes packages to a PackageFixture, calls
// write() and only then collects. Qt Test runs the private slots and feeds each slot the rows of
// its _data partner. The logo and size slots skip the catalogue and call WinAppRules directly.
class TestWinAppScanner : public QObject
{
    Q_OBJECT

private slots:
    void filters_data();
    void filters();
    void displayNames_data();
    void displayNames();
    void publisherFallsBackToTheRuntime();
    void logoQualifiers_data();
    void logoQualifiers();
    void sizeTexts_data();
    void sizeTexts();
    void folderFactsAndMissingFolder();
    void progressEveryFifthAppThenTheSortedList();
    void parallelWorkGivesTheSameList();
    void runtimeFailureReportsWhatWasFound();
    void demoMachineShowsItsApps();
};

// A row describes one package and whether it may appear. Where a rule goes by name, the row
// carries the harmless Store signature and no flag, so that nothing but the name can drop the
// package.
void TestWinAppScanner::filters_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("signature");
    QTest::addColumn<QString>("users");
    QTest::addColumn<bool>("listed");

    const QString store = QStringLiteral("Store");
    const QString system = QStringLiteral("System");
    const QString demo = QStringLiteral("demo");
    QTest::newRow("store app") << "Contoso.Notes" << "" << store << demo << true;
    QTest::newRow("VCLibs framework") << "Microsoft.VCLibs.140.00" << "framework" << system << demo << false;
    // Without the framework flag and with a Store signature, only the start of the name is left to
    // drop this one.
    QTest::newRow("VCLibs by its prefix alone") << "Microsoft.VCLibs.140.00.UWPDesktop" << "" << store << demo << false;
    QTest::newRow("resource package") << "Contoso.Notes.Language-fr" << "resource" << store << demo << false;
    QTest::newRow("system-signed") << "Microsoft.Windows.Apprep.ChxApp" << "" << system << demo << false;
    // Edge is exempt from the system signature rule, and in the next row from the bundle rule too.
    // The framework flag still wins over the exemption, as the Edge framework row shows.
    QTest::newRow("Edge though system-signed") << "Microsoft.MicrosoftEdge" << "" << system << demo << true;
    QTest::newRow("Edge Stable, a system-signed bundle") << "Microsoft.MicrosoftEdge.Stable" << "bundle" << system << demo << true;
    QTest::newRow("Edge framework") << "Microsoft.MicrosoftEdge.Runtime" << "framework" << system << demo << false;
    QTest::newRow("bundle") << "Contoso.Suite" << "bundle" << store << demo << false;
    // Prefixes are compared without regard to case.
    QTest::newRow("prefix, other case") << "microsoft.windows.SEARCH" << "" << store << demo << false;
    QTest::newRow("prefix WinAppRuntime.") << "WinAppRuntime.Main.1.5" << "" << store << demo << false;
    // The name holds a blocked prefix, but not at its start, so the package stays. The keywords in
    // the rows below differ in this: they match anywhere in the name.
    QTest::newRow("prefix is no keyword") << "Contoso.Microsoft.LockApp" << "" << store << demo << true;
    QTest::newRow("keyword VideoExtension") << "Microsoft.HEVCVideoExtension" << "" << store << demo << false;
    QTest::newRow("keyword mid-name, other case") << "Contoso.inputapp.Helper" << "" << store << demo << false;
    QTest::newRow("keyword MPEG-2") << "Contoso.MPEG-2.Codec" << "" << store << demo << false;
    QTest::newRow("keyword LanguageExperiencePack") << "Microsoft.LanguageExperiencePackde-DE" << "" << store << demo << false;
    // The package belongs to another user only, while the other rows name demo, the user whose
    // apps are listed.
    QTest::newRow("another user's app") << "Contoso.Other" << "" << store << "someone" << false;
}

void TestWinAppScanner::filters()
{
    QFETCH(QString, name);
    QFETCH(QString, flags);
    QFETCH(QString, signature);
    QFETCH(QString, users);
    QFETCH(bool, listed);

    MachineFixture machine;
    QVERIFY(machine.isValid());
    PackageFixture packages(machine);
    FixturePackage package = ordinary(name);
    package.flags = flags;
    package.signature = signature;
    package.users = users;
    QVERIFY(packages.add(package));
    // An ordinary package stands beside the one under test. It has to be found in every row, so a
    // missing candidate means that it was filtered and not that the whole scan came back empty.
    QVERIFY(packages.add(ordinary(QStringLiteral("Contoso.Reference"))));
    QVERIFY(packages.write());

    const QList<WinApp> apps = collect();
    QVERIFY(find(apps, QStringLiteral("Contoso.Reference")));
    QCOMPARE(find(apps, name) != nullptr, listed);
    // The total catches what the lookup by name cannot, such as a package listed twice: two
    // entries when the candidate is listed, the reference alone when it is not.
    QCOMPARE(apps.size(), listed ? 2 : 1);
}

// The rows pin the order of the sources: a plain manifest name, then the runtime's name, then the
// string table, and last the package name. A source that gives nothing, or only another
// ms-resource reference, is passed over. An empty tableReference means that the table gets no
// entry.
void TestWinAppScanner::displayNames_data()
{
    QTest::addColumn<QString>("manifestName");
    QTest::addColumn<QString>("runtimeName");
    QTest::addColumn<QString>("tableReference"); // the part after "@{<full name>?"
    QTest::addColumn<QString>("tableText");
    QTest::addColumn<QString>("expected");

    const QString pkg = QStringLiteral("Contoso.Notes");
    QTest::newRow("manifest name") << "Sticky Notes" << "Runtime" << "" << "" << "Sticky Notes";
    // Both the runtime and the table could answer here, and the texts differ, so the result shows
    // that the runtime is asked first.
    QTest::newRow("runtime name for an ms-resource manifest name")
        << "ms-resource:AppName" << "Runtime Notes" << "ms-resource:AppName" << "Table" << "Runtime Notes";
    QTest::newRow("ms-resource:/// gets the package name")
        << "ms-resource:///Resources/AppName" << "" << "ms-resource://Contoso.Notes/Resources/AppName" << "Notes (rooted)"
        << "Notes (rooted)";
    // A single word after the two slashes is taken as a key and not as a package, so both the
    // package name and the Resources part are put in front of it.
    QTest::newRow("ms-resource://key gets package name and Resources")
        << "ms-resource://AppName" << "" << "ms-resource://Contoso.Notes/Resources/AppName" << "Notes (short)"
        << "Notes (short)";
    // A slash after the first part marks that part as a package name, even a foreign one, and the
    // reference is looked up unchanged.
    QTest::newRow("ms-resource:// with a path stays")
        << "ms-resource://Other.Pkg/Strings/Title" << "" << "ms-resource://Other.Pkg/Strings/Title" << "Other title"
        << "Other title";
    QTest::newRow("ms-resource:key stays")
        << "ms-resource:AppDisplayName" << "" << "ms-resource:AppDisplayName" << "Notes (key)" << "Notes (key)";
    QTest::newRow("runtime name that is a reference is passed over")
        << "ms-resource:AppName" << "ms-resource:AppName" << "ms-resource:AppName" << "From table" << "From table";
    QTest::newRow("failed lookup shows the package name") << "ms-resource:Missing" << "" << "" << "" << pkg;
    // A table text that is itself a reference is not followed a second time; the package name is
    // shown instead.
    QTest::newRow("lookup giving a reference shows the package name")
        << "ms-resource:AppName" << "" << "ms-resource:AppName" << "ms-resource:Nested" << pkg;
    QTest::newRow("empty manifest name, runtime name") << "" << "Runtime only" << "" << "" << "Runtime only";
}

void TestWinAppScanner::displayNames()
{
    QFETCH(QString, manifestName);
    QFETCH(QString, runtimeName);
    QFETCH(QString, tableReference);
    QFETCH(QString, tableText);
    QFETCH(QString, expected);

    MachineFixture machine;
    QVERIFY(machine.isValid());
    PackageFixture packages(machine);
    FixturePackage package = ordinary(QStringLiteral("Contoso.Notes"));
    package.manifest = PackageFixture::manifest(manifestName, QStringLiteral("Contoso"));
    package.runtimeDisplayName = runtimeName;
    QVERIFY(packages.add(package));
    // The table is keyed by the package's full name and the reference together, in the form @{full
    // name?reference}. A row without a reference registers nothing, so a lookup for it has to
    // fail.
    if (!tableReference.isEmpty())
        QVERIFY(packages.addIndirectString(QStringLiteral("@{%1?%2}").arg(package.fullName(), tableReference), tableText));
    QVERIFY(packages.write());

    const QList<WinApp> apps = collect();
    QCOMPARE(apps.size(), 1);
    QCOMPARE(apps[0].displayName, expected);
}

// Three packages take the three routes to a publisher: a plain manifest text wins over the
// runtime, a manifest reference gives way to the runtime, and a package without a folder has only
// the runtime to ask.
void TestWinAppScanner::publisherFallsBackToTheRuntime()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    PackageFixture packages(machine);
    FixturePackage fromManifest = ordinary(QStringLiteral("A.Manifest"));
    fromManifest.runtimePublisher = QStringLiteral("Runtime Publisher");
    FixturePackage referenced = ordinary(QStringLiteral("B.Reference"));
    referenced.manifest = PackageFixture::manifest(QStringLiteral("B"), QStringLiteral("ms-resource:Publisher"));
    referenced.runtimePublisher = QStringLiteral("Runtime Publisher");
    FixturePackage noFolder = ordinary(QStringLiteral("C.NoFolder"));
    noFolder.hasFolder = false;
    // The markup has to come through untouched, since the inventory hands on plain data and
    // neither strips nor escapes it.
    noFolder.runtimePublisher = QStringLiteral("Runtime <b>Publisher</b>");
    for (const FixturePackage &package : {fromManifest, referenced, noFolder})
        QVERIFY(packages.add(package));
    QVERIFY(packages.write());

    const QList<WinApp> apps = collect();
    QCOMPARE(apps.size(), 3);
    QCOMPARE(find(apps, QStringLiteral("A.Manifest"))->publisher, QStringLiteral("Contoso"));
    QCOMPARE(find(apps, QStringLiteral("B.Reference"))->publisher, QStringLiteral("Runtime Publisher"));
    QCOMPARE(find(apps, QStringLiteral("C.NoFolder"))->publisher, QStringLiteral("Runtime <b>Publisher</b>"));
    // With neither a folder nor a runtime name, the package name serves as the display name.
    QCOMPARE(find(apps, QStringLiteral("C.NoFolder"))->displayName, QStringLiteral("C.NoFolder"));
}

// The rows fix the order of the candidates: the named file itself first, then the scale variants,
// with 150 before 200, 200 before 125 and 125 before 400. Within one scale the dot form comes
// before the underscore form.
void TestWinAppScanner::logoQualifiers_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("logo");
    QTest::addColumn<QString>("expected");

    const QString logo = QStringLiteral("Assets\\Square44x44Logo.png");
    QTest::newRow("the file itself") << strings({"Assets/Square44x44Logo.png", "Assets/Square44x44Logo.scale-100.png"})
                                     << logo << "Assets/Square44x44Logo.png";
    QTest::newRow("scale-100 with a dot") << strings({"Assets/Square44x44Logo.scale-100.png"}) << logo
                                          << "Assets/Square44x44Logo.scale-100.png";
    QTest::newRow("scale-100 with an underscore") << strings({"Assets/Square44x44Logo_scale-100.png"}) << logo
                                                  << "Assets/Square44x44Logo_scale-100.png";
    QTest::newRow("dot before underscore") << strings({"Assets/Square44x44Logo_scale-150.png", "Assets/Square44x44Logo.scale-150.png"})
                                           << logo << "Assets/Square44x44Logo.scale-150.png";
    // The scale decides before the joining character does: _scale-150 beats .scale-200, although
    // the dot is preferred within a single scale.
    QTest::newRow("qualifier order before joint")
        << strings({"Assets/Square44x44Logo.scale-200.png", "Assets/Square44x44Logo_scale-150.png"}) << logo
        << "Assets/Square44x44Logo_scale-150.png";
    QTest::newRow("200 before 125") << strings({"Assets/Square44x44Logo.scale-125.png", "Assets/Square44x44Logo.scale-200.png"})
                                    << logo << "Assets/Square44x44Logo.scale-200.png";
    QTest::newRow("125 before 400") << strings({"Assets/Square44x44Logo.scale-400.png", "Assets/Square44x44Logo.scale-125.png"})
                                    << logo << "Assets/Square44x44Logo.scale-125.png";
    QTest::newRow("only 400") << strings({"Assets/Square44x44Logo.scale-400.png"}) << logo
                              << "Assets/Square44x44Logo.scale-400.png";
    // A targetsize variant is no substitute for a scale variant, so the result is empty even
    // though a similar picture lies in the folder.
    QTest::newRow("no such file") << strings({"Assets/Other.png", "Assets/Square44x44Logo.targetsize-16.png"}) << logo << "";
    QTest::newRow("forward slashes") << strings({"Assets/Logo.scale-150.png"}) << "Assets/Logo.png"
                                     << "Assets/Logo.scale-150.png";
    // The test creates outside.png next to the package folder. An empty result therefore comes
    // from refusing the path and not from a missing file.
    QTest::newRow("a path climbing out is not followed") << strings({"Assets/x.png"}) << "..\\outside.png" << "";
}

void TestWinAppScanner::logoQualifiers()
{
    QFETCH(QStringList, files);
    QFETCH(QString, logo);
    QFETCH(QString, expected);

    MachineFixture machine;
    QVERIFY(machine.isValid());
    const QString folder = QStringLiteral("C:/Program Files/WindowsApps/Pkg");
    for (const QString &file : files)
        QVERIFY(machine.addFile(folder + QLatin1Char('/') + file, QByteArray("png")));
    QVERIFY(machine.addFile(QStringLiteral("C:/Program Files/WindowsApps/outside.png"), QByteArray("png")));

    const QString resolved = WinAppRules::resolveLogo(machine.hostPath(folder), logo);
    // Host paths are compared because resolveLogo works on the real folder behind the emulated
    // drive. An empty expectation stands for no logo at all.
    QCOMPARE(resolved, expected.isEmpty() ? QString() : machine.hostPath(folder + QLatin1Char('/') + expected));
}

// The unit is chosen from the byte count before rounding. KB and MB are rounded to whole numbers,
// so 1500 / 1024 = 1.46 gives 1 KB and 1640 / 1024 = 1.60 gives 2 KB, while GB keeps two decimals.
void TestWinAppScanner::sizeTexts_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");

    // Zero gives an empty text and not "0 B", the same as a package whose folder is missing.
    QTest::newRow("nothing") << qint64(0) << "";
    QTest::newRow("1023 bytes") << qint64(1023) << "1023 B";
    QTest::newRow("1024 bytes") << qint64(1024) << "1 KB";
    QTest::newRow("1500 bytes") << qint64(1500) << "1 KB";
    QTest::newRow("1.6 KB rounds up") << qint64(1640) << "2 KB";
    QTest::newRow("one MB") << qint64(1048576) << "1 MB";
    // One byte short of a GB still counts in MB, and 1023.999 rounds up to 1024 MB instead of
    // turning into 1.00 GB.
    QTest::newRow("just under a GB") << qint64(1073741823) << "1024 MB";
    QTest::newRow("1.5 GB") << qint64(1610612736) << "1.50 GB";
}

void TestWinAppScanner::sizeTexts()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(WinAppRules::sizeText(bytes), text);
}

void TestWinAppScanner::folderFactsAndMissingFolder()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    PackageFixture packages(machine);
    FixturePackage big = ordinary(QStringLiteral("Contoso.Big"), QStringLiteral("Big"));
    big.version = QStringLiteral("12.2405.7.0");
    big.manifest = PackageFixture::manifest(QStringLiteral("Big"), QStringLiteral("Contoso"),
                                            QStringLiteral("Assets\\Logo.png"));
    // The size covers the whole folder, so the payload leaves room for the manifest and for the
    // three bytes of the logo file added below. Together they make exactly 1610612736 bytes, which
    // is 1.50 GB. A change to the logo's content has to change the 3 as well.
    big.payloadBytes = 1610612736 - qint64(big.manifest.size()) - 3;
    FixturePackage gone = ordinary(QStringLiteral("Contoso.Gone"));
    gone.hasFolder = false;
    FixturePackage huge = ordinary(QStringLiteral("Contoso.Huge"));
    // The fixture gets no manifest for this package, because the test writes an oversized one by
    // hand further down.
    huge.manifest.clear();
    QVERIFY(packages.add(big));
    QVERIFY(packages.add(gone));
    QVERIFY(packages.add(huge));
    // A manifest of 17 MiB is not read, whatever it starts with.
    QVERIFY(machine.addFile(huge.windowsFolder() + QStringLiteral("/AppxManifest.xml"),
                            PackageFixture::manifest(QStringLiteral("Huge"), QStringLiteral("Contoso"))));
    QFile hugeManifest(machine.hostPath(huge.windowsFolder() + QStringLiteral("/AppxManifest.xml")));
    // Growing the file keeps its valid beginning, which names the app Huge. Seeing the package
    // name as the display name below proves that this beginning was not used, while the 17 MB
    // still count towards the size.
    QVERIFY(hugeManifest.resize(17 * 1024 * 1024));
    QVERIFY(machine.addFile(big.windowsFolder() + QStringLiteral("/Assets/Logo.scale-200.png"), QByteArray("png")));
    QVERIFY(packages.write());

    const QList<WinApp> apps = collect();
    QCOMPARE(apps.size(), 3);
    QCOMPARE(find(apps, QStringLiteral("Contoso.Huge"))->displayName, QStringLiteral("Contoso.Huge"));
    QCOMPARE(find(apps, QStringLiteral("Contoso.Huge"))->sizeText, QStringLiteral("17 MB"));
    const WinApp *bigApp = find(apps, QStringLiteral("Contoso.Big"));
    QVERIFY(bigApp);
    QCOMPARE(bigApp->sizeText, QStringLiteral("1.50 GB"));
    QCOMPARE(bigApp->version, QStringLiteral("12.2405.7.0"));
    QCOMPARE(bigApp->packageFullName, big.fullName());
    // The manifest names Assets\Logo.png, which does not exist, so the path found here has gone
    // through the search for scale variants.
    QCOMPARE(bigApp->logoPath, machine.hostPath(big.windowsFolder() + QStringLiteral("/Assets/Logo.scale-200.png")));
    // Only the form of the date is checked, not which day it names.
    QVERIFY(QDate::fromString(bigApp->installDate, QStringLiteral("yyyy/M/d")).isValid());

    // A package whose folder is gone stays in the list; only the facts taken from the folder are
    // empty.
    const WinApp *goneApp = find(apps, QStringLiteral("Contoso.Gone"));
    QVERIFY(goneApp);
    QVERIFY(goneApp->installDate.isEmpty());
    QVERIFY(goneApp->sizeText.isEmpty());
    QVERIFY(goneApp->logoPath.isEmpty());
}

// Runs the scanner as the thread it is, unlike the tests that call collect(). Twelve apps give
// reports at 5 and 10 and none for the last two; the finished list stands in for a final report.
void TestWinAppScanner::progressEveryFifthAppThenTheSortedList()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    PackageFixture packages(machine);
    const QStringList names = strings({"mango", "Apple", "kiwi", "Banana", "cherry", "Lime",
                                       "date", "Fig", "grape", "Elder", "honeydew", "Jujube"});
    for (const QString &name : names)
        QVERIFY(packages.add(ordinary(QStringLiteral("Fruit.") + name, name)));
    QVERIFY(packages.write());

    auto *scanner = new WinAppScanner(this);
    // All spies are connected before start(), or a quick scan could emit its signals before anyone
    // listens.
    QSignalSpy progress(scanner, &WinAppScanner::scanProgress);
    QSignalSpy done(scanner, &WinAppScanner::scanDone);
    QSignalSpy finished(scanner, &QThread::finished);
    scanner->start();
    // Emitted from a worker thread, possibly before a wait() would start.
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 30000);
    QTRY_COMPARE(done.size(), 1);
    QCOMPARE(progress.size(), 2);
    QCOMPARE(progress[0][0].toInt(), 5);
    QCOMPARE(progress[1][0].toInt(), 10);

    const auto apps = done[0][0].value<QList<WinApp>>();
    QCOMPARE(apps.size(), 12);
    QStringList shown;
    for (const WinApp &app : apps)
        shown << app.displayName;
    QStringList sorted = names;
    // The names mix upper and lower case on purpose. A plain comparison would put every
    // capitalised name before "cherry", while the list has to ignore case.
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) { return a.toLower() < b.toLower(); });
    QCOMPARE(shown, sorted);
    // Deleting a QThread that still runs aborts the program, so this has to come after the
    // finished signal was seen.
    delete scanner;
}

void TestWinAppScanner::parallelWorkGivesTheSameList()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    PackageFixture packages(machine);
    for (int i = 0; i < 23; ++i) {
        // Display names count down while package names count up: N00 is "App 23" and N22 is "App
        // 1". The sorted list therefore differs from the catalogue order, and the differing
        // payloads help to show results that end up with the wrong app.
        FixturePackage package = ordinary(QStringLiteral("Pkg.N%1").arg(i, 2, 10, QLatin1Char('0')),
                                          QStringLiteral("App %1").arg(23 - i));
        package.payloadBytes = 1000 * (i + 1);
        QVERIFY(packages.add(package));
    }
    QVERIFY(packages.write());

    QList<int> sequentialProgress;
    QList<int> parallelProgress;
    const QList<WinApp> sequential = collect(1, &sequentialProgress);
    const QList<WinApp> parallel = collect(6, &parallelProgress);
    // Twenty-three apps give four reports. Their order matters as well: six workers finish in no
    // fixed order, yet the counts have to rise exactly as they do with one.
    QCOMPARE(parallelProgress, (QList<int>{5, 10, 15, 20}));
    QCOMPARE(parallelProgress, sequentialProgress);
    QCOMPARE(parallel.size(), 23);
    for (int i = 0; i < parallel.size(); ++i) {
        QCOMPARE(parallel[i].packageFullName, sequential[i].packageFullName);
        QCOMPARE(parallel[i].sizeText, sequential[i].sizeText);
        QCOMPARE(parallel[i].displayName, sequential[i].displayName);
    }
}

void TestWinAppScanner::runtimeFailureReportsWhatWasFound()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    QVERIFY(machine.addFile(QStringLiteral("C:/placeholder.txt"), QByteArray("x")));
    QDir().mkpath(machine.root() + QStringLiteral("/appx"));
    QFile catalogue(machine.root() + QStringLiteral("/appx/packages.txt"));
    QVERIFY(catalogue.open(QIODevice::WriteOnly));
    // A property outside any package block makes the catalogue unreadable, which is how this test
    // brings about the failed start of the runtime.
    catalogue.write("Name=not inside a package block\n");
    catalogue.close();

    // The warning is expected, and Qt Test also fails the test if it never appears. It has to be
    // announced before collect() emits it.
    QTest::ignoreMessage(QtWarningMsg, "WinAppScanner: WinRT init failed");
    QVERIFY(collect().isEmpty());
}

// The demo catalogue: about 25 apps with names, logos and sizes, nothing the
// filters drop, and the two removals that do not go through.
void TestWinAppScanner::demoMachineShowsItsApps()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    std::wstring error;
    const std::string root = QFile::encodeName(machine.root()).toStdString();
    // Attaching needs a finished machine, so a failed build skips it. Both steps write to the same
    // error text, which becomes the failure message.
    QVERIFY2(platform::emulated::buildDemoMachine(root, platform::emulated::demoDescriptionDirectory(), &error)
                 && platform::emulated::attachMachine(root, &error),
             qPrintable(QString::fromStdWString(error)));

    const QList<WinApp> apps = collect(4);
    QVERIFY2(apps.size() >= 20 && apps.size() <= 30, qPrintable(QString::number(apps.size())));
    int withLogo = 0;
    int withSize = 0;
    for (const WinApp &app : apps) {
        QVERIFY2(!WinAppRules::isResourceReference(app.displayName), qPrintable(app.displayName));
        QVERIFY2(!app.packageName.startsWith(QLatin1String("Microsoft.VCLibs"))
                     && !app.packageName.contains(QLatin1String("Extension")),
                 qPrintable(app.packageName));
        withLogo += app.logoPath.isEmpty() ? 0 : 1;
        withSize += app.sizeText.isEmpty() ? 0 : 1;
    }
    // Up to five demo apps may go without a logo, but each one needs a size.
    QVERIFY(withLogo >= apps.size() - 5);
    QCOMPARE(withSize, apps.size());
    QCOMPARE(find(apps, QStringLiteral("Microsoft.WindowsNotepad"))->displayName, QStringLiteral("Notepad"));
    QCOMPARE(find(apps, QStringLiteral("Microsoft.Paint"))->displayName, QStringLiteral("Paint"));
    QVERIFY(find(apps, QStringLiteral("Microsoft.MicrosoftEdge.Stable")));
    QCOMPARE(find(apps, QStringLiteral("Microsoft.GamingApp"))->sizeText, QStringLiteral("1.28 GB"));

    // The results are read by position, so they have to come back in the order in which the three
    // apps are passed. The first two fail in different ways and the third succeeds, which also
    // shows that a failure does not stop the run.
    const QList<RemoveResult> results = WinAppRemoval::run(
        {*find(apps, QStringLiteral("Microsoft.WindowsStore")), *find(apps, QStringLiteral("Microsoft.Windows.Photos")),
         *find(apps, QStringLiteral("Microsoft.BingWeather"))},
        {});
    QCOMPARE(results.size(), 3);
    QVERIFY(!results[0].success);
    QVERIFY(results[0].message.startsWith(QStringLiteral("Remove-AppxPackage : Deployment failed")));
    // The text shown to the user is cut to 200 characters.
    QCOMPARE(results[0].message.size(), 200);
    QVERIFY(!results[1].success);
    QVERIFY(results[1].message.startsWith(QStringLiteral("系统保护应用")));
    QVERIFY(results[2].success);
}

// Returns the result of qExec, which is zero only when no test failed.
int runWinAppScannerTests(int argc, char **argv)
{
    TestWinAppScanner suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "TestWinAppScanner.moc"
