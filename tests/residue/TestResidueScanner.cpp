// The residue scanner on throw-away machines: what each search offers and how,
// what it never offers (shared vendor folders, protected install locations,
// anything reached through a link), its progress and stop, and what cleaning
// removes, keeps and counts.

#include "ResidueSignalLog.h"
#include "TestSuites.h"

#include "core/WinPath.h"
#include "core/ProtectedLocations.h"
#include "residue/ResidueCleaner.h"
#include "residue/ResidueScanner.h"
#include "residue/ResidueSearch.h"
#include "support/CanaryFiles.h"
#include "support/FileChecks.h"
#include "support/LockedFile.h"
#include "support/MachineFixture.h"
#include "support/RestoreAreaTurnedOff.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>

#include <atomic>
#include <functional>

// Builds a small Windows-like folder tree, lets the scanner search it and compares what it offers
// as lines of text, then cleans some of it and checks the disk again. Searches and cleans run on
// the global thread pool, so the helpers start one, wait for its closing signal and hand back a
// plain result. Tests of stopping, protection and partial removal mostly hand their own items
// straight to ResidueCleaner, whose stop question and progress callback they control. The fixture
// has to exist before a search or a cleaner is set up, and must outlive tasks that still work in
// its folders.
Q_DECLARE_METATYPE(UninstalledApp)

using namespace FileChecks;

namespace {

// Windows paths as the tests write them. The files really lie wherever the fixture's hostPath()
// puts them, so a direct look at the disk has to go through that function first.
const QString kRoaming = QStringLiteral("C:/Users/demo/AppData/Roaming");
const QString kLocal = QStringLiteral("C:/Users/demo/AppData/Local");
// Sizes are qint64 so that products such as 20 * kMiB have the type of the byte counts they are
// compared with. QCOMPARE wants both sides to be of one type, which is also why a plain zero is
// written as qint64(0) further down.
const qint64 kKiB = 1024;
const qint64 kMiB = 1024 * 1024;

using Build = std::function<void(MachineFixture &)>;

// Files written long ago, so that no folder looks in use unless a row says so.
bool addOldFile(MachineFixture &machine, const QString &windowsPath, qint64 size)
{
    // The file must exist before its date can be set back, and && keeps that order. The 90 days
    // lie on the idle side of the scanner's age check, while the 7 days used by some rows lie on
    // the recent side.
    return machine.addFile(windowsPath, size)
           && machine.setModified(windowsPath, QDateTime::currentDateTime().addDays(-90));
}

// "<category>|<Windows path with forward slashes>|<owner>|Safe or Confirm|on or off"
QString describe(const ResidueItem &item)
{
    // The path is turned back from its place on the host into its Windows form, so the expected
    // lines do not depend on where the fixture keeps its files.
    QString path = WinPath::toWindows(item.path);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The number is filled in first and the four texts together in one pass. A percent sign inside
    // a path or owner is therefore not taken for a further placeholder.
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(int(item.category))
        .arg(path, item.owner, item.safe ? QStringLiteral("Safe") : QStringLiteral("Confirm"),
             item.selected ? QStringLiteral("on") : QStringLiteral("off"));
}

// Keeps the order of the items, so a comparison with an expected list checks the sorting as well
// as the content.
QStringList describeAll(const QList<ResidueItem> &items)
{
    QStringList lines;
    for (const ResidueItem &item : items)
        lines.append(describe(item));
    return lines;
}

// Stands for one entry of the uninstall history. Without a third argument the install location is
// empty, and the search has only the name and publisher to go by.
UninstalledApp program(const QString &name, const QString &publisher, const QString &installLocation = {})
{
    UninstalledApp app;
    app.name = name;
    app.publisher = publisher;
    app.installLocation = installLocation;
    return app;
}

// Runs one search to its end; the scanner keeps the result.
bool searchAll(ResidueScanner &scanner, const QStringList &names = {}, const QStringList &publishers = {})
{
    // The log is connected before the search starts, so no signal can slip past it. It may go away
    // on return, because the items are read from the scanner afterwards.
    ResidueSignalLog log(&scanner);
    scanner.setInstalledApps(names, publishers);
    scanner.scan();
    return log.waitForScan();
}

// Unlike searchAll() this passes no lists of installed programs: the search looks for what belongs
// to the given programs, not for folders that belong to nobody.
bool searchPrograms(ResidueScanner &scanner, const QList<UninstalledApp> &apps)
{
    ResidueSignalLog log(&scanner);
    scanner.scanForApps(apps);
    return log.waitForScan();
}

// Cleans the given items to the end; -1 when the clean did not finish.
qint64 cleanItems(ResidueScanner &scanner, const QList<int> &indices)
{
    ResidueSignalLog log(&scanner);
    scanner.clean(indices);
    // Zero is a proper result, for example when nothing offered could be removed, so a clean that
    // did not finish needs a value that no byte count can have.
    return log.waitForClean() ? log.lastFreed : -1;
}

// The indices are positions in the scanner's present result. Take them after the search whose
// items are to be cleaned, since another search replaces that list.
QList<int> allIndices(const ResidueScanner &scanner)
{
    QList<int> indices;
    for (int i = 0; i < scanner.count(); ++i)
        indices.append(i);
    return indices;
}

// An item of the given category at a Windows path of the machine.
ResidueItem itemAt(const MachineFixture &machine, ResidueCategory category, const QString &windowsPath,
                   const QString &owner)
{
    // Size, safe and selected are left as they are by default. Tests that use such items for
    // cache, log or temporary folders and still expect freed bytes thereby show that the cleaner
    // counts what it removes itself.
    ResidueItem item;
    item.category = category;
    item.path = machine.hostPath(windowsPath);
    item.owner = owner;
    return item;
}

// "cleaned <n>" and one "<Windows path> left alone|stayed <entries left>" per failure.
QStringList describeReport(const ResidueCleaner::Report &report)
{
    // The first line is present even when nothing failed, so an untroubled clean of two items
    // reads just "cleaned 2". Failures follow in the order of the report.
    QStringList lines{QStringLiteral("cleaned %1").arg(report.cleaned)};
    for (const ResidueCleaner::Failure &failure : report.failures) {
        lines.append(QStringLiteral("%1 %2 %3")
                         .arg(failure.path,
                              failure.kind == ResidueCleaner::Failure::LeftAlone ? QStringLiteral("left alone")
                                                                                 : QStringLiteral("stayed"))
                         .arg(failure.entriesLeft));
    }
    return lines;
}

} // namespace

// Qt Test finds the tests by their private slots and runs them in the order declared here. A slot
// whose name ends in _data fills the table for the slot of the same name without that ending, so
// the two have to be renamed together.
class TestResidueScanner : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void globalSearchOffers_data();
    void globalSearchOffers();
    void ownFoldersAreNeverOffered();
    void globalSearchSortsAndTotals();
    void largeFoldersAreMeasuredByTheirFirstFiles();
    void perProgramSearchOffers_data();
    void perProgramSearchOffers();
    void sharedVendorFolderSurvivesEverything();
    void protectedInstallLocationsSurviveEverything_data();
    void protectedInstallLocationsSurviveEverything();
    void progressOfThreePrograms();
    void stopDuringSearch_data();
    void stopDuringSearch();
    void aNewSearchStopsTheRunningOne();
    void cleanRemovesOrphanNotWhatLinksReach();
    void cleanEmptiesCacheAndTempAndKeepsThem();
    void failedRemovalIsNotFreed();
    void whatStaysInACacheOrTempFolderIsReported_data();
    void whatStaysInACacheOrTempFolderIsReported();
    void protectedItemsAreLeftAlone_data();
    void protectedItemsAreLeftAlone();
    void itemsSwappedForLinksAfterTheSearch();
    void cleanPassesOverBadIndices();
    void stopKeepsEveryItemNotStarted();
    void stopWhileACacheFolderIsEmptiedKeepsTheRest();
    void tasksOutliveTheScanner();
};

// Qt Test calls this after each data row too, not just once per function. Tests that look at the
// disk or at late signals while their fixture still exists have to wait for the pool themselves,
// because the fixture is gone by the time this runs.
void TestResidueScanner::cleanup()
{
    // No task of one test may run into the next one's machine.
    QThreadPool::globalInstance()->waitForDone();
}

void TestResidueScanner::globalSearchOffers_data()
{
    // The row carries a function instead of a finished tree, because the fixture exists only once
    // the test body runs, and each row needs a fresh one.
    QTest::addColumn<Build>("build");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("publishers");
    QTest::addColumn<QStringList>("expected");

    const QStringList none;
    QTest::newRow("bare machine") << Build([](MachineFixture &) {}) << none << none << QStringList{};
    // Three sizes around two limits: one between 400 and 600 KiB for being offered and one between
    // 600 KiB and 6 MiB for being ticked. Big comes first in the expected lines though it was made
    // last, since larger items lead.
    QTest::newRow("orphans: 400 KiB no, 600 KiB unticked, 6 MiB ticked")
        << Build([](MachineFixture &m) {
               addOldFile(m, kRoaming + QStringLiteral("/Tiny/a.dat"), 400 * kKiB);
               addOldFile(m, kRoaming + QStringLiteral("/Small/a.dat"), 600 * kKiB);
               addOldFile(m, kLocal + QStringLiteral("/Big/a.dat"), 6 * kMiB);
           })
        << none << none
        << QStringList{QStringLiteral("0|C:/Users/demo/AppData/Local/Big|Big|Safe|on"),
                       QStringLiteral("0|C:/Users/demo/AppData/Roaming/Small|Small|Safe|off")};
    // The recent file is 10 bytes and one folder down, so size plays no part and the age check has
    // to descend. At 6 MiB the folder would otherwise be ticked, as Big is in the row above.
    QTest::newRow("orphan written last week is for confirmation")
        << Build([](MachineFixture &m) {
               addOldFile(m, kRoaming + QStringLiteral("/Portable/old.dat"), 6 * kMiB);
               m.addFile(kRoaming + QStringLiteral("/Portable/sub/today.dat"), 10);
               m.setModified(kRoaming + QStringLiteral("/Portable/sub/today.dat"),
                             QDateTime::currentDateTime().addDays(-7));
           })
        << none << none
        << QStringList{QStringLiteral("0|C:/Users/demo/AppData/Roaming/Portable|Portable|Confirm|off")};
    QTest::newRow("orphan with a file of last week at its top, or too many files to look at, is for confirmation")
        << Build([](MachineFixture &m) {
               addOldFile(m, kRoaming + QStringLiteral("/Recent/old.dat"), 6 * kMiB);
               m.addFile(kRoaming + QStringLiteral("/Recent/settings.ini"), 10);
               m.setModified(kRoaming + QStringLiteral("/Recent/settings.ini"), QDateTime::currentDateTime().addDays(-7));
               // Exactly as many files as the limit, spread over ten subfolders by i % 10. They
               // are all 90 days old, so only their number can turn the offer into one for
               // confirmation: reaching the limit is enough, without going past it.
               for (int i = 0; i < ResidueSearch::kFileLimit; ++i)
                   addOldFile(m, kLocal + QStringLiteral("/Huge/part%1/f%2.bin").arg(i % 10).arg(i), 200);
           })
        << none << none
        << QStringList{QStringLiteral("0|C:/Users/demo/AppData/Roaming/Recent|Recent|Confirm|off"),
                       QStringLiteral("0|C:/Users/demo/AppData/Local/Huge|Huge|Confirm|off")};
    // Visualizer is held back by the first word of "Visual Studio Code" and AdobeSync by that of
    // "Adobe Inc.", since both folder names begin with it. Code is offered although it is the last
    // word of an installed name, so a match there does not make a folder known. The others match
    // nothing in the two lists and are held back on their own account, packages in lower case
    // included.
    QTest::newRow("folders of installed programs, shared vendors and Windows are known")
        << Build([](MachineFixture &m) {
               addOldFile(m, kRoaming + QStringLiteral("/Visualizer/a.dat"), 6 * kMiB);
               addOldFile(m, kRoaming + QStringLiteral("/AdobeSync/a.dat"), 6 * kMiB);
               addOldFile(m, kLocal + QStringLiteral("/NVIDIA Corporation/a.dat"), 6 * kMiB);
               addOldFile(m, kLocal + QStringLiteral("/packages/a.dat"), 6 * kMiB);
               addOldFile(m, kLocal + QStringLiteral("/Code/a.dat"), 6 * kMiB);
               addOldFile(m, kLocal + QStringLiteral("/Programs/Tool/tool.exe"), 6 * kMiB);
               addOldFile(m, kLocal + QStringLiteral("/VirtualStore/Program Files/a.ini"), 6 * kMiB);
           })
        << QStringList{QStringLiteral("Visual Studio Code")} << QStringList{QStringLiteral("Adobe Inc.")}
        << QStringList{QStringLiteral("0|C:/Users/demo/AppData/Local/Code|Code|Safe|on")};
    // The installed names share no word with HP or LG Electronics, so only the publishers can
    // account for those two folders, even for a name of two letters. Gone is the counter-check: it
    // shows that a 6 MiB folder in the same tree is still found, so the silence about the others
    // means something.
    QTest::newRow("Windows' own folders and the folders of installed programs' publishers are known")
        << Build([](MachineFixture &m) {
               addOldFile(m, kLocal + QStringLiteral("/Apps/2.0/Data/app.dll"), 6 * kMiB);
               addOldFile(m, kLocal + QStringLiteral("/Deployment/b/manifest.bin"), 6 * kMiB);
               addOldFile(m, kLocal + QStringLiteral("/D3DSCache/0a1b/shader.idx"), 6 * kMiB);
               addOldFile(m, kLocal + QStringLiteral("/IsolatedStorage/x/store.dat"), 6 * kMiB);
               addOldFile(m, kLocal + QStringLiteral("/ElevatedDiagnostics/run/result.xml"), 6 * kMiB);
               addOldFile(m, kLocal + QStringLiteral("/Diagnostics/run/result.xml"), 6 * kMiB);
               addOldFile(m, kLocal + QStringLiteral("/PeerDistRepub/cache.dat"), 6 * kMiB);
               addOldFile(m, kLocal + QStringLiteral("/DXCache/a.bin"), 6 * kMiB);
               addOldFile(m, kLocal + QStringLiteral("/CrashDumps/tool.exe.dmp"), 6 * kMiB);
               addOldFile(m, kLocal + QStringLiteral("/Publishers/8wekyb3d8bbwe/a.dat"), 6 * kMiB);
               addOldFile(m, kRoaming + QStringLiteral("/IsolatedStorage/x/store.dat"), 6 * kMiB);
               addOldFile(m, kLocal + QStringLiteral("/HP/driver.dat"), 6 * kMiB);
               addOldFile(m, kRoaming + QStringLiteral("/LG Electronics/monitor.dat"), 6 * kMiB);
               addOldFile(m, kLocal + QStringLiteral("/Gone/a.dat"), 6 * kMiB);
           })
        << QStringList{QStringLiteral("Smart Print"), QStringLiteral("OnScreen Control")}
        << QStringList{QStringLiteral("HP Inc."), QStringLiteral("LG Electronics Inc.")}
        << QStringList{QStringLiteral("0|C:/Users/demo/AppData/Local/Gone|Gone|Safe|on")};
    // Acme and Zeta count as installed, so their folders are no orphans and only what lies inside
    // can be offered. 20 MiB of logs are ticked and 2 MiB of cache are not, 512 KiB of crash
    // reports are too little, and Settings is no cache at any size. Mozilla below Roaming stays
    // out at both depths, although its log folders are as large as Zeta's.
    QTest::newRow("cache, log and crash folders in vendor folders")
        << Build([](MachineFixture &m) {
               addOldFile(m, kLocal + QStringLiteral("/Acme/Cache/a.dat"), 2 * kMiB);
               addOldFile(m, kLocal + QStringLiteral("/Acme/Settings/a.dat"), 20 * kMiB);
               addOldFile(m, kLocal + QStringLiteral("/Zeta/logs/a.log"), 20 * kMiB);
               addOldFile(m, kLocal + QStringLiteral("/Zeta/Crashpad/a.dmp"), 512 * kKiB);
               addOldFile(m, kRoaming + QStringLiteral("/Mozilla/Firefox/logs/a.log"), 20 * kMiB);
               addOldFile(m, kRoaming + QStringLiteral("/Mozilla/logs/a.log"), 20 * kMiB);
           })
        << QStringList{QStringLiteral("Acme"), QStringLiteral("Zeta")} << none
        << QStringList{QStringLiteral("2|C:/Users/demo/AppData/Local/Zeta/logs|Zeta|Safe|on"),
                       QStringLiteral("1|C:/Users/demo/AppData/Local/Acme/Cache|Acme|Safe|off")};
    // The limit for offering lies between 9 and 12 MiB. Temp in the user's profile also shows that
    // it is not taken for an orphan, because 9 MiB would be ample for a ticked one. The 12 MiB
    // stay unticked, whereas a cache folder of that size is ticked in
    // globalSearchSortsAndTotals().
    QTest::newRow("temporary folders: 9 MiB no, 12 MiB unticked")
        << Build([](MachineFixture &m) {
               addOldFile(m, kLocal + QStringLiteral("/Temp/a.tmp"), 9 * kMiB);
               addOldFile(m, QStringLiteral("C:/Windows/Temp/a.tmp"), 12 * kMiB);
           })
        << none << none
        << QStringList{QStringLiteral("4|C:/Windows/Temp|System Temp|Safe|off")};
    // The three folders that are held back are six times the size of OldTool and would have been
    // ticked, so their absence cannot come from a size limit.
    QTest::newRow("ProgramData skips tool and system state")
        << Build([](MachineFixture &m) {
               addOldFile(m, QStringLiteral("C:/ProgramData/Package Cache/a.msi"), 6 * kMiB);
               addOldFile(m, QStringLiteral("C:/ProgramData/ssh/a.key"), 6 * kMiB);
               addOldFile(m, QStringLiteral("C:/ProgramData/chocolatey/a.nupkg"), 6 * kMiB);
               addOldFile(m, QStringLiteral("C:/ProgramData/OldTool/a.dat"), 1 * kMiB);
           })
        << none << none << QStringList{QStringLiteral("0|C:/ProgramData/OldTool|OldTool|Safe|off")};
    QTest::newRow("nothing is discovered through a link")
        << Build([](MachineFixture &m) {
               addOldFile(m, QStringLiteral("C:/Users/demo/Documents/Work/Cache/a.dat"), 20 * kMiB);
               addOldFile(m, QStringLiteral("C:/Users/demo/Documents/Work/big.dat"), 20 * kMiB);
               // The first argument is what the link points at, the second is where the link is
               // made. The target holds a Cache folder and a large file, each big enough to be
               // offered if the search followed the link as a vendor folder or as an orphan.
               makeLink(m.hostPath(QStringLiteral("C:/Users/demo/Documents/Work")),
                        m.hostPath(kLocal + QStringLiteral("/LinkedVendor")));
               makeLink(m.hostPath(QStringLiteral("C:/Users/demo/Documents/Work")),
                        m.hostPath(kRoaming + QStringLiteral("/LinkedOrphan")));
           })
        << none << none << QStringList{};
}

void TestResidueScanner::globalSearchOffers()
{
    QFETCH(Build, build);
    QFETCH(QStringList, installed);
    QFETCH(QStringList, publishers);
    QFETCH(QStringList, expected);
    MachineFixture machine;
    QVERIFY(machine.isValid());
    // The tree has to be complete before the search starts, since the search runs on another
    // thread and would otherwise see it half built.
    build(machine);

    ResidueScanner scanner;
    QVERIFY(searchAll(scanner, installed, publishers));
    // Compared as a whole list: an item too many, one missing or two in the wrong order all fail
    // the row.
    QCOMPARE(describeAll(scanner.items()), expected);
}

// This program keeps its settings and uninstall history in a folder named
// after its organisation, and has no uninstall entry of its own: that folder
// is never offered, in any letter case, and cleaning everything leaves it.
void TestResidueScanner::ownFoldersAreNeverOffered()
{
    const QString previous = QCoreApplication::organizationName();
    // The organisation name belongs to the whole process. The guard puts it back even when a
    // failed QVERIFY leaves the function early, so later tests do not run under the borrowed name.
    const auto restoreName = qScopeGuard([&previous] { QCoreApplication::setOrganizationName(previous); });
    QCoreApplication::setOrganizationName(QStringLiteral("Corvantis"));
    MachineFixture machine;
    QVERIFY(machine.isValid());
    QVERIFY(addOldFile(machine, kRoaming + QStringLiteral("/Corvantis/Nimbrel/history.json"), 6 * kMiB));
    QVERIFY(addOldFile(machine, kLocal + QStringLiteral("/CORVANTIS/Nimbrel/state.dat"), 6 * kMiB));
    QVERIFY(addOldFile(machine, kLocal + QStringLiteral("/Gone/a.dat"), 6 * kMiB));

    ResidueScanner scanner;
    QVERIFY(searchAll(scanner));
    // Gone has the same size and age as the two folders that are held back, so only the
    // organisation name can make the difference.
    QCOMPARE(describeAll(scanner.items()), QStringList{QStringLiteral("0|C:/Users/demo/AppData/Local/Gone|Gone|Safe|on")});
    QCOMPARE(cleanItems(scanner, allIndices(scanner)), 6 * kMiB);
    QVERIFY(QFileInfo::exists(machine.hostPath(kRoaming + QStringLiteral("/Corvantis/Nimbrel/history.json"))));
    QVERIFY(QFileInfo::exists(machine.hostPath(kLocal + QStringLiteral("/CORVANTIS/Nimbrel/state.dat"))));
}

// A folder and a cache folder inside it both stay and both count.
void TestResidueScanner::globalSearchSortsAndTotals()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    QVERIFY(addOldFile(machine, kLocal + QStringLiteral("/Orbit/Cache/a.dat"), 12 * kMiB));
    QVERIFY(addOldFile(machine, kLocal + QStringLiteral("/Orbit/b.dat"), 1 * kMiB));
    QVERIFY(addOldFile(machine, kRoaming + QStringLiteral("/Quill/a.dat"), 30 * kMiB));

    ResidueScanner scanner;
    // Written out instead of calling searchAll(), because the log has to live on: the total and
    // the percentages are read from it below.
    ResidueSignalLog log(&scanner);
    scanner.scan();
    QVERIFY(log.waitForScan());
    QCOMPARE(describeAll(scanner.items()),
             (QStringList{QStringLiteral("0|C:/Users/demo/AppData/Roaming/Quill|Quill|Safe|on"),
                          QStringLiteral("0|C:/Users/demo/AppData/Local/Orbit|Orbit|Safe|on"),
                          QStringLiteral("1|C:/Users/demo/AppData/Local/Orbit/Cache|Orbit|Safe|on")}));
    // That is 55 MiB, although only 43 MiB lie on the disk: the 12 MiB of Orbit/Cache count once
    // within Orbit (12 + 1 = 13) and once for themselves. The total is a sum over the items, not
    // over distinct files.
    QCOMPARE(log.lastTotal, 30 * kMiB + 13 * kMiB + 12 * kMiB);
    // The whole list is compared, so adding, dropping or reweighting a phase of the global search
    // has to be matched here. It must end at 100.
    QCOMPARE(log.scanPercents, (QList<int>{5, 20, 40, 55, 70, 88, 100}));
}

// Six subfolders of 1000 files each: counting stops once 5000 files are in,
// and a folder too large to be looked at completely is not vouched for as idle.
void TestResidueScanner::largeFoldersAreMeasuredByTheirFirstFiles()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    for (int sub = 0; sub < 6; ++sub) {
        for (int f = 0; f < 1000; ++f)
            QVERIFY(addOldFile(machine, kRoaming + QStringLiteral("/Hoard/s%1/f%2.dat").arg(sub).arg(f), 200));
    }
    ResidueScanner scanner;
    QVERIFY(searchAll(scanner));
    QCOMPARE(describeAll(scanner.items()), QStringList{QStringLiteral("0|C:/Users/demo/AppData/Roaming/Hoard|Hoard|Confirm|off")});
    // 5000 files of 200 bytes make 1,000,000 bytes, not the 1,200,000 that are there. The size of
    // such an item is a lower bound.
    QCOMPARE(scanner.item(0).size, qint64(5 * 1000 * 200));
}

void TestResidueScanner::perProgramSearchOffers_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<UninstalledApp>("app");
    QTest::addColumn<QStringList>("expected");

    // The name is tried as written and without its space, which finds MyApp. The files are not
    // dated back and two folders are still ticked, so recent use does not count against a folder
    // in this search. The install folder is the largest item and comes first, but stays unticked.
    // The empty My App folder in Local is left out, and so is Acme in ProgramData, where nothing
    // bears the program's name.
    QTest::newRow("My App by Acme Corp, with its install folder")
        << Build([](MachineFixture &m) {
               m.addFile(kRoaming + QStringLiteral("/My App/settings.ini"), 3 * kMiB);
               m.addFile(kLocal + QStringLiteral("/MyApp/cache.bin"), 2 * kMiB);
               m.addFile(QStringLiteral("C:/ProgramData/Acme/shared.dat"), 1 * kMiB);
               m.addFile(QStringLiteral("C:/Program Files/My App/left.dll"), 4 * kMiB);
               m.addDir(kLocal + QStringLiteral("/My App"));
           })
        << program(QStringLiteral("My App"), QStringLiteral("Acme Corp"), QStringLiteral("C:\\Program Files\\My App"))
        << QStringList{QStringLiteral("0|C:/Program Files/My App|My App (Install Dir)|Confirm|off"),
                       QStringLiteral("0|C:/Users/demo/AppData/Roaming/My App|My App|Safe|on"),
                       QStringLiteral("0|C:/Users/demo/AppData/Local/MyApp|My App|Safe|on")};
    // In Roaming the vendor folder also holds another product and a shared file, so just the
    // program's own subfolder is offered. In Local both entries are called Editor, which is the
    // program's name without its vendor, so the folder goes as a whole, but for confirmation.
    // Suite in ProgramData is not the program's and keeps that vendor folder out entirely.
    QTest::newRow("a vendor folder is offered whole only when all of it is the program's")
        << Build([](MachineFixture &m) {
               m.addFile(kRoaming + QStringLiteral("/Acme/Acme Editor/recent.dat"), 2 * kMiB);
               m.addFile(kRoaming + QStringLiteral("/Acme/Other Product/licence.key"), 1 * kMiB);
               m.addFile(kRoaming + QStringLiteral("/Acme/shared.ini"), 1 * kKiB);
               m.addFile(kLocal + QStringLiteral("/Acme/Editor/cache.bin"), 1 * kMiB);
               m.addFile(kLocal + QStringLiteral("/Acme/Editor.ini"), 1 * kKiB);
               m.addFile(QStringLiteral("C:/ProgramData/Acme/Suite/shared.dat"), 1 * kMiB);
           })
        << program(QStringLiteral("Acme Editor"), QStringLiteral("Acme"))
        << QStringList{QStringLiteral("0|C:/Users/demo/AppData/Roaming/Acme/Acme Editor|Acme Editor|Safe|on"),
                       QStringLiteral("0|C:/Users/demo/AppData/Local/Acme|Acme Editor|Confirm|off")};
    // The location is a shared folder and is not offered. Neither is the Tool folder below it,
    // although it bears the program's name: no narrower guess is made from a refused location.
    QTest::newRow("a program installed into Downloads")
        << Build([](MachineFixture &m) {
               m.addFile(QStringLiteral("C:/Users/demo/Downloads/tool.exe"), 1 * kMiB);
               m.addFile(QStringLiteral("C:/Users/demo/Downloads/Tool/tool.exe"), 1 * kMiB);
           })
        << program(QStringLiteral("Tool"), QString(), QStringLiteral("C:\\Users\\demo\\Downloads"))
        << QStringList{};
    // The counterpart to the row before: one level deeper the folder is the program's own and may
    // be offered, though unticked.
    QTest::newRow("a program installed into its own Downloads subfolder")
        << Build([](MachineFixture &m) { m.addFile(QStringLiteral("C:/Users/demo/Downloads/Tool/tool.exe"), 1 * kMiB); })
        << program(QStringLiteral("Tool"), QString(), QStringLiteral("C:\\Users\\demo\\Downloads\\Tool"))
        << QStringList{QStringLiteral("0|C:/Users/demo/Downloads/Tool|Tool (Install Dir)|Confirm|off")};
    // Names from the history are plain text and may hold separators or parent steps. Joined to a
    // base folder, such a name would lead out of it, and this publisher without its Ltd would
    // reach two levels down to a folder that exists. Neither may turn into an item.
    QTest::newRow("history names that climb out")
        << Build([](MachineFixture &m) {
               m.addFile(QStringLiteral("C:/Users/demo/Documents/keep.txt"), 1 * kMiB);
               m.addFile(kRoaming + QStringLiteral("/Sub/Deeper/keep.txt"), 1 * kMiB);
           })
        << program(QStringLiteral("..\\..\\..\\Documents"), QStringLiteral("Sub/Deeper Ltd")) << QStringList{};
    // A folder without files has nothing to free. An empty publisher must match nothing: joined to
    // a base folder it would name that base folder itself.
    QTest::newRow("empty folders and empty names offer nothing")
        << Build([](MachineFixture &m) { m.addDir(kRoaming + QStringLiteral("/Hollow")); })
        << program(QStringLiteral("Hollow"), QString()) << QStringList{};
}

void TestResidueScanner::perProgramSearchOffers()
{
    QFETCH(Build, build);
    QFETCH(UninstalledApp, app);
    QFETCH(QStringList, expected);
    MachineFixture machine;
    QVERIFY(machine.isValid());
    build(machine);

    ResidueScanner scanner;
    QVERIFY(searchPrograms(scanner, {app}));
    QCOMPARE(describeAll(scanner.items()), expected);
}

// Every Chrome profile lives below Google: a program published by Google LLC
// never offers that folder, and even cleaning everything offered leaves it.
void TestResidueScanner::sharedVendorFolderSurvivesEverything()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    CanaryFiles canaries;
    // plantIn() returns the path of the planted file, or an empty text when that failed. Checking
    // it matters, because a canary that was never there could not report damage.
    QVERIFY(!canaries.plantIn(machine.hostPath(kLocal + QStringLiteral("/Google/Chrome/User Data/Default"))).isEmpty());
    QVERIFY(!canaries.plantIn(machine.hostPath(kRoaming + QStringLiteral("/Google"))).isEmpty());
    QVERIFY(machine.addFile(kLocal + QStringLiteral("/Google/Chrome/User Data/Default/History"), 4 * kMiB));
    QVERIFY(machine.addFile(kRoaming + QStringLiteral("/Web Designer/prefs.json"), 2 * kMiB));

    ResidueScanner scanner;
    // Two ways to the same folder: the first program shares only its publisher with it, the second
    // also bears the name Chrome, which is a folder below Google. Neither may lead to an offer.
    QVERIFY(searchPrograms(scanner, {program(QStringLiteral("Web Designer"), QStringLiteral("Google LLC")),
                                     program(QStringLiteral("Google Chrome"), QStringLiteral("Google LLC"))}));
    QCOMPARE(describeAll(scanner.items()),
             QStringList{QStringLiteral("0|C:/Users/demo/AppData/Roaming/Web Designer|Web Designer|Safe|on")});
    // The freed bytes equal the size of Web Designer alone, so none of the 4 MiB of browser
    // history went with it.
    QCOMPARE(cleanItems(scanner, allIndices(scanner)), 2 * kMiB);
    QVERIFY2(canaries.allIntact(), qPrintable(canaries.damaged().join(QStringLiteral(", "))));
    QVERIFY(!entryExists(machine.hostPath(kRoaming + QStringLiteral("/Web Designer"))));
}

void TestResidueScanner::protectedInstallLocationsSurviveEverything_data()
{
    // Qt Test turns the plain string literals of the rows into QString, so they fit this column as
    // they are.
    QTest::addColumn<QString>("location");
    QTest::newRow("Downloads") << "C:\\Users\\demo\\Downloads";
    // This row and the next two name protected folders in other spellings: with an ending
    // separator, with forward slashes and in mixed letter case. A plain comparison of text would
    // let them through.
    QTest::newRow("Downloads with a trailing separator") << "C:\\Users\\demo\\Downloads\\";
    QTest::newRow("Documents in forward slashes") << "C:/Users/demo/Documents";
    QTest::newRow("Desktop in other letter case") << "c:\\users\\DEMO\\desktop";
    QTest::newRow("the profile") << "C:\\Users\\demo";
    QTest::newRow("Users") << "C:\\Users";
    QTest::newRow("the drive") << "C:\\";
    QTest::newRow("Program Files") << "C:\\Program Files";
    QTest::newRow("Program Files (x86)") << "C:\\Program Files (x86)";
    QTest::newRow("ProgramData") << "C:\\ProgramData";
    QTest::newRow("Windows") << "C:\\Windows";
    QTest::newRow("AppData Roaming") << "C:\\Users\\demo\\AppData\\Roaming";
    QTest::newRow("AppData Local") << "C:\\Users\\demo\\AppData\\Local";
    QTest::newRow("AppData") << "C:\\Users\\demo\\AppData";
    // As text this lies below Downloads, but it resolves to Downloads itself. The parent step has
    // to be worked out before the location is compared with the protected ones.
    QTest::newRow("climbing back to Downloads") << "C:\\Users\\demo\\Downloads\\Tool\\..";
}

// The install location of a program can be a shared place; whatever it is,
// the search does not offer it and nothing in it is touched.
void TestResidueScanner::protectedInstallLocationsSurviveEverything()
{
    QFETCH(QString, location);
    MachineFixture machine;
    QVERIFY(machine.isValid());
    CanaryFiles canaries;
    for (const char *folder : {"C:/Users/demo/Downloads", "C:/Users/demo/Documents", "C:/Users/demo/Desktop",
                               "C:/Users/demo", "C:/Program Files", "C:/Program Files (x86)", "C:/ProgramData",
                               "C:/Windows", "C:/Users/demo/AppData/Roaming", "C:/Users/demo/AppData/Local",
                               "C:/Users/demo/Downloads/Tool"})
        QVERIFY(!canaries.plantIn(machine.hostPath(QString::fromLatin1(folder))).isEmpty());
    // Gives the locations above it some content of a real size, so that the empty result cannot
    // come from a folder with nothing worth offering.
    QVERIFY(machine.addFile(QStringLiteral("C:/Users/demo/Downloads/Tool/tool.exe"), 2 * kMiB));

    ResidueScanner scanner;
    QVERIFY(searchPrograms(scanner, {program(QStringLiteral("Tool"), QString(), location)}));
    QCOMPARE(describeAll(scanner.items()), QStringList{});
    // The result is empty, so index 0 is already out of range. The clean still has to finish and
    // report zero; had it not finished, the helper would return -1.
    QCOMPARE(cleanItems(scanner, {0}), qint64(0));
    QVERIFY2(canaries.allIntact(), qPrintable(canaries.damaged().join(QStringLiteral(", "))));
}

void TestResidueScanner::progressOfThreePrograms()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    ResidueScanner scanner;
    ResidueSignalLog log(&scanner);
    scanner.scanForApps({program(QStringLiteral("Alpha"), QString()), program(QStringLiteral("Beta"), QString()),
                         program(QStringLiteral("Gamma"), QString())});
    QVERIFY(log.waitForScan());
    // The first program starts at 5 and each further one adds 28, with the program's name in the
    // text. The end is reported as 100 and followed by the finish signal, even though no program
    // left anything behind. The order of the entries is part of the check.
    QCOMPARE(log.entries, (QStringList{QStringLiteral("scan 5 Scanning: Alpha..."),
                                       QStringLiteral("scan 33 Scanning: Beta..."),
                                       QStringLiteral("scan 61 Scanning: Gamma..."), QStringLiteral("scan 100 Done"),
                                       QStringLiteral("scanFinished 0")}));
}

void TestResidueScanner::stopDuringSearch_data()
{
    QTest::addColumn<bool>("global");
    QTest::addColumn<bool>("afterFirstProgress");
    QTest::newRow("global, at once") << true << false;
    QTest::newRow("global, after the first phase began") << true << true;
    QTest::newRow("per program, at once") << false << false;
    QTest::newRow("per program, after the first program began") << false << true;
}

void TestResidueScanner::stopDuringSearch()
{
    QFETCH(bool, global);
    QFETCH(bool, afterFirstProgress);
    MachineFixture machine;
    QVERIFY(machine.isValid());
    QList<UninstalledApp> apps;
    // Forty folders with twenty files each give the search plenty left to do when the stop
    // arrives. Both kinds of search have a use for them: as orphans in the global one, by name in
    // the other.
    for (int i = 0; i < 40; ++i) {
        const QString name = QStringLiteral("Program %1").arg(i);
        for (int f = 0; f < 20; ++f)
            QVERIFY(addOldFile(machine, kRoaming + QLatin1Char('/') + name + QStringLiteral("/f%1.dat").arg(f), kMiB));
        apps.append(program(name, QString()));
    }

    ResidueScanner scanner;
    ResidueSignalLog log(&scanner);
    // Holds the task inside its first progress report until the stop is set,
    // so that the stop lands in the middle of the search every time.
    QSemaphore reported;
    // Released once by the test and acquired once by the task. The context object is declared
    // after the semaphores and so destroyed before them, which cuts the connection while they
    // still exist.
    QSemaphore resume;
    std::atomic_bool held{false};
    QObject context;
    if (afterFirstProgress) {
        // The direct connection runs this on the thread that reports, which is the point:
        // acquiring there holds the search itself. A queued connection would run it on the test's
        // own thread and block the test instead.
        connect(&scanner, &ResidueScanner::scanProgress, &context, [&] {
            // Only the first report waits. The exchange sets the flag and tells whether it was set
            // already in one step, so a later report passes straight through and needs no second
            // release.
            if (!held.exchange(true)) {
                reported.release();
                resume.acquire();
            }
        }, Qt::DirectConnection);
    }
    if (global)
        scanner.scan();
    else
        scanner.scanForApps(apps);
    if (afterFirstProgress)
        QVERIFY(reported.tryAcquire(1, 30000));
    // The stop has to be set before the task is let go; the other way round the search could run
    // on for some way, or to its end, before it sees the stop. In the rows without a held task the
    // release finds nobody waiting and does nothing.
    scanner.stopScan();
    resume.release();
    QThreadPool::globalInstance()->waitForDone();
    // Signals from the task reach the log through the event loop of this thread. Without letting
    // it run for a moment the counts below would be zero even if the search had finished in spite
    // of the stop.
    QTest::qWait(50);
    QCOMPARE(log.scansFinished, 0);
    QVERIFY(!log.scanPercents.contains(100));
    // One report may have gone out before the stop, and whether it still arrives is left open, so
    // zero and one are both right.
    QVERIFY(log.scanPercents.size() <= 1);
}

void TestResidueScanner::aNewSearchStopsTheRunningOne()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    for (int i = 0; i < 20; ++i)
        QVERIFY(addOldFile(machine, kRoaming + QStringLiteral("/Orphan%1/a.dat").arg(i), 6 * kMiB));
    ResidueScanner scanner;
    ResidueSignalLog log(&scanner);
    scanner.scan();
    // Started without waiting and without an explicit stop: replacing the running search is the
    // scanner's own task. The first search would find twenty orphans, so a leftover of its result
    // would show in the list.
    scanner.scanForApps({program(QStringLiteral("Orphan7"), QString())});
    QVERIFY(log.waitForScan());
    QThreadPool::globalInstance()->waitForDone();
    // A late finish of the first search would arrive only now. Counting straight after
    // waitForScan() could miss it.
    QTest::qWait(50);
    QCOMPARE(log.scansFinished, 1);
    QCOMPARE(describeAll(scanner.items()),
             QStringList{QStringLiteral("0|C:/Users/demo/AppData/Roaming/Orphan7|Orphan7|Safe|on")});
}

// The removed folder holds links to a folder and a file outside it; canaries
// lie beside, above and behind the links.
void TestResidueScanner::cleanRemovesOrphanNotWhatLinksReach()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    const QString target = machine.hostPath(kRoaming + QStringLiteral("/My App"));
    QVERIFY(machine.addFile(kRoaming + QStringLiteral("/My App/a.dat"), 3 * kMiB));
    QVERIFY(machine.addFile(kRoaming + QStringLiteral("/My App/deep/er/b.dat"), 1 * kMiB));

    CanaryFiles canaries;
    const QString outsideFolder = machine.hostPath(QStringLiteral("C:/Users/demo/Documents/Keep"));
    QVERIFY(!canaries.plantIn(outsideFolder).isEmpty());
    const QString outsideFile = canaries.plantIn(machine.hostPath(QStringLiteral("C:/Users/demo/Documents")));
    QVERIFY(!outsideFile.isEmpty());
    // Together with the two above, there is now a canary behind the folder link, behind the file
    // link, beside the removed folder and above it. A removal that follows a link or starts too
    // high up damages at least one.
    QVERIFY(!canaries.plantIn(machine.hostPath(kRoaming)).isEmpty());
    QVERIFY(!canaries.plantIn(machine.hostPath(QStringLiteral("C:/Users/demo/AppData"))).isEmpty());
    QVERIFY(makeLink(outsideFolder, target + QStringLiteral("/link-to-folder")));
    QVERIFY(makeLink(outsideFile, target + QStringLiteral("/deep/link-to-file")));

    ResidueScanner scanner;
    QVERIFY(searchPrograms(scanner, {program(QStringLiteral("My App"), QString())}));
    QCOMPARE(scanner.count(), 1);
    // 3 + 1 MiB are the folder's own files. What lies behind the two links adds nothing to the
    // size, nor to the freed bytes in the next check.
    QCOMPARE(scanner.item(0).size, 4 * kMiB);
    QCOMPARE(cleanItems(scanner, {0}), 4 * kMiB);
    QVERIFY(!entryExists(target));
    QVERIFY2(canaries.allIntact(), qPrintable(canaries.damaged().join(QStringLiteral(", "))));
}

void TestResidueScanner::cleanEmptiesCacheAndTempAndKeepsThem()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    QVERIFY(addOldFile(machine, kLocal + QStringLiteral("/Acme/Cache/a.dat"), 20 * kMiB));
    QVERIFY(addOldFile(machine, QStringLiteral("C:/Windows/Temp/sub/a.tmp"), 12 * kMiB));
    CanaryFiles canaries;
    QVERIFY(!canaries.plantIn(machine.hostPath(kLocal + QStringLiteral("/Acme/Settings"))).isEmpty());
    const QString outside = canaries.plantIn(machine.hostPath(QStringLiteral("C:/Users/demo/Documents")));
    QVERIFY(makeLink(outside, machine.hostPath(kLocal + QStringLiteral("/Acme/Cache/link"))));
    // This link lies one level down, in a subfolder that is removed whole, while the one before it
    // lies directly in the folder to be emptied. Both depths have to take away the link and leave
    // its target.
    QVERIFY(makeLink(machine.hostPath(QStringLiteral("C:/Users/demo/Documents")),
                     machine.hostPath(QStringLiteral("C:/Windows/Temp/sub/docs"))));

    ResidueScanner scanner;
    QVERIFY(searchAll(scanner, {QStringLiteral("Acme")}));
    QCOMPARE(describeAll(scanner.items()),
             (QStringList{QStringLiteral("1|C:/Users/demo/AppData/Local/Acme/Cache|Acme|Safe|on"),
                          QStringLiteral("4|C:/Windows/Temp|System Temp|Safe|off")}));
    // The temporary folder was offered unticked and is cleaned all the same: the indices passed in
    // decide, not the tick. 20 + 12 MiB are freed.
    QCOMPARE(cleanItems(scanner, {0, 1}), 32 * kMiB);
    // isEmptyFolder() asks for a folder that is still there and has nothing in it. Removing the
    // cache folder itself would fail this as surely as leaving a file behind.
    QVERIFY(isEmptyFolder(machine.hostPath(kLocal + QStringLiteral("/Acme/Cache"))));
    QVERIFY(isEmptyFolder(machine.hostPath(QStringLiteral("C:/Windows/Temp"))));
    QVERIFY2(canaries.allIntact(), qPrintable(canaries.damaged().join(QStringLiteral(", "))));
}

// A folder that cannot go completely frees nothing; the others still count.
void TestResidueScanner::failedRemovalIsNotFreed()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    QVERIFY(machine.addFile(kRoaming + QStringLiteral("/Stuck/a.dat"), 3 * kMiB));
    QVERIFY(machine.addFile(kRoaming + QStringLiteral("/Stuck/in-use.dat"), 1 * kMiB));
    // With 2 MiB this is the smaller of the two Stuck folders and therefore index 1. The locked
    // one, with 4 MiB, is tried first, so the test also shows that a failure does not end the
    // clean.
    QVERIFY(machine.addFile(kLocal + QStringLiteral("/Stuck/b.dat"), 2 * kMiB));

    ResidueScanner scanner;
    QVERIFY(searchPrograms(scanner, {program(QStringLiteral("Stuck"), QString())}));
    QCOMPARE(scanner.count(), 2);
    // Taken into use after the search: the folder itself cannot be moved (a
    // file in use inside a folder keeps it in place on Windows; here the lock
    // is on the folder).
    const LockedFile locked(machine.hostPath(kRoaming + QStringLiteral("/Stuck")));
    if (!locked.isLocked())
        QSKIP("this file system cannot lock a file");
    // This does more than keep the output quiet: the test fails if the expected warning does not
    // come. It has to be announced before the clean that causes it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[ResidueScanner\\] Failed to remove: \"C:.*Roaming.*Stuck\"$")));
    QCOMPARE(cleanItems(scanner, {0, 1}), 2 * kMiB);
    QVERIFY(QFileInfo::exists(machine.hostPath(kRoaming + QStringLiteral("/Stuck/in-use.dat"))));
    QVERIFY(!entryExists(machine.hostPath(kLocal + QStringLiteral("/Stuck"))));
    // The report names what stayed, and how much of it.
    const ResidueCleaner::Report &report = scanner.lastClean();
    QCOMPARE(report.cleaned, 1);
    QCOMPARE(report.failures.size(), 1);
    QCOMPARE(report.failures.first().path, QStringLiteral("C:\\Users\\demo\\AppData\\Roaming\\Stuck"));
    QCOMPARE(report.failures.first().kind, ResidueCleaner::Failure::Stayed);
    // Only a lower bound, as the exact number depends on how much of the folder is counted or
    // already gone when the removal gives up.
    QVERIFY(report.failures.first().entriesLeft >= 1);
}

// A cache or temporary folder emptied only in part (a file in use stayed) is
// a failure that names what stayed; only what went is freed, and the other
// items still count. Moved into the restore area or deleted at once alike.
void TestResidueScanner::whatStaysInACacheOrTempFolderIsReported_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("restoreArea");

    // Each kind of folder is tried with both ways of removal, since a file in use can stop a move
    // and a deletion in different ways. The row name gets its ending from addRow's format text.
    for (const bool restoreArea : {true, false}) {
        const char *const area = restoreArea ? "" : ", restore area turned off";
        QTest::addRow("cache folder%s", area) << int(CacheFiles) << kLocal + QStringLiteral("/Acme/Cache") << restoreArea;
        QTest::addRow("temporary folder%s", area) << int(TempFiles) << QStringLiteral("C:/Windows/Temp") << restoreArea;
    }
}

void TestResidueScanner::whatStaysInACacheOrTempFolderIsReported()
{
    QFETCH(int, category);
    QFETCH(QString, folder);
    QFETCH(bool, restoreArea);
    MachineFixture machine;
    QVERIFY(machine.isValid());
    QVERIFY(machine.addFile(folder + QStringLiteral("/a.dat"), 3 * kMiB));
    QVERIFY(machine.addFile(folder + QStringLiteral("/in-use.dat"), 1 * kMiB));
    QVERIFY(machine.addFile(kLocal + QStringLiteral("/Zeta/logs/b.log"), 2 * kMiB));
    const LockedFile locked(machine.hostPath(folder + QStringLiteral("/in-use.dat")));
    if (!locked.isLocked())
        QSKIP("this file system cannot lock a file");
    // Works through its lifetime: the setting holds until the end of the test, so it has to be in
    // place before the cleaner runs. With false it is meant to leave the restore area in use.
    const RestoreAreaTurnedOff turnedOff(!restoreArea);
    const QList<ResidueItem> items{itemAt(machine, ResidueCategory(category), folder, QStringLiteral("Acme")),
                                   itemAt(machine, LogFiles, kLocal + QStringLiteral("/Zeta/logs"), QStringLiteral("Zeta"))};

    // The protected locations are asked for while the fixture stands, so they are those of the
    // throw-away machine. The other two arguments are a stop question that says no and a progress
    // callback that does nothing.
    ResidueCleaner cleaner(ProtectedLocations::forThisMachine(), [] { return false; }, [](int) {});
    // The result says that the clean ran to its end and was not stopped. It is true here even
    // though a file may have stayed; failures are found in the report alone.
    QVERIFY(cleaner.clean(items, {0, 1}));
    QVERIFY(!entryExists(machine.hostPath(folder + QStringLiteral("/a.dat"))));
    QVERIFY(isEmptyFolder(machine.hostPath(kLocal + QStringLiteral("/Zeta/logs"))));
    // A file in use cannot be deleted; moved into the restore area, it stays
    // where the file system stops its rename too.
    const bool stayed = entryExists(machine.hostPath(folder + QStringLiteral("/in-use.dat")));
    // A temporary folder has to keep the locked file under both settings, and so does a cache
    // folder when the restore area is off. Just the cache folder with the restore area on may go
    // either way, depending on the file system.
    if (!restoreArea || category == TempFiles)
        QVERIFY(stayed);
    if (stayed) {
        QCOMPARE(describeReport(cleaner.report()),
                 (QStringList{QStringLiteral("cleaned 1"), WinPath::windowsForm(items[0].path) + QStringLiteral(" stayed 1")}));
        // 3 MiB from the folder itself and 2 MiB of logs; the 1 MiB still in use is not counted.
        // The folder counts as failed and not as cleaned, yet what did go from it is still freed.
        QCOMPARE(cleaner.freedBytes(), 5 * kMiB);
    } else {
        QCOMPARE(describeReport(cleaner.report()), QStringList{QStringLiteral("cleaned 2")});
    }
}

// An item whose own path is a protected location (a cache folder that is
// Documents, a log folder that is AppData\Local itself) is left alone whole:
// nothing inside it is moved or deleted.
void TestResidueScanner::protectedItemsAreLeftAlone_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("location");
    QTest::addColumn<bool>("restoreArea");

    // One protected place per category, because whole removal and emptying are different paths
    // through the cleaner and each has to refuse. These items are made by hand, so the cleaner
    // cannot lean on the search having filtered them out.
    for (const bool restoreArea : {true, false}) {
        const char *const area = restoreArea ? "" : ", restore area turned off";
        QTest::addRow("cache folder: Documents%s", area)
            << int(CacheFiles) << QStringLiteral("C:/Users/demo/Documents") << restoreArea;
        QTest::addRow("log folder: AppData Local%s", area) << int(LogFiles) << kLocal << restoreArea;
        QTest::addRow("crash folder: Desktop%s", area)
            << int(CrashReports) << QStringLiteral("C:/Users/demo/Desktop") << restoreArea;
        QTest::addRow("orphan: AppData Roaming%s", area) << int(OrphanedAppData) << kRoaming << restoreArea;
        QTest::addRow("temporary folder: the profile%s", area)
            << int(TempFiles) << QStringLiteral("C:/Users/demo") << restoreArea;
    }
}

void TestResidueScanner::protectedItemsAreLeftAlone()
{
    QFETCH(int, category);
    QFETCH(QString, location);
    QFETCH(bool, restoreArea);
    MachineFixture machine;
    QVERIFY(machine.isValid());
    CanaryFiles canaries;
    QVERIFY(!canaries.plantIn(machine.hostPath(location)).isEmpty());
    // A second canary one level down catches a clean that spares the top of the folder but goes
    // into its subfolders.
    QVERIFY(!canaries.plantIn(machine.hostPath(location + QStringLiteral("/Work"))).isEmpty());
    const RestoreAreaTurnedOff turnedOff(!restoreArea);
    const QList<ResidueItem> items{itemAt(machine, ResidueCategory(category), location, QStringLiteral("Acme"))};

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[ResidueScanner\\] Failed to remove:")));
    ResidueCleaner cleaner(ProtectedLocations::forThisMachine(), [] { return false; }, [](int) {});
    QVERIFY(cleaner.clean(items, {0}));
    QVERIFY2(canaries.allIntact(), qPrintable(canaries.damaged().join(QStringLiteral(", "))));
    // The failure is of the kind that was not even tried, and its count of entries is zero: it is
    // not a count of what the folder holds. Compare "stayed", where the number tells what a
    // started removal left behind.
    QCOMPARE(describeReport(cleaner.report()),
             (QStringList{QStringLiteral("cleaned 0"), WinPath::windowsForm(items[0].path) + QStringLiteral(" left alone 0")}));
    QCOMPARE(cleaner.freedBytes(), qint64(0));
}

// Between the search and the clean, another program puts links where the
// found folders were: the clean goes through none of them.
void TestResidueScanner::itemsSwappedForLinksAfterTheSearch()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    QVERIFY(addOldFile(machine, kRoaming + QStringLiteral("/Orphan/a.dat"), 6 * kMiB));
    QVERIFY(addOldFile(machine, kLocal + QStringLiteral("/Vendor/Logs/a.log"), 20 * kMiB));
    CanaryFiles canaries;
    const QString documents = machine.hostPath(QStringLiteral("C:/Users/demo/Documents"));
    QVERIFY(!canaries.plantIn(documents).isEmpty());
    // Vendor/Logs will lead here once Vendor is a link, so this canary guards the case where the
    // item itself is an ordinary folder and only its parent is the link.
    QVERIFY(!canaries.plantIn(documents + QStringLiteral("/Logs")).isEmpty());

    ResidueScanner scanner;
    QVERIFY(searchAll(scanner, {QStringLiteral("Vendor")}));
    QCOMPARE(scanner.count(), 2);

    const QString orphan = machine.hostPath(kRoaming + QStringLiteral("/Orphan"));
    const QString vendor = machine.hostPath(kLocal + QStringLiteral("/Vendor"));
    // The real folders have to go first, as a link cannot be made under a name that is taken. The
    // scanner keeps its old result and knows nothing of the exchange.
    QVERIFY(QDir(orphan).removeRecursively() && QDir(vendor).removeRecursively());
    QVERIFY(makeLink(documents, orphan));
    QVERIFY(makeLink(documents, vendor));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[ResidueScanner\\] Failed to remove:")));
    // Each call covers a single message, so two items that are refused need two calls. If only one
    // were refused, the second expected warning would be missing and the test would fail.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[ResidueScanner\\] Failed to remove:")));
    QCOMPARE(cleanItems(scanner, allIndices(scanner)), qint64(0));
    QVERIFY2(canaries.allIntact(), qPrintable(canaries.damaged().join(QStringLiteral(", "))));
}

void TestResidueScanner::cleanPassesOverBadIndices()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    QVERIFY(machine.addFile(kRoaming + QStringLiteral("/Alpha/a.dat"), 1 * kMiB));
    ResidueScanner scanner;
    QVERIFY(searchPrograms(scanner, {program(QStringLiteral("Alpha"), QString())}));
    ResidueSignalLog log(&scanner);
    // One index below the range, one above it and the only right one last, so the clean has to get
    // past both bad ones to reach it.
    scanner.clean({-1, 7, 0});
    QVERIFY(log.waitForClean());
    // The bad indices leave no trace in the progress: a single report of 100 for the one real
    // item, then the 1 MiB as 1048576 bytes.
    QCOMPARE(log.entries, (QStringList{QStringLiteral("clean 100"), QStringLiteral("cleanFinished 1048576")}));
}

// A stop asked for before the clean begins removes nothing; one asked for
// while the first item is reported keeps the second.
void TestResidueScanner::stopKeepsEveryItemNotStarted()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    QVERIFY(machine.addFile(kRoaming + QStringLiteral("/Alpha/a.dat"), 1 * kMiB));
    QVERIFY(machine.addFile(kRoaming + QStringLiteral("/Beta/b.dat"), 2 * kMiB));
    // Filled in by hand with their sizes, and with the category left at its default, which the
    // cleaner treats as a folder to remove whole.
    QList<ResidueItem> items(2);
    items[0].path = machine.hostPath(kRoaming + QStringLiteral("/Alpha"));
    items[0].owner = QStringLiteral("Alpha");
    items[0].size = 1 * kMiB;
    items[1].path = machine.hostPath(kRoaming + QStringLiteral("/Beta"));
    items[1].owner = QStringLiteral("Beta");
    items[1].size = 2 * kMiB;

    bool stop = true;
    // The lambda holds a reference, so the cleaner sees the value of the variable at the moment it
    // asks and not the one from when it was made.
    ResidueCleaner stoppedFirst(ProtectedLocations::forThisMachine(), [&stop] { return stop; }, [](int) {});
    QVERIFY(!stoppedFirst.clean(items, {0, 1}));
    QCOMPARE(stoppedFirst.freedBytes(), qint64(0));
    QVERIFY(QFileInfo::exists(items[0].path + QStringLiteral("/a.dat")));
    QVERIFY(QFileInfo::exists(items[1].path + QStringLiteral("/b.dat")));

    stop = false;
    ResidueCleaner stoppedAfterOne(ProtectedLocations::forThisMachine(), [&stop] { return stop; },
                                   [&stop](int) { stop = true; });
    QVERIFY(!stoppedAfterOne.clean(items, {0, 1}));
    // A stopped clean returns false but still accounts for what was done before the stop: Alpha is
    // gone and its 1 MiB counts.
    QCOMPARE(stoppedAfterOne.freedBytes(), 1 * kMiB);
    QVERIFY(!entryExists(items[0].path));
    QVERIFY(QFileInfo::exists(items[1].path + QStringLiteral("/b.dat")));
}

// A stop asked for once the first entry of a cache folder has gone leaves the
// rest of that folder, and the next item, where they are.
void TestResidueScanner::stopWhileACacheFolderIsEmptiedKeepsTheRest()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    const QString cache = kLocal + QStringLiteral("/Acme/Cache");
    for (const char *name : {"a.dat", "b.dat", "c.dat"})
        QVERIFY(machine.addFile(cache + QLatin1Char('/') + QLatin1String(name), 1 * kMiB));
    QVERIFY(machine.addFile(kLocal + QStringLiteral("/Zeta/logs/z.log"), 1 * kMiB));
    const QList<ResidueItem> items{itemAt(machine, CacheFiles, cache, QStringLiteral("Acme")),
                                   itemAt(machine, LogFiles, kLocal + QStringLiteral("/Zeta/logs"), QStringLiteral("Zeta"))};
    const QDir cacheDir(machine.hostPath(cache));
    // The stop depends on the disk and not on how often it is asked: it holds as soon as fewer
    // than three files are left. However many times the cleaner asks beforehand, the answer
    // changes just after the first removal.
    const auto firstGone = [&cacheDir] { return cacheDir.entryList(QDir::Files).size() < 3; };

    ResidueCleaner cleaner(ProtectedLocations::forThisMachine(), firstGone, [](int) {});
    QVERIFY(!cleaner.clean(items, {0, 1}));
    // Two files left means the cleaner asks between the entries of one folder. If it asked only
    // between items, the whole folder would be empty here. Which of the three went first is left
    // open.
    QCOMPARE(cacheDir.entryList(QDir::Files).size(), 2);
    QCOMPARE(cleaner.freedBytes(), 1 * kMiB);
    QVERIFY(QFileInfo::exists(machine.hostPath(kLocal + QStringLiteral("/Zeta/logs/z.log"))));
}

// The scanner goes away (its dialog was closed) while its tasks run.
void TestResidueScanner::tasksOutliveTheScanner()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    for (int i = 0; i < 30; ++i)
        QVERIFY(addOldFile(machine, kRoaming + QStringLiteral("/Orphan%1/a.dat").arg(i), 6 * kMiB));
    CanaryFiles canaries;
    QVERIFY(!canaries.plantIn(machine.hostPath(QStringLiteral("C:/Users/demo/Documents"))).isEmpty());

    // A plain pointer, so that the scanner can be deleted at a chosen moment, right after its task
    // was started and before anything waits for it. The task may then be queued, running or done,
    // and has to cope with each.
    auto *scanner = new ResidueScanner;
    scanner->scan();
    delete scanner;

    scanner = new ResidueScanner;
    QVERIFY(searchAll(*scanner));
    // The abandoned search may still be running alongside this one; it must neither disturb the
    // result of the new scanner nor add to it.
    QCOMPARE(scanner->count(), 30);
    scanner->clean(allIndices(*scanner));
    delete scanner;
    // The clean started above works in the fixture's folders. Waiting here lets it finish before
    // the canaries are looked at and before the fixture is taken down. How many orphans it removed
    // is not checked, since the scanner may be gone before it got far.
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY2(canaries.allIntact(), qPrintable(canaries.damaged().join(QStringLiteral(", "))));
}

// Called by a runner that holds several suites. The result is that of qExec(), which is zero when
// no test failed, and the arguments are passed on so that single tests can be picked on the
// command line.
int runResidueScannerTests(int argc, char **argv)
{
    TestResidueScanner test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestResidueScanner.moc"
