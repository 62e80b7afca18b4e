// The junk categories and their scanner on throw-away machines: the fixed list,
// the browser cache discovery, the scan and clean tasks with their progress,
// what a clean leaves, and the scanner's lifetime against running tasks.

#include "SignalLog.h"
#include "TestSuites.h"

#include "cleanup/CleanupScanner.h"
#include "support/CanaryFiles.h"
#include "support/FileChecks.h"
#include "support/LockedFile.h"
#include "support/MachineFixture.h"
#include "cleanup/CleanupRowWidget.h"
#include "platform/emulated/EmulatedMachine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

using namespace FileChecks;

namespace {

// Windows spelling of the demo user's local data folder. The fixture's calls take such paths
// directly, while anything compared with the scanner's own paths goes through hostPath or the
// environment variable first.
const QString kLocal = QStringLiteral("C:/Users/demo/AppData/Local");
const QString kRoaming = QStringLiteral("C:/Users/demo/AppData/Roaming");

// One file of a distinct size in every category (index = position in the list).
struct CategoryFile
{
    // Position in the scanner's list, used both as an argument to category() and as an index into
    // the measured sizes.
    int index;
    // Windows form, as addFile and hostPath of the fixture expect it.
    QString windowsPath;
    qint64 size;
};

// The sizes grow with the position: entry i holds (i + 1) * 1000 bytes. A size credited to the
// wrong category therefore shows as a wrong number instead of passing by chance.
QList<CategoryFile> oneFilePerCategory()
{
    return {
        {0, QStringLiteral("C:/Windows/Temp/setup.tmp"), 1000},
        {1, QStringLiteral("C:/Windows/SoftwareDistribution/Download/abc/update.cab"), 2000},
        {2, kLocal + QStringLiteral("/Google/Chrome/User Data/Default/Cache/Cache_Data/data_1"), 3000},
        {3, kLocal + QStringLiteral("/Microsoft/Edge/User Data/Default/Code Cache/js/index"), 4000},
        {4, kRoaming + QStringLiteral("/Mozilla/Firefox/Profiles/x1.default-release/cache2/entries/E1"), 5000},
        {5, QStringLiteral("C:/Windows/Logs/CBS/CBS.log"), 6000},
        {6, QStringLiteral("C:/Windows/Prefetch/NOTEPAD.EXE-1234.pf"), 7000},
        {7, kLocal + QStringLiteral("/Microsoft/Windows/Explorer/thumbcache_256.db"), 8000},
        {8, QStringLiteral("C:/ProgramData/Microsoft/Windows/WER/ReportQueue/r1/Report.wer"), 9000},
        {9, QStringLiteral("C:/$Recycle.Bin/S-1-5-21-1000/$RABC.txt"), 10000},
        {10, QStringLiteral("C:/Windows.old/Windows/explorer.exe"), 11000},
    };
}

// Stops at the first file that cannot be created and leaves the earlier ones in place. Callers
// wrap it in QVERIFY, so a half-filled machine ends the test at once.
bool addAll(MachineFixture &machine, const QList<CategoryFile> &files)
{
    for (const CategoryFile &file : files) {
        if (!machine.addFile(file.windowsPath, file.size))
            return false;
    }
    return true;
}

// The sizes of the skeleton every machine starts with, so that checks do not
// depend on what the skeleton happens to hold.
QList<qint64> measuredSizes(CleanupScanner &scanner)
{
    // The log is attached before the scan starts, so that no early signal is missed.
    SignalLog log(&scanner);
    scanner.scan();
    if (!log.waitForScans(1))
        return {};
    // Read only after the scan has finished. A scan that does not finish gives an empty list
    // instead, which callers catch by checking for 11 entries.
    QList<qint64> sizes;
    for (const JunkCategory &category : scanner.categories())
        sizes.append(category.size);
    return sizes;
}

// Keeps the order of the list, because the tests compare whole path lists and order is part of
// what they check.
QStringList hostPaths(const MachineFixture &machine, const QStringList &windowsPaths)
{
    QStringList out;
    for (const QString &path : windowsPaths)
        out.append(machine.hostPath(path));
    return out;
}

// Discovery keeps profile folders in the order the file system lists them. The
// expected paths of a row are written with profiles in name order; these put
// them in listing order, keeping the written order of channels and, inside a
// profile, of the cache folders.
struct ProfilePart
{
    // For a Chromium path this ends in "User Data", so it also tells one channel from another.
    QString container; // the folder that holds the profiles
    QString profile;
};

// Cuts a path at the marker. With the marker "/User Data/", ".../Google/Chrome/User
// Data/Default/Cache" gives the container ".../Google/Chrome/User Data" and the profile "Default".
// The path must contain the marker, followed by a profile name and another slash.
ProfilePart profilePart(const QString &path, const QString &marker)
{
    // The marker's own slashes stay in the count: start is the first character of the profile
    // name, and start - 1 drops the slash that ends the container.
    const int start = path.indexOf(marker) + marker.size();
    return {path.left(start - 1), path.mid(start, path.indexOf(QLatin1Char('/'), start) - start)};
}

// Position of a profile in the unsorted listing, the order discovery is expected to follow. A name
// the filter does not list gives -1 and so sorts first. That applies to hidden folders, since
// QDir::Hidden is not asked for.
int listingIndex(const QString &container, const QString &profile)
{
    return int(QDir(container).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort).indexOf(profile));
}

// Chromium: channel by channel as written, profiles as listed in each channel.
QStringList chromiumOrder(QStringList paths)
{
    // The slashes on both sides make the match a whole folder name and leave the profile right
    // behind it.
    const QString marker = QStringLiteral("/User Data/");
    // Channels in the order they first appear in the written list. It is complete before the sort
    // begins, so the comparison only reads it.
    QStringList containers;
    for (const QString &path : std::as_const(paths)) {
        const QString container = profilePart(path, marker).container;
        if (!containers.contains(container))
            containers.append(container);
    }
    // The sort has to be stable: two cache folders of one profile have equal keys, and only
    // stability keeps them as written, for example Cache before Code Cache.
    std::stable_sort(paths.begin(), paths.end(), [&](const QString &a, const QString &b) {
        const ProfilePart pa = profilePart(a, marker);
        const ProfilePart pb = profilePart(b, marker);
        // The channel decides first and the listing position second. Profile 2 of Chrome gets (0,
        // n) and Default of Chrome Beta gets (1, m), so the stable channel comes first whatever n
        // and m are.
        const auto key = [&](const ProfilePart &part) {
            return qMakePair(containers.indexOf(part.container), listingIndex(part.container, part.profile));
        };
        return key(pa) < key(pb);
    });
    return paths;
}

// Firefox: profiles as the roaming Profiles folder lists them, each with its
// roaming and then its local folders as written.
QStringList firefoxOrder(QStringList paths, const QString &roamingProfiles)
{
    // Matches below the roaming and the local data folder alike, so one marker serves both kinds
    // of path.
    const QString marker = QStringLiteral("/Firefox/Profiles/");
    // Local paths are also looked up in the roaming listing. The roaming and local folders of one
    // profile thus get the same key, stay side by side and keep their written order.
    std::stable_sort(paths.begin(), paths.end(), [&](const QString &a, const QString &b) {
        return listingIndex(roamingProfiles, profilePart(a, marker).profile)
               < listingIndex(roamingProfiles, profilePart(b, marker).profile);
    });
    return paths;
}

// A REG_EXPAND_SZ value in .reg text: hex(2) with the UTF-16LE bytes and the NUL.
QString expandString(const QString &text)
{
    // One entry per byte, two per UTF-16 unit. "C:" becomes 43,00,3a,00,00,00, where the last pair
    // is the closing NUL.
    QStringList bytes;
    // The NUL is added to the text itself, so it passes through the same byte split as the other
    // characters.
    for (const QChar ch : text + QChar(0)) {
        // Low byte first, as UTF-16LE demands. The width of 2 with a zero as fill keeps small
        // bytes at two digits.
        bytes.append(QStringLiteral("%1").arg(ch.unicode() & 0xFF, 2, 16, QLatin1Char('0')));
        bytes.append(QStringLiteral("%1").arg(ch.unicode() >> 8, 2, 16, QLatin1Char('0')));
    }
    return QStringLiteral("hex(2):") + bytes.join(QLatin1Char(','));
}

// Points TEMP and TMP of the machine's user at value and prepares the
// process again, as the program does at start.
bool setUserTemp(MachineFixture &machine, const QString &value)
{
    // The single arg call fills both places marked %1. The value is already hex by then, so
    // percent signs in something like %USERPROFILE% cannot be mistaken for a place marker.
    const QString reg = QStringLiteral("Windows Registry Editor Version 5.00\n\n"
                                       "[HKEY_CURRENT_USER\\Environment]\n\"TEMP\"=%1\n\"TMP\"=%1\n")
                            .arg(expandString(value));
    // The registry must hold the new values before the process is prepared again, otherwise the
    // old temp folder would stay in force.
    if (!machine.importReg(reg))
        return false;
    // Only success or failure is passed on; the message is dropped, and the caller's QVERIFY
    // reports the failing step.
    std::wstring error;
    return platform::emulated::useMachine(QFile::encodeName(machine.root()).toStdString(), &error);
}

} // namespace

// Each test builds its own MachineFixture and its own scanner, and the class has no data members,
// so the tests hand nothing to each other. QtTest finds them as private slots, and a slot with the
// ending _data supplies the rows for the test of that name. The usual order inside a test is: lay
// out files, construct the scanner, attach a SignalLog, start a task, wait for it, then look at
// the disk.
class TestCleanupScanner : public QObject
{
    Q_OBJECT

private slots:
    void elevenCategoriesWhateverExists_data();
    void elevenCategoriesWhateverExists();
    void chromiumDiscovery_data();
    void chromiumDiscovery();
    void firefoxDiscovery_data();
    void firefoxDiscovery();
    void firefoxFallbackIsSafe();
    void withoutLocalAppDataNothingLeavesTheMachine();
    void scanMeasuresEveryCategoryInOrder();
    void mrtLogIsCountedAndRemoved();
    void cleanProgress_data();
    void cleanProgress();
    void cleanKeepsTheCategoryFolders();
    void cleanNeverFollowsLinks();
    void filesThatStayAreNotFreed();
    void overlappingScansAgree();
    void tasksOutliveTheScanner();
    void folderSwappedForALinkMidClean();
    void protectedTemp_data();
    void protectedTemp();
    void discoveryNeverFollowsLinks();
    void danglingMrtLogIsRemoved();
    void profileSwappedForALinkAfterDiscovery();
};

void TestCleanupScanner::elevenCategoriesWhateverExists_data()
{
    // Both rows are held against the same expected list, which shows that the categories do not
    // depend on what is on the disk.
    QTest::addColumn<bool>("populated");
    QTest::newRow("bare machine") << false;
    QTest::newRow("every category present") << true;
}

void TestCleanupScanner::elevenCategoriesWhateverExists()
{
    QFETCH(bool, populated);
    MachineFixture machine;
    QVERIFY(machine.isValid());
    if (populated)
        QVERIFY(addAll(machine, oneFilePerCategory()));

    // Const, because nothing here starts a task: the test looks only at what construction sets up.
    const CleanupScanner scanner;
    const struct
    {
        const char *id;
        const char *name;
        // UTF-16 literals, since most of these symbols lie outside the basic plane and take two
        // units each. Some are followed by U+FE0F, which is part of the string and must match too.
        const char16_t *icon;
        // Selected by default. Only the last three, dumps, recycle bin and the old Windows folder,
        // start unselected; protectedTemp cleans just the selected ones.
        bool selected;
    } expected[] = {
        {"win_temp", "Windows 临时文件", u"\U0001F5C2\uFE0F", true},
        {"wu_cache", "Windows Update 缓存", u"\U0001F504", true},
        {"chrome_cache", "Google Chrome 缓存", u"\U0001F7E1", true},
        {"edge_cache", "Microsoft Edge 缓存", u"\U0001F535", true},
        {"firefox_cache", "Mozilla Firefox 缓存", u"\U0001F98A", true},
        {"logs", "系统日志文件", u"\U0001F4CB", true},
        {"prefetch", "Prefetch 预读缓存", u"\u26A1", true},
        {"thumbcache", "缩略图缓存", u"\U0001F5BC\uFE0F", true},
        {"dumps", "崩溃转储文件", u"\U0001F4A5", false},
        {"recycle", "回收站", u"\U0001F5D1\uFE0F", false},
        {"windows_old", "Windows 旧系统备份", u"\U0001F4BE", false},
    };
    // Checked before the loop, so the fixed bound of 11 below stays within the list.
    QCOMPARE(scanner.count(), 11);
    for (int i = 0; i < 11; ++i) {
        const JunkCategory &category = scanner.category(i);
        QCOMPARE(category.id, QString::fromLatin1(expected[i].id));
        QCOMPARE(category.name, QString::fromUtf8(expected[i].name));
        QCOMPARE(category.icon, QString::fromUtf16(expected[i].icon));
        QCOMPARE(category.selected, expected[i].selected);
        // Zero even on the populated machine, because sizes come from a scan and not from
        // construction.
        QCOMPARE(category.size, qint64(0));
        // No category may be without a path, even when none of its folders exist.
        QVERIFY(!category.paths.isEmpty());
    }

    // The second entry is the process's own temp folder and is compared with QDir::tempPath(),
    // because it follows the user's environment and not a fixed Windows path.
    QCOMPARE(scanner.category(0).paths,
             QStringList({machine.hostPath(QStringLiteral("C:/Windows/Temp")), QDir::tempPath()}));
    QCOMPARE(scanner.category(1).paths,
             hostPaths(machine, {QStringLiteral("C:/Windows/SoftwareDistribution/Download")}));
    // The second entry is a single file, not a folder, and it lies inside the first folder of
    // category 0. The scanner has to cope with both kinds of path, and with the overlap.
    QCOMPARE(scanner.category(5).paths,
             hostPaths(machine, {QStringLiteral("C:/Windows/Logs"), QStringLiteral("C:/Windows/Temp/MRT.log")}));
    QCOMPARE(scanner.category(6).paths, hostPaths(machine, {QStringLiteral("C:/Windows/Prefetch")}));
    // The path is the whole Explorer folder rather than a list of thumbcache files.
    QCOMPARE(scanner.category(7).paths, hostPaths(machine, {kLocal + QStringLiteral("/Microsoft/Windows/Explorer")}));
    // Four locations, of which only the first hangs on LOCALAPPDATA. The others stay usable
    // without that variable, which a later test relies on. The browser categories 2 to 4 are left
    // out here, as their paths come from discovery.
    QCOMPARE(scanner.category(8).paths,
             hostPaths(machine, {kLocal + QStringLiteral("/CrashDumps"),
                                 QStringLiteral("C:/ProgramData/Microsoft/Windows/WER/ReportArchive"),
                                 QStringLiteral("C:/ProgramData/Microsoft/Windows/WER/ReportQueue"),
                                 QStringLiteral("C:/Windows/Minidump")}));
    QCOMPARE(scanner.category(9).paths, hostPaths(machine, {QStringLiteral("C:/$Recycle.Bin")}));
    QCOMPARE(scanner.category(10).paths, hostPaths(machine, {QStringLiteral("C:/Windows.old")}));
}

// The folders are often created in another order than the expected one, so a scanner that merely
// kept the order of creation would fail.
void TestCleanupScanner::chromiumDiscovery_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QStringList>("folders");   // created below LOCALAPPDATA
    QTest::addColumn<QStringList>("files");     // created below LOCALAPPDATA, to be ignored
    QTest::addColumn<QStringList>("expected");  // below LOCALAPPDATA, profiles in name order

    const QString chrome = QStringLiteral("Google/Chrome/User Data/");
    const QString beta = QStringLiteral("Google/Chrome Beta/User Data/");
    QTest::newRow("two profiles with two caches each")
        << 2
        << QStringList{chrome + QStringLiteral("Default/Cache"), chrome + QStringLiteral("Default/Code Cache"),
                       chrome + QStringLiteral("Profile 1/Cache"), chrome + QStringLiteral("Profile 1/Code Cache")}
        << QStringList{}
        << QStringList{chrome + QStringLiteral("Default/Cache"), chrome + QStringLiteral("Default/Code Cache"),
                       chrome + QStringLiteral("Profile 1/Cache"), chrome + QStringLiteral("Profile 1/Code Cache")};
    // Sorted by profile name alone, Default of the beta would come before Profile 2 of the stable
    // channel. The row expects the channel to decide first.
    QTest::newRow("beta after stable")
        << 2
        << QStringList{beta + QStringLiteral("Default/GPUCache"), chrome + QStringLiteral("Profile 2/Cache")}
        << QStringList{}
        << QStringList{chrome + QStringLiteral("Profile 2/Cache"), beta + QStringLiteral("Default/GPUCache")};
    // Eight folders go in and seven come out: Media Cache is not among the known names. The seven
    // are created in the reverse of the expected order, and two of them lie one level deeper,
    // under Service Worker.
    QTest::newRow("seven cache names in their order")
        << 2
        << QStringList{chrome + QStringLiteral("Default/Service Worker/ScriptCache"),
                       chrome + QStringLiteral("Default/Service Worker/CacheStorage"),
                       chrome + QStringLiteral("Default/ShaderCache"), chrome + QStringLiteral("Default/GPUCache"),
                       chrome + QStringLiteral("Default/Code Cache"), chrome + QStringLiteral("Default/Cache2"),
                       chrome + QStringLiteral("Default/Cache"), chrome + QStringLiteral("Default/Media Cache")}
        << QStringList{}
        << QStringList{chrome + QStringLiteral("Default/Cache"), chrome + QStringLiteral("Default/Cache2"),
                       chrome + QStringLiteral("Default/Code Cache"), chrome + QStringLiteral("Default/GPUCache"),
                       chrome + QStringLiteral("Default/ShaderCache"),
                       chrome + QStringLiteral("Default/Service Worker/CacheStorage"),
                       chrome + QStringLiteral("Default/Service Worker/ScriptCache")};
    // What makes a folder a profile is a cache inside it, not its name. Even a ShaderCache folder
    // directly under User Data counts, because it holds a Cache. Default holds only Sessions and
    // adds nothing, and Local State is a file.
    QTest::newRow("guest, system and odd folders are profiles too")
        << 2
        << QStringList{chrome + QStringLiteral("Guest Profile/Cache"), chrome + QStringLiteral("System Profile/GPUCache"),
                       chrome + QStringLiteral("ShaderCache/Cache"), chrome + QStringLiteral("Default/Sessions")}
        << QStringList{chrome + QStringLiteral("Local State")}
        << QStringList{chrome + QStringLiteral("Guest Profile/Cache"), chrome + QStringLiteral("ShaderCache/Cache"),
                       chrome + QStringLiteral("System Profile/GPUCache")};
    QTest::newRow("a file named like a cache is not taken")
        << 2 << QStringList{chrome + QStringLiteral("Default")} << QStringList{chrome + QStringLiteral("Default/Cache")}
        << QStringList{QStringLiteral("Google/Chrome/User Data/Default/Cache")};
    // The profile exists but has no cache folder, so the category falls back to one path that is
    // not on the disk. It thus never ends up with an empty list.
    QTest::newRow("user data without caches: the single default path")
        << 2 << QStringList{chrome + QStringLiteral("Default/Extensions")} << QStringList{}
        << QStringList{QStringLiteral("Google/Chrome/User Data/Default/Cache")};
    QTest::newRow("no Chrome: the single default path")
        << 2 << QStringList{} << QStringList{} << QStringList{QStringLiteral("Google/Chrome/User Data/Default/Cache")};
    // The order expected is stable, Beta, Dev, SxS. The first entry is in Profile 1 and the second
    // in Default, so sorting by profile would fail here as well.
    QTest::newRow("Edge channels in order")
        << 3
        << QStringList{QStringLiteral("Microsoft/Edge SxS/User Data/Default/Cache"),
                       QStringLiteral("Microsoft/Edge Dev/User Data/Default/Cache"),
                       QStringLiteral("Microsoft/Edge/User Data/Profile 1/Code Cache"),
                       QStringLiteral("Microsoft/Edge Beta/User Data/Default/GPUCache")}
        << QStringList{}
        << QStringList{QStringLiteral("Microsoft/Edge/User Data/Profile 1/Code Cache"),
                       QStringLiteral("Microsoft/Edge Beta/User Data/Default/GPUCache"),
                       QStringLiteral("Microsoft/Edge Dev/User Data/Default/Cache"),
                       QStringLiteral("Microsoft/Edge SxS/User Data/Default/Cache")};
    // A Chrome cache is present, yet Edge must answer with its own default path: the two browsers'
    // folders do not mix.
    QTest::newRow("no Edge: the single default path")
        << 3 << QStringList{chrome + QStringLiteral("Default/Cache")} << QStringList{}
        << QStringList{QStringLiteral("Microsoft/Edge/User Data/Default/Cache")};
}

void TestCleanupScanner::chromiumDiscovery()
{
    QFETCH(int, category);
    QFETCH(QStringList, folders);
    QFETCH(QStringList, files);
    QFETCH(QStringList, expected);

    MachineFixture machine;
    QVERIFY(machine.isValid());
    for (const QString &folder : folders)
        QVERIFY(machine.addDir(kLocal + QLatin1Char('/') + folder));
    for (const QString &file : files)
        QVERIFY(machine.addFile(kLocal + QLatin1Char('/') + file, 10));

    // Constructed after the folders are made, because discovery runs in the constructor and later
    // folders would not be seen.
    const CleanupScanner scanner;
    // Expected paths start from the same variable the scanner uses, so the strings can be compared
    // as they are.
    const QString local = qEnvironmentVariable("LOCALAPPDATA");
    QStringList expectedPaths;
    for (const QString &path : expected)
        expectedPaths.append(local + QLatin1Char('/') + path);
    // Only the expected list is reordered. The scanner's list is compared untouched, so a wrong
    // order of channels or cache names still fails.
    QCOMPARE(scanner.category(category).paths, chromiumOrder(expectedPaths));
}

void TestCleanupScanner::firefoxDiscovery_data()
{
    QTest::addColumn<QStringList>("folders");  // Windows paths
    QTest::addColumn<QStringList>("expected"); // Windows paths, profiles in name order

    const QString roaming = kRoaming + QStringLiteral("/Mozilla/Firefox/Profiles/");
    const QString local = kLocal + QStringLiteral("/Mozilla/Firefox/Profiles/");
    // The local folders are created first, but the roaming ones must lead. Within each group the
    // order is cache2, startupCache and, for roaming only, shader-cache.
    QTest::newRow("roaming caches, then local ones")
        << QStringList{local + QStringLiteral("a1.default-release/startupCache"),
                       local + QStringLiteral("a1.default-release/cache2"),
                       roaming + QStringLiteral("a1.default-release/shader-cache"),
                       roaming + QStringLiteral("a1.default-release/cache2"),
                       roaming + QStringLiteral("a1.default-release/startupCache")}
        << QStringList{roaming + QStringLiteral("a1.default-release/cache2"),
                       roaming + QStringLiteral("a1.default-release/startupCache"),
                       roaming + QStringLiteral("a1.default-release/shader-cache"),
                       local + QStringLiteral("a1.default-release/cache2"),
                       local + QStringLiteral("a1.default-release/startupCache")};
    // The lists interleave: each profile brings its roaming and its local folder before the next
    // profile starts. All roaming folders followed by all local ones would be wrong.
    QTest::newRow("profile by profile")
        << QStringList{roaming + QStringLiteral("b2.work/cache2"), local + QStringLiteral("b2.work/cache2"),
                       roaming + QStringLiteral("c3.play/startupCache"), local + QStringLiteral("c3.play/startupCache")}
        << QStringList{roaming + QStringLiteral("b2.work/cache2"), local + QStringLiteral("b2.work/cache2"),
                       roaming + QStringLiteral("c3.play/startupCache"), local + QStringLiteral("c3.play/startupCache")};
    // Only the roaming Profiles folder says which profiles exist; the local side is then searched
    // under those names.
    QTest::newRow("a local folder without a roaming profile is not a profile")
        << QStringList{local + QStringLiteral("orphan.default/cache2"), roaming + QStringLiteral("d4.default/cache2")}
        << QStringList{roaming + QStringLiteral("d4.default/cache2")};
    // The names accepted differ by side: shader-cache counts below roaming, as the first row
    // shows, but not below local.
    QTest::newRow("local shader-cache is not taken")
        << QStringList{roaming + QStringLiteral("e5.default/cache2"), local + QStringLiteral("e5.default/shader-cache")}
        << QStringList{roaming + QStringLiteral("e5.default/cache2")};
}

void TestCleanupScanner::firefoxDiscovery()
{
    QFETCH(QStringList, folders);
    QFETCH(QStringList, expected);

    MachineFixture machine;
    QVERIFY(machine.isValid());
    for (const QString &folder : folders)
        QVERIFY(machine.addDir(folder));
    const CleanupScanner scanner;

    // The path strings are built from the environment variables exactly as the
    // scanner builds them; the machine's mapping must agree with them.
    QStringList expectedPaths;
    for (const QString &path : expected)
        expectedPaths.append(machine.hostPath(path));
    // The roaming folder is handed over as a host path because firefoxOrder lists it on the real
    // disk.
    QCOMPARE(scanner.category(4).paths,
             firefoxOrder(expectedPaths, machine.hostPath(kRoaming + QStringLiteral("/Mozilla/Firefox/Profiles"))));
}

// Without any cache folder the Firefox category must still be safe to measure
// and to empty: neither Profiles folder may be what it empties.
void TestCleanupScanner::firefoxFallbackIsSafe()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    CanaryFiles canaries;
    // These stand for data a browser cannot get back. They lie in profile folders with no cache
    // beside them, exactly where a fallback to a Profiles folder would delete them.
    QVERIFY(canaries.plant(machine.hostPath(kRoaming + QStringLiteral("/Mozilla/Firefox/Profiles/f6.default/places.sqlite"))));
    QVERIFY(canaries.plant(machine.hostPath(kLocal + QStringLiteral("/Mozilla/Firefox/Profiles/f6.default/prefs.js"))));
    QVERIFY(canaries.plant(machine.hostPath(kLocal + QStringLiteral("/Mozilla/Firefox/Profiles/custom/places.sqlite"))));

    CleanupScanner scanner;
    // Exactly one path, and below it must be the one the scanner's own static helper gives for the
    // same LOCALAPPDATA.
    QCOMPARE(scanner.category(4).paths.size(), 1);
    QCOMPARE(scanner.category(4).paths.first(),
             CleanupScanner::firefoxFallbackPath(qEnvironmentVariable("LOCALAPPDATA")));

    SignalLog log(&scanner);
    scanner.scan();
    QVERIFY(log.waitForScans(1));
    QCOMPARE(scanner.category(4).size, qint64(0));
    // Comparing path strings would not prove much; the category is really emptied, and then zero
    // bytes freed and whole canaries are demanded.
    scanner.clean({4});
    QVERIFY(log.waitForCleans(1));
    QCOMPARE(log.lastFreed, qint64(0));
    QVERIFY2(canaries.allIntact(), qPrintable(canaries.damaged().join(QStringLiteral(", "))));

    // The same without APPDATA: nothing is discovered, the fallback stands.
    qputenv("APPDATA", QByteArray());
    // A second scanner is needed because the first read its environment when it was constructed.
    // The first still holds its paths, so the two can be compared.
    const CleanupScanner withoutAppData;
    QCOMPARE(withoutAppData.category(4).paths, scanner.category(4).paths);
}

void TestCleanupScanner::scanMeasuresEveryCategoryInOrder()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    CleanupScanner scanner;
    // Measured before any file is added, so only the skeleton counts. The exact sums below are
    // this baseline plus the known additions.
    const QList<qint64> baseline = measuredSizes(scanner);
    QCOMPARE(baseline.size(), 11);

    const QList<CategoryFile> files = oneFilePerCategory();
    QVERIFY(addAll(machine, files));
    // A second file deep down and a hidden one count as well.
    QVERIFY(machine.addFile(QStringLiteral("C:/Windows.old/Program Files/App/a/b/c/app.dll"), 123));
    // A second user's folder in the recycle bin: its 129 bytes count along with those of the first
    // user.
    QVERIFY(machine.addFile(QStringLiteral("C:/$Recycle.Bin/S-1-5-21-1001/desktop.ini"), 129));
    CleanupScanner fresh; // the browser folders exist only now
    SignalLog log(&fresh);
    fresh.scan();
    QVERIFY(log.waitForScans(1));
    // One report after each category, as k * 100 / 11 cut down to a whole number: 6 of 11 is 54.5
    // and reported as 54, 7 of 11 is 63.6 and reported as 63. The end signal comes once, after
    // 100.
    QCOMPARE(log.entries,
             QStringList({QStringLiteral("scan 9"), QStringLiteral("scan 18"), QStringLiteral("scan 27"),
                          QStringLiteral("scan 36"), QStringLiteral("scan 45"), QStringLiteral("scan 54"),
                          QStringLiteral("scan 63"), QStringLiteral("scan 72"), QStringLiteral("scan 81"),
                          QStringLiteral("scan 90"), QStringLiteral("scan 100"), QStringLiteral("scanFinished")}));
    for (const CategoryFile &file : files) {
        // For the recycle bin this becomes baseline + 10000 + 129, for the old Windows folder
        // baseline + 11000 + 123, and for the others just baseline plus the file.
        qint64 expected = baseline.at(file.index) + file.size;
        if (file.index == 9)
            expected += 129;
        if (file.index == 10)
            expected += 123;
        QCOMPARE(fresh.category(file.index).size, expected);
    }
}

void TestCleanupScanner::mrtLogIsCountedAndRemoved()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    QVERIFY(machine.addFile(QStringLiteral("C:/Windows/Temp/MRT.log"), 4000));
    QVERIFY(machine.addFile(QStringLiteral("C:/Windows/Logs/CBS/CBS.log"), 600));
    CleanupScanner scanner;
    SignalLog log(&scanner);
    scanner.scan();
    QVERIFY(log.waitForScans(1));
    // 4000 bytes of MRT.log plus 600 of CBS.log. The exact sum also shows that the skeleton adds
    // nothing to this category.
    QCOMPARE(scanner.category(5).size, qint64(4600));
    // Also under C:/Windows/Temp, where it counts once more.
    QVERIFY(scanner.category(0).size >= 4000);

    // Only the logs are cleaned, so a missing MRT.log afterwards is the work of this category and
    // not of the temp one.
    scanner.clean({5});
    QVERIFY(log.waitForCleans(1));
    QCOMPARE(log.lastFreed, qint64(4600));
    QVERIFY(!QFileInfo::exists(machine.hostPath(QStringLiteral("C:/Windows/Temp/MRT.log"))));
    // A listed folder is emptied and kept, while a listed file is removed itself. The folder
    // around that file, C:/Windows/Temp, has to stay.
    QVERIFY(isEmptyFolder(machine.hostPath(QStringLiteral("C:/Windows/Logs"))));
    QVERIFY(QFileInfo(machine.hostPath(QStringLiteral("C:/Windows/Temp"))).isDir());
}

void TestCleanupScanner::cleanProgress_data()
{
    // The percentage follows the position in the given list, not the number of valid entries. An
    // invalid index takes its share but sends no report.
    QTest::addColumn<QList<int>>("indices");
    QTest::addColumn<QStringList>("progress");
    QTest::addColumn<QList<int>>("cleaned"); // categories whose file must be gone

    QTest::newRow("empty list") << QList<int>{} << QStringList{} << QList<int>{};
    QTest::newRow("one category") << QList<int>{6} << QStringList{QStringLiteral("clean 100")} << QList<int>{6};
    // One, two and three thirds, cut to 33, 66 and 100. The order given is not the list's order,
    // and it must be accepted as it is.
    QTest::newRow("three in the order given")
        << QList<int>{9, 0, 10}
        << QStringList{QStringLiteral("clean 33"), QStringLiteral("clean 66"), QStringLiteral("clean 100")}
        << QList<int>{9, 0, 10};
    // Position 1 of 2 reports 50. Position 2 is invalid and silent, so 100 is never sent and only
    // the end signal tells that the clean is over.
    QTest::newRow("last index out of range stays below 100")
        << QList<int>{1, 11} << QStringList{QStringLiteral("clean 50")} << QList<int>{1};
    QTest::newRow("negative index first")
        << QList<int>{-1, 2} << QStringList{QStringLiteral("clean 100")} << QList<int>{2};
    // Four positions of 25 each: the second and the fourth are invalid, so 50 and 100 are missing
    // from the reports.
    QTest::newRow("invalid in the middle still counts")
        << QList<int>{3, 99, 4, -5}
        << QStringList{QStringLiteral("clean 25"), QStringLiteral("clean 75")} << QList<int>{3, 4};
    // No progress at all, but the end signal with 0 bytes is still expected, as it is for the
    // empty list.
    QTest::newRow("only invalid indices") << QList<int>{11, -1} << QStringList{} << QList<int>{};
}

void TestCleanupScanner::cleanProgress()
{
    QFETCH(QList<int>, indices);
    QFETCH(QStringList, progress);
    QFETCH(QList<int>, cleaned);

    MachineFixture machine;
    QVERIFY(machine.isValid());
    const QList<CategoryFile> files = oneFilePerCategory();
    QVERIFY(addAll(machine, files));
    CleanupScanner scanner;
    // Taken after the files are in place, so the sizes include the skeleton's own files and give
    // the exact number of bytes a clean must free.
    const QList<qint64> before = measuredSizes(scanner);
    QCOMPARE(before.size(), 11);

    // Attached only now, when the measuring scan is over, because the whole log is compared and
    // must hold nothing but the clean.
    SignalLog log(&scanner);
    scanner.clean(indices);
    QVERIFY(log.waitForCleans(1));

    // For the row 9, 0, 10 this adds the measured sizes of these three categories, whatever the
    // skeleton holds in them.
    qint64 expectedFreed = 0;
    for (int index : cleaned)
        expectedFreed += before.at(index);
    QStringList expectedLog = progress;
    expectedLog.append(QStringLiteral("cleanFinished %1").arg(expectedFreed));
    QCOMPARE(log.entries, expectedLog);

    // Checks both directions: the files of cleaned categories are gone, and those of all others
    // are still there.
    for (const CategoryFile &file : files)
        QCOMPARE(QFileInfo::exists(machine.hostPath(file.windowsPath)), !cleaned.contains(file.index));
    // A clean leaves the sizes to the next scan.
    for (int i = 0; i < 11; ++i)
        QCOMPARE(scanner.category(i).size, before.at(i));
}

void TestCleanupScanner::withoutLocalAppDataNothingLeavesTheMachine()
{
    // Without the variable, "/CrashDumps" and the like would be folders at the
    // root of the drive: no path may point there, and a clean of every
    // category must still run and leave the machine's own folders emptied.
    MachineFixture machine;
    QVERIFY(machine.isValid());
    // The variable is missing only while the scanner is constructed. It is put back before the
    // first check, since a failing QVERIFY leaves the function at once and would otherwise skip
    // the restoring.
    const QByteArray saved = qgetenv("LOCALAPPDATA");
    qunsetenv("LOCALAPPDATA");
    // On the heap, so that the object made while the variable is missing can live on after it is
    // back.
    std::unique_ptr<CleanupScanner> scanner = std::make_unique<CleanupScanner>();
    qputenv("LOCALAPPDATA", saved);

    const QString root = machine.root();
    for (const JunkCategory &category : scanner->categories()) {
        QVERIFY2(!category.paths.isEmpty(), qPrintable(category.id));
        // A path may be empty, but anything else must lie below the machine's root.
        for (const QString &path : category.paths)
            QVERIFY2(path.isEmpty() || path.startsWith(root), qPrintable(category.id + QStringLiteral(": ") + path));
    }
    // The thumbnail category has no other location to offer, so it keeps one empty entry rather
    // than a path made from half a name.
    QCOMPARE(scanner->category(7).paths, QStringList{QString()});

    // Category 8 also covers this folder, which does not depend on LOCALAPPDATA, so part of the
    // category still has real work to do.
    QVERIFY(machine.addFile(QStringLiteral("C:/Windows/Minidump/a.dmp"), 100));
    SignalLog log(scanner.get());
    // The five categories that build paths from LOCALAPPDATA. Exactly 100 bytes, the one dump
    // file, may be freed; more would mean that something else was emptied.
    scanner->clean({2, 3, 4, 7, 8});
    QVERIFY(log.waitForCleans(1));
    QCOMPARE(log.lastFreed, qint64(100));
}

void TestCleanupScanner::cleanKeepsTheCategoryFolders()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    QVERIFY(addAll(machine, oneFilePerCategory()));
    QVERIFY(machine.addFile(QStringLiteral("C:/Windows/Temp/MRT.log"), 10));
    QVERIFY(machine.addFile(QStringLiteral("C:/$Recycle.Bin/S-1-5-21-1002/$I0001.txt"), 10));
    // A chain of folders without files: it frees no bytes but must go too, or the folder would not
    // be empty at the end.
    QVERIFY(machine.addDir(QStringLiteral("C:/Windows.old/Users/old/Documents")));
    CleanupScanner scanner;
    // Opening the unnamed QFile for writing creates an empty file, and the object closes it again
    // at the end of the statement.
    QVERIFY(QFile(QDir::tempPath() + QStringLiteral("/user.tmp")).open(QIODevice::WriteOnly));

    SignalLog log(&scanner);
    // Category 0 comes before 5, so MRT.log is already gone when the logs are cleaned. A missing
    // path must not stop the run.
    scanner.clean({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    QVERIFY(log.waitForCleans(1));

    for (const QString &folder : {QStringLiteral("C:/Windows/Temp"), QStringLiteral("C:/$Recycle.Bin"),
                                  QStringLiteral("C:/Windows.old"), QStringLiteral("C:/Windows/Logs"),
                                  QStringLiteral("C:/Windows/Prefetch"),
                                  QStringLiteral("C:/Windows/SoftwareDistribution/Download"),
                                  kLocal + QStringLiteral("/Microsoft/Windows/Explorer")})
        QVERIFY2(isEmptyFolder(machine.hostPath(folder)), qPrintable(folder));
    QVERIFY(isEmptyFolder(QDir::tempPath()));
    // Cache folders are emptied, not removed: the browser finds them where it left them.
    for (const QString &cache : scanner.category(2).paths + scanner.category(3).paths + scanner.category(4).paths)
        QVERIFY2(isEmptyFolder(cache), qPrintable(cache));
    // The folder above several categories must remain, since only what lies inside the listed
    // folders may go.
    QVERIFY(QFileInfo(machine.hostPath(QStringLiteral("C:/Windows"))).isDir());
}

// The canary test through the scanner's own clean: links in both temp folders
// lead to a folder and a file outside, files lie beside the category folders.
void TestCleanupScanner::cleanNeverFollowsLinks()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    CanaryFiles canaries;
    // The target of the folder links. It has canaries at its top and one level down, so both a
    // shallow and a deep loss would show.
    const QString outsideFolder = machine.hostPath(QStringLiteral("C:/Users/demo/Documents/Projects"));
    QVERIFY(!canaries.plantIn(outsideFolder).isEmpty());
    QVERIFY(!canaries.plantIn(outsideFolder + QStringLiteral("/src")).isEmpty());
    // plantIn returns the path of the file it made, and an empty string on failure. The path is
    // kept here because the file links need a target.
    const QString outsideFile = canaries.plantIn(machine.hostPath(QStringLiteral("C:/Users/demo/Desktop")));
    QVERIFY(!outsideFile.isEmpty());
    // Beside the category folders rather than behind a link: these catch a clean that reaches one
    // level too high.
    QVERIFY(!canaries.plantIn(machine.hostPath(QStringLiteral("C:/Windows"))).isEmpty());
    QVERIFY(!canaries.plantIn(machine.hostPath(kLocal)).isEmpty());

    const QString windowsTemp = machine.hostPath(QStringLiteral("C:/Windows/Temp"));
    const QString userTemp = QDir::tempPath();
    QVERIFY(machine.addFile(QStringLiteral("C:/Windows/Temp/x/y.tmp"), 700));
    // Both paths of category 0 get the same links, at the top and two folders down, so the walk
    // meets them at different depths.
    for (const QString &temp : {windowsTemp, userTemp}) {
        QDir().mkpath(temp + QStringLiteral("/deep/er"));
        QVERIFY(QFile::link(outsideFolder, temp + QStringLiteral("/folder-link")));
        QVERIFY(QFile::link(outsideFile, temp + QStringLiteral("/file-link")));
        QVERIFY(QFile::link(outsideFolder, temp + QStringLiteral("/deep/er/folder-link")));
    }

    CleanupScanner scanner;
    SignalLog log(&scanner);
    scanner.scan();
    QVERIFY(log.waitForScans(1));
    // Only y.tmp counts. Neither the links nor the canaries behind them add to the size.
    QCOMPARE(scanner.category(0).size, qint64(700));

    scanner.clean({0});
    QVERIFY(log.waitForCleans(1));
    QCOMPARE(log.lastFreed, qint64(700));
    QVERIFY2(canaries.allIntact(), qPrintable(canaries.damaged().join(QStringLiteral(", "))));
    // The links themselves are junk and must be gone, while what they point to is intact.
    QVERIFY(isEmptyFolder(windowsTemp));
    QVERIFY(isEmptyFolder(userTemp));
}

void TestCleanupScanner::filesThatStayAreNotFreed()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    // Three sizes of different magnitude, so the freed total tells which files went: 100000 + 30
    // without the 2500 of the locked one.
    QVERIFY(machine.addFile(QStringLiteral("C:/Windows.old/Windows/System32/a.dll"), 100000));
    QVERIFY(machine.addFile(QStringLiteral("C:/Windows.old/Windows/System32/held/b.dll"), 2500));
    QVERIFY(machine.addFile(QStringLiteral("C:/Windows.old/c.txt"), 30));
    // Must stay alive to the end of the test, as it holds the lock during both the clean and the
    // scan after it.
    const LockedFile locked(machine.hostPath(QStringLiteral("C:/Windows.old/Windows/System32/held/b.dll")));
    if (!locked.isLocked())
        QSKIP("this file system cannot lock a file against removal");

    CleanupScanner scanner;
    SignalLog log(&scanner);
    scanner.clean({10});
    QVERIFY(log.waitForCleans(1));
    // The clean goes on past the file it cannot remove, and counts only what really went.
    QCOMPARE(log.lastFreed, qint64(100030));
    scanner.scan();
    QVERIFY(log.waitForScans(1));
    // The new scan finds just the locked file, which agrees with what the clean did not claim.
    QCOMPARE(scanner.category(10).size, qint64(2500));
}

// A rescan asked for while a scan runs: both finish and the sizes are right.
void TestCleanupScanner::overlappingScansAgree()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    // Many folders make the first scan take a while, so the second request is likely to come in
    // during it.
    for (int i = 0; i < 200; ++i)
        QVERIFY(machine.addFile(QStringLiteral("C:/Windows.old/d%1/f.bin").arg(i), 1000 + i));
    CleanupScanner scanner;
    SignalLog log(&scanner);
    scanner.scan();
    scanner.scan();
    // An empty clean joins the two scans. It has nothing to remove, so the sizes cannot be
    // disturbed, but it still has to send its end signal.
    scanner.clean({});
    QVERIFY(log.waitForScans(2));
    QVERIFY(log.waitForCleans(1));
    // Each scan reports its own way to 100; neither is dropped or merged into the other.
    QCOMPARE(log.entries.count(QStringLiteral("scan 100")), 2);
    // The sum of 1000 + i for i from 0 to 199: 200000 + 19900 = 219900. Sizes added up by both
    // scans would give twice that.
    QCOMPARE(scanner.category(10).size, qint64(200 * 1000 + 199 * 200 / 2));
}

// The page (and with it the scanner) can go while tasks still run: they must
// neither touch the scanner nor report anything afterwards.
void TestCleanupScanner::tasksOutliveTheScanner()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    // Two thousand nested folders keep the tasks walking long enough for the scanner to be
    // destroyed in the meantime.
    for (int i = 0; i < 2000; ++i)
        QVERIFY(machine.addFile(QStringLiteral("C:/Windows.old/d%1/e/f.bin").arg(i), 10));

    auto scanner = std::make_unique<CleanupScanner>();
    int reports = 0;
    QObject receiver;
    auto count = [&reports] { ++reports; };
    connect(scanner.get(), &CleanupScanner::scanProgress, &receiver, count, Qt::QueuedConnection);
    connect(scanner.get(), &CleanupScanner::scanFinished, &receiver, count, Qt::QueuedConnection);
    connect(scanner.get(), &CleanupScanner::cleanFinished, &receiver, count, Qt::QueuedConnection);
    // Two scans and a clean are started with no waiting between them, so both kinds of task are
    // put to the test.
    scanner->scan();
    scanner->scan();
    scanner->clean({10}); // Windows.old
    // The scanner goes while its tasks still walk and will report: a task
    // that reached the scanner itself instead of its guard would now use a
    // destroyed object, which the sanitizer build reports as a failure.
    QVERIFY2(QThreadPool::globalInstance()->activeThreadCount() > 0,
             "the tasks ended before the scanner went; the test would prove nothing");
    // From here on the tasks must manage without the scanner, whose destructor runs on this thread
    // while they are under way.
    scanner.reset();

    // The tasks read and delete files of the machine, so they have to be over before it is torn
    // down at the end of the function.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
    // The size hand-overs queued for the scanner itself are dropped with it.
    QCoreApplication::processEvents();
    // Delivers whatever is still posted, so a late call aimed at the destroyed scanner would show
    // inside this test and not in a later one.
    QCoreApplication::sendPostedEvents();
}

// The first reproduction: a folder under C:\Windows\Temp with 3,000 names,
// renamed away and replaced by a link to Documents right after its first file
// went. Removing by path strings followed the link and emptied Documents.
void TestCleanupScanner::folderSwappedForALinkMidClean()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    CanaryFiles canaries;
    const QString documents = machine.hostPath(QStringLiteral("C:/Users/demo/Documents"));
    // As many documents as there are junk files. The number is padded to four digits, from
    // doc0000.txt to doc2999.txt.
    for (int i = 0; i < 3000; ++i)
        QVERIFY(canaries.plant(documents + QStringLiteral("/doc%1.txt").arg(i, 4, 10, QLatin1Char('0'))));
    const QString big = machine.hostPath(QStringLiteral("C:/Windows/Temp/big"));

    // The attacker must win the race once: on a loaded machine its thread
    // may only run after the clean is over, and then there is nothing to swap.
    bool swapped = false;
    for (int attempt = 0; attempt < 5 && !swapped; ++attempt) {
        QFile::remove(big); // the link of an earlier attempt, never its target
        for (int i = 0; i < 3000; ++i)
            QVERIFY(machine.addFile(QStringLiteral("C:/Windows/Temp/big/f%1.tmp").arg(i, 4, 10, QLatin1Char('0')), 10));
        // Unsorted, to get the names in the order the file system lists them: the first one is the
        // file whose disappearance the thread waits for.
        const QStringList names = QDir(big).entryList(QDir::Files, QDir::NoSort);
        QVERIFY(!names.isEmpty());

        CleanupScanner scanner;
        SignalLog log(&scanner);
        // Atomic, because the thread and the test both use these flags while the clean runs.
        std::atomic<bool> linked{false};
        std::atomic<bool> stop{false};
        // The thread works on locals of this loop pass by reference, so it must be joined before
        // the pass ends.
        std::thread attacker([&] {
            // Waits for the first removal, then swaps at once.
            while (!stop && QFileInfo::exists(big + QLatin1Char('/') + names.first()))
                std::this_thread::yield();
            // The clean ended without the awaited file disappearing, so nothing is swapped and the
            // next attempt starts afresh.
            if (stop)
                return;
            // The renamed folder stays under C:/Windows/Temp, and the link takes over its old
            // name, so the old path string now leads to the documents.
            QDir().rename(big, big + QStringLiteral(".old%1").arg(attempt));
            linked = QFile::link(documents, big);
        });
        scanner.clean({0});
        // Kept in a variable instead of a QVERIFY here: a failing check would return with the
        // thread still joinable, and its destructor would then end the program.
        const bool finished = log.waitForCleans(1, 60000);
        // Releases the thread if it is still waiting for the first file to go, so that the join
        // cannot hang.
        stop = true;
        attacker.join();
        QVERIFY(finished);
        swapped = linked;

        QVERIFY2(canaries.allIntact(),
                 qPrintable(QStringLiteral("%1 documents damaged").arg(canaries.damaged().size())));
        // What was freed is what went: the 3,000 junk files at most, never the documents.
        QVERIFY(log.lastFreed > 0 && log.lastFreed <= 30000);
    }
    // Without one successful swap the checks above would have passed without testing anything, so
    // that counts as a failure.
    QVERIFY2(swapped, "the folder was never swapped while the clean ran");
}

void TestCleanupScanner::protectedTemp_data()
{
    // The values are written as registry text, with their percent variables, and are expanded
    // later. The second column holds the expanded location.
    QTest::addColumn<QString>("temp");       // as set in HKEY_CURRENT_USER\Environment
    QTest::addColumn<QString>("protection"); // the protected location shown, empty for none

    QTest::newRow("TEMP at the drive root") << QStringLiteral("C:\\") << QStringLiteral("C:\\");
    QTest::newRow("TEMP at the profile") << QStringLiteral("%USERPROFILE%") << QStringLiteral("C:\\Users\\demo");
    QTest::newRow("TEMP at C:\\Users") << QStringLiteral("C:\\Users") << QStringLiteral("C:\\Users");
    QTest::newRow("TEMP at the Windows folder") << QStringLiteral("%SystemRoot%") << QStringLiteral("C:\\Windows");
    // The folder lies below the protected profile and is still allowed: protection concerns the
    // location itself, not all that is under it.
    QTest::newRow("a normal TEMP") << QStringLiteral("%USERPROFILE%\\AppData\\Local\\Temp") << QString();
    QTest::newRow("a TEMP of its own") << QStringLiteral("C:\\Scratch\\Temp") << QString();
}

// The second reproduction: with TEMP at the profile, one clean of the default
// selection deleted Documents, Desktop and AppData; at C:\ also Program Files.
void TestCleanupScanner::protectedTemp()
{
    QFETCH(QString, temp);
    QFETCH(QString, protection);
    MachineFixture machine;
    QVERIFY(machine.isValid());
    // Needed by the last row only, but harmless to the others. It must exist before TEMP is
    // pointed at it.
    QVERIFY(machine.addDir(QStringLiteral("C:/Scratch/Temp")));
    // Comes before the scanner and before each use of QDir::tempPath(), since both depend on the
    // new setting.
    QVERIFY(setUserTemp(machine, temp));
    CanaryFiles canaries;
    // One canary in each region a clean from the profile, from C:\Users, from the Windows folder
    // or from the drive root would reach.
    for (const char *folder : {"C:/Users/demo/Documents", "C:/Users/demo/Desktop", "C:/Users/demo/AppData/Roaming/App",
                               "C:/Program Files/App", "C:/Users/Public/Music", "C:/Windows/System32/drivers"})
        QVERIFY(!canaries.plantIn(machine.hostPath(QString::fromLatin1(folder))).isEmpty());
    QVERIFY(machine.addFile(QStringLiteral("C:/Windows/Temp/junk.tmp"), 1000));
    // Placed in the temp folder of the row, whichever that is. In the unprotected rows it must be
    // gone at the end.
    QVERIFY(QFile(QDir::tempPath() + QStringLiteral("/user.tmp")).open(QIODevice::WriteOnly));

    CleanupScanner scanner;
    // value(1) gives an empty string if there is no second path, so a missing entry fails the
    // comparison instead of stopping the program.
    QCOMPARE(scanner.category(0).paths.value(1), QDir::tempPath());
    QCOMPARE(scanner.category(0).protectedLocation, protection);
    const QString pathLine = CleanupRowWidget::pathLine(scanner.category(0));
    QVERIFY2(pathLine.startsWith(QStringLiteral("C:\\Windows\\Temp")), qPrintable(pathLine));
    // Every string contains the empty one, so this says nothing in the unprotected rows. The
    // length check below covers them: the line is longer than the plain Windows path exactly when
    // a location is protected.
    QCOMPARE(pathLine.contains(protection), true);
    QCOMPARE(pathLine.size() > QStringLiteral("C:\\Windows\\Temp").size(), !protection.isEmpty());

    SignalLog log(&scanner);
    scanner.scan();
    QVERIFY(log.waitForScans(1));
    // The junk file holds 1000 bytes, so zero shows that a protected category is not measured
    // either, not even in its other folder.
    if (!protection.isEmpty())
        QCOMPARE(scanner.category(0).size, qint64(0));
    // Collects what is selected from the start, so the clean is the one a user gets without
    // changing any choice.
    QList<int> defaults;
    for (int i = 0; i < scanner.count(); ++i) {
        if (scanner.category(i).selected)
            defaults.append(i);
    }
    scanner.clean(defaults);
    QVERIFY(log.waitForCleans(1));
    QVERIFY2(canaries.allIntact(), qPrintable(canaries.damaged().join(QStringLiteral(", "))));
    // A protected category is not emptied at all, not even its harmless folder.
    QCOMPARE(QFileInfo::exists(machine.hostPath(QStringLiteral("C:/Windows/Temp/junk.tmp"))), !protection.isEmpty());
    if (protection.isEmpty())
        QVERIFY(isEmptyFolder(QDir::tempPath()));
}

// The third reproduction: a profile folder linked to Documents\Work made the
// clean delete Work\Cache and Work\Code Cache. Links at any level of the
// discovery (profile, User Data, Service Worker, a Firefox profile) are
// skipped; hidden profile folders are profiles like any other.
void TestCleanupScanner::discoveryNeverFollowsLinks()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    CanaryFiles canaries;
    // Holds folders with the cache names of both browsers, so any link that is followed would find
    // something to empty.
    const QString work = machine.hostPath(QStringLiteral("C:/Users/demo/Documents/Work"));
    for (const char *cache : {"Cache", "Code Cache", "Service Worker/CacheStorage", "cache2", "startupCache"})
        QVERIFY(!canaries.plantIn(work + QLatin1Char('/') + QString::fromLatin1(cache)).isEmpty());

    const QString chrome = kLocal + QStringLiteral("/Google/Chrome/User Data");
    QVERIFY(machine.addFile(chrome + QStringLiteral("/Default/Cache/data_1"), 100));
    // A name with a leading dot counts as hidden on Unix-like systems. Its 10 bytes make it
    // visible in the measured size.
    QVERIFY(machine.addFile(chrome + QStringLiteral("/.hidden/Cache/data_1"), 10));
    QVERIFY(machine.addDir(chrome + QStringLiteral("/Profile 2")));
    // The profile itself is a link: Work would pass for a profile with a Cache and a Code Cache.
    QVERIFY(QFile::link(work, machine.hostPath(chrome + QStringLiteral("/Profile 9"))));
    // Here the profile is a real folder and only the part below it is a link, so checking the
    // profile alone would not be enough.
    QVERIFY(QFile::link(work + QStringLiteral("/Service Worker"),
                        machine.hostPath(chrome + QStringLiteral("/Profile 2/Service Worker"))));
    // Edge's whole User Data is a link.
    QVERIFY(machine.addDir(kLocal + QStringLiteral("/Microsoft/Edge")));
    // Through this link Documents would look like a User Data folder, with Work as one of its
    // profiles.
    QVERIFY(QFile::link(machine.hostPath(QStringLiteral("C:/Users/demo/Documents")),
                        machine.hostPath(kLocal + QStringLiteral("/Microsoft/Edge/User Data"))));
    const QString firefox = kRoaming + QStringLiteral("/Mozilla/Firefox/Profiles");
    QVERIFY(machine.addFile(firefox + QStringLiteral("/a1.default/cache2/e1"), 1000));
    QVERIFY(QFile::link(work, machine.hostPath(firefox + QStringLiteral("/b2.linked"))));
    QVERIFY(machine.addDir(kLocal + QStringLiteral("/Mozilla/Firefox/Profiles")));
    // Carries the name of the real roaming profile, so the search on the local side does come upon
    // it and has to refuse it.
    QVERIFY(QFile::link(work, machine.hostPath(kLocal + QStringLiteral("/Mozilla/Firefox/Profiles/a1.default"))));

    CleanupScanner scanner;
    // Both sides go through the same ordering. The hidden folder is not in the plain listing and
    // gets -1, so it lands first on either side and the comparison does not depend on listing
    // order.
    QCOMPARE(chromiumOrder(scanner.category(2).paths),
             chromiumOrder(hostPaths(machine, {chrome + QStringLiteral("/Default/Cache"),
                                               chrome + QStringLiteral("/.hidden/Cache")})));
    // With its only User Data folder skipped, Edge is left with the default path, just as if it
    // were not installed.
    QCOMPARE(scanner.category(3).paths,
             QStringList{qEnvironmentVariable("LOCALAPPDATA") + QStringLiteral("/Microsoft/Edge/User Data/Default/Cache")});
    QCOMPARE(scanner.category(4).paths, hostPaths(machine, {firefox + QStringLiteral("/a1.default/cache2")}));

    SignalLog log(&scanner);
    scanner.scan();
    QVERIFY(log.waitForScans(1));
    QCOMPARE(scanner.category(2).size, qint64(110));
    scanner.clean({2, 3, 4});
    QVERIFY(log.waitForCleans(1));
    // 110 bytes from Chrome, none from Edge and 1000 from the real Firefox profile.
    QCOMPARE(log.lastFreed, qint64(1110));
    QVERIFY2(canaries.allIntact(), qPrintable(canaries.damaged().join(QStringLiteral(", "))));
}

// MRT.log as a dangling link is junk like the file itself: the logs category
// removes the link (as itself, never what it names).
void TestCleanupScanner::danglingMrtLogIsRemoved()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    const QString log = machine.hostPath(QStringLiteral("C:/Windows/Temp/MRT.log"));
    // The target is never created, so the link dangles from the start.
    QVERIFY(QFile::link(machine.hostPath(QStringLiteral("C:/Windows/Temp/gone.log")), log));
    CleanupScanner scanner;
    // The trailing underscore is needed because Qt defines signals as a macro; the name log is
    // already taken by the path.
    SignalLog signals_(&scanner);
    scanner.clean({5});
    QVERIFY(signals_.waitForCleans(1));
    // Asks about the link itself. exists() follows links and is false for a dangling one, so the
    // check below would pass even if the link were still there.
    QVERIFY(!QFileInfo(log).isSymLink());
    QVERIFY(!QFileInfo::exists(log));
}

// Discovery happens once, at start; a profile folder replaced by a link to
// Documents\Work afterwards must not make the clean empty Work\Cache.
void TestCleanupScanner::profileSwappedForALinkAfterDiscovery()
{
    MachineFixture machine;
    QVERIFY(machine.isValid());
    CanaryFiles canaries;
    const QString work = machine.hostPath(QStringLiteral("C:/Users/demo/Documents/Work"));
    QVERIFY(!canaries.plantIn(work + QStringLiteral("/Cache")).isEmpty());
    QVERIFY(!canaries.plantIn(work + QStringLiteral("/Code Cache")).isEmpty());
    const QString profile = machine.hostPath(kLocal + QStringLiteral("/Google/Chrome/User Data/Default"));
    QVERIFY(machine.addFile(kLocal + QStringLiteral("/Google/Chrome/User Data/Default/Cache/data_1"), 100));
    QVERIFY(machine.addFile(kLocal + QStringLiteral("/Google/Chrome/User Data/Default/Code Cache/js/x"), 100));

    // Must come before the swap: the scanner now holds path strings that were right when it found
    // them.
    CleanupScanner scanner;
    QCOMPARE(scanner.category(2).paths.size(), 2);
    QVERIFY(QDir().rename(profile, profile + QStringLiteral(".old")));
    // The stored paths are unchanged as text, but now lead to Work/Cache and Work/Code Cache, both
    // of which exist.
    QVERIFY(QFile::link(work, profile));

    SignalLog log(&scanner);
    scanner.clean({2});
    QVERIFY(log.waitForCleans(1));
    // The original 200 bytes moved away with the renamed profile, so any freed byte would have
    // come from Work.
    QCOMPARE(log.lastFreed, qint64(0));
    QVERIFY2(canaries.allIntact(), qPrintable(canaries.damaged().join(QStringLiteral(", "))));
}

// Entry point for the program that runs the suites. The result is that of qExec: 0 when all tests
// passed, otherwise not 0.
int runCleanupScannerTests(int argc, char **argv)
{
    TestCleanupScanner suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "TestCleanupScanner.moc"
