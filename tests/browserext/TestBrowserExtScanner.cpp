// The scanner on profiles written into a test machine: version choice, name
// localisation, the Preferences and Firefox filters, merging, and profile
// files that are broken, huge, hostile or reached through links.

#include "BrowserProfiles.h"
#include "TestSuites.h"

#include "browserext/BrowserExtScanner.h"
#include "support/MachineFixture.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Also the expected name wherever localisation fails, since the scanner then falls back to the id.
const QString kId = QStringLiteral("aaaabbbbccccddddeeeeffffgggghhhh");

// Turns a scan result into short strings that one comparison can check for content and order. The
// first word of the browser is dropped: an entry from "Microsoft Edge" named Edge becomes
// "Edge:Edge".
QStringList names(const QList<BrowserExt> &exts)
{
    QStringList result;
    for (const BrowserExt &ext : exts)
        result.append(ext.browser.section(QLatin1Char(' '), 1) + QLatin1Char(':') + ext.name);
    return result;
}

// Scans one profile directly, without the search for browser roots and profiles that scanChrome
// does, so a test sees only what it planted in Default.
QList<BrowserExt> scanDefaultProfile(MachineFixture &machine)
{
    return BrowserExtScanner::scanChromiumProfile(machine.hostPath(BrowserProfiles::chromeDefault),
                                                  BrowserNames::chrome());
}

} // namespace

// The tests work at several levels: versionKey and versionLess on plain strings,
// scanChromiumProfile on a single profile, scanChrome and scanFirefox on a whole browser, and the
// scanner thread with its scanDone signal for the merged list. Those that need files build a new
// machine per test and per data row, so no profile carries over. The class itself holds no state.
class TestBrowserExtScanner : public QObject
{
    Q_OBJECT

private slots:
    void versionKey_data();
    void versionKey();
    void highestVersionFolderIsRead();
    void localisedName_data();
    void localisedName();
    void descriptionReferenceIsCleared();
    void preferencesHideExtensions_data();
    void preferencesHideExtensions();
    void foldersWithoutManifestOrThemesAreLeftOut();
    void icon_data();
    void icon();
    void firefoxAddons_data();
    void firefoxAddons();
    void sameExtensionIsListedOncePerBrowser();
    void bothBasesNamingOneFolderGiveEachRootOnce();
    void brokenProfileFilesContributeNothing_data();
    void brokenProfileFilesContributeNothing();
    void linkedProfilesAreSkipped();
    void runEmitsTheMergedListOnce();
};

// A version folder's name is cut at dots and underscores, and each part becomes one number of the
// key.
void TestBrowserExtScanner::versionKey_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<qint64>>("key");
    QTest::newRow("dots and underscore") << u"1.10.0_0"_s << QList<qint64>{1, 10, 0, 0};
    // Empty parts count as 0 and are not dropped: "1..2_" splits into 1, nothing, 2 and nothing.
    // Dropping them would move later parts to the wrong place in a comparison.
    QTest::newRow("empty parts kept") << u"1..2_"_s << QList<qint64>{1, 0, 2, 0};
    QTest::newRow("not a number is 0") << u"beta.3"_s << QList<qint64>{0, 3};
    // The first part does not fit into 64 bits and becomes 0, so such a folder ranks low instead
    // of beating every real version.
    QTest::newRow("too large for a number") << u"99999999999999999999.1"_s << QList<qint64>{0, 1};
}

void TestBrowserExtScanner::versionKey()
{
    QFETCH(QString, name);
    QFETCH(QList<qint64>, key);
    QCOMPARE(BrowserExtScanner::versionKey(name), key);
}

// Checks the ordering on its own first, then that a scan picks the folder by it.
void TestBrowserExtScanner::highestVersionFolderIsRead()
{
    // Each pair has the lower version first. Compared as text, 10.0_0 would come before 2.0_0 and
    // 1.10.0_0 before 1.9.3_0. In the last pair the keys are equal up to the end of the shorter
    // one, which then counts as lower.
    const QList<QPair<QString, QString>> orders = {{u"2.0_0"_s, u"10.0_0"_s}, {u"1.9.3_0"_s, u"1.10.0_0"_s}, {u"1.0"_s, u"1.0.0"_s}};
    for (const auto &order : orders) {
        QVERIFY2(BrowserExtScanner::versionLess(order.first, order.second), qPrintable(order.first));
        // The reverse must be false as well, or an ordering that says yes to everything would
        // pass.
        QVERIFY(!BrowserExtScanner::versionLess(order.second, order.first));
    }

    MachineFixture machine;
    BrowserProfiles profiles(machine);
    // By text the folders sort as 10.0_0, 2.0_0, 9.0_0, so taking the last by name would give Mid,
    // and only a numeric comparison gives New.
    QVERIFY(profiles.addChromeExtension(BrowserProfiles::chromeDefault, kId, u"2.0_0"_s, R"({"name":"Old"})"));
    QVERIFY(profiles.addChromeExtension(BrowserProfiles::chromeDefault, kId, u"10.0_0"_s, R"({"name":"New"})"));
    QVERIFY(profiles.addChromeExtension(BrowserProfiles::chromeDefault, kId, u"9.0_0"_s, R"({"name":"Mid"})"));
    const QList<BrowserExt> exts = scanDefaultProfile(machine);
    // Three version folders of one id make one entry, not three.
    QCOMPARE(exts.size(), 1);
    QCOMPARE(exts.first().name, QStringLiteral("New"));
    // Without u"version"_s in the manifest the folder's name is the version.
    QCOMPARE(exts.first().version, QStringLiteral("10.0_0"));
}

// A name of the form __MSG_key__ is looked up in the messages.json of one locale. The rows settle
// which locale's file is read and what happens when it gives no answer; the last resort is the id.
void TestBrowserExtScanner::localisedName_data()
{
    QTest::addColumn<QByteArray>("manifest");
    QTest::addColumn<QByteArray>("frMessages"); // empty: no file
    QTest::addColumn<QByteArray>("enMessages");
    QTest::addColumn<QString>("name");

    const QByteArray frRef = R"({"name":"__MSG_appName__","default_locale":"fr"})";
    // The wanted key is in capitals and not the first entry, so the lookup has to ignore letter
    // case and really search.
    const QByteArray fr = R"({"other":{"message":"x"},"APPNAME":{"message":"Bloqueur"}})";
    const QByteArray en = R"({"appName":{"message":"Blocker"}})";
    QTest::newRow("fr file, key in other letter case") << frRef << fr << en << u"Bloqueur"_s;
    // Falls back to en because the file for the default locale is missing.
    QTest::newRow("no fr file: en") << frRef << QByteArray() << en << u"Blocker"_s;
    // A French file that exists but lacks the key ends the search: en has the key, yet the id is
    // used. Only a missing file leads to en.
    QTest::newRow("fr file without the key: id") << frRef << QByteArray(R"({"x":{"message":"y"}})") << en << kId;
    QTest::newRow("neither file: id") << frRef << QByteArray() << QByteArray() << kId;
    // Without default_locale the lookup goes to en, even though a French file is there.
    QTest::newRow("no default_locale: en")
        << QByteArray(R"({"name":"__MSG_appName__"})") << fr << en << u"Blocker"_s;
    QTest::newRow("reference without trailing underscores")
        << QByteArray(R"({"name":"__MSG_appName","default_locale":"fr"})") << fr << en << u"Bloqueur"_s;
    // Both keys match when case is ignored, and the one written first counts. A QJsonObject keeps
    // its keys sorted, which would put APPNAME first and give Deux.
    QTest::newRow("first key in file order wins")
        << frRef << QByteArray(R"({"appname":{"message":"Un"},"APPNAME":{"message":"Deux"}})") << en << u"Un"_s;
    // The key is found but has no text, which is treated like a missing key and not like a missing
    // file.
    QTest::newRow("entry without message: id") << frRef << QByteArray(R"({"appName":{}})") << en << kId;
    // The locale would lead out of _locales to a file that exists and says Outside. It is not
    // followed, and en is used instead.
    QTest::newRow("locale that leaves _locales: en")
        << QByteArray(R"({"name":"__MSG_appName__","default_locale":"../../fr"})") << fr << en << u"Blocker"_s;
    // A French file that cannot be parsed still counts as present, so en is not tried.
    QTest::newRow("messages not JSON: id") << frRef << QByteArray("{\"appName\":") << en << kId;
    QTest::newRow("plain name") << QByteArray(R"({"name":"Ad Stop"})") << fr << en << u"Ad Stop"_s;
    QTest::newRow("no name: id") << QByteArray(R"({"version":"1"})") << fr << en << kId;
    // An unreadable manifest does not hide the extension; it is listed with its id as the name.
    QTest::newRow("manifest not JSON: id") << QByteArray("not json") << fr << en << kId;
}

void TestBrowserExtScanner::localisedName()
{
    QFETCH(QByteArray, manifest);
    QFETCH(QByteArray, frMessages);
    QFETCH(QByteArray, enMessages);
    QFETCH(QString, name);

    MachineFixture machine;
    BrowserProfiles profiles(machine);
    // The files are written one by one rather than through addChromeExtension, because the locale
    // files have to sit beside the manifest in the same version folder.
    const QString version = BrowserProfiles::chromeDefault + u"/Extensions/"_s + kId + u"/1.0_0"_s;
    QVERIFY(profiles.addFile(version + u"/manifest.json"_s, manifest));
    if (!frMessages.isEmpty())
        QVERIFY(profiles.addFile(version + u"/_locales/fr/messages.json"_s, frMessages));
    if (!enMessages.isEmpty())
        QVERIFY(profiles.addFile(version + u"/_locales/en/messages.json"_s, enMessages));
    // Where the u"../../fr"_s locale would lead.
    QVERIFY(profiles.addFile(BrowserProfiles::chromeDefault + u"/Extensions/"_s + kId + u"/fr/messages.json"_s,
                             R"({"appName":{"message":"Outside"}})"));

    const QList<BrowserExt> exts = scanDefaultProfile(machine);
    QCOMPARE(exts.size(), 1);
    QCOMPARE(exts.first().name, name);
    QCOMPARE(exts.first().id, kId);
    QCOMPARE(exts.first().browser, BrowserNames::chrome());
    // No Preferences file is planted here, and without one the extension counts as enabled.
    QVERIFY(exts.first().enabled);
}

// References in a description are treated differently from those in a name: the description is
// emptied and not looked up.
void TestBrowserExtScanner::descriptionReferenceIsCleared()
{
    MachineFixture machine;
    BrowserProfiles profiles(machine);
    QVERIFY(profiles.addChromeExtension(BrowserProfiles::chromeDefault, u"a"_s, u"1_0"_s,
                                        R"({"name":"A","description":"__MSG_desc__","version":"1"})"));
    // The message exists, so an empty description shows that the lookup is skipped, not that it
    // failed.
    QVERIFY(profiles.addFile(BrowserProfiles::chromeDefault + u"/Extensions/a/1_0/_locales/en/messages.json"_s,
                             R"({"desc":{"message":"Would be the description"}})"));
    QVERIFY(profiles.addChromeExtension(BrowserProfiles::chromeDefault, u"b"_s, u"1_0"_s,
                                        R"({"name":"B","description":"Blocks ads","version":"2.5"})"));
    const QList<BrowserExt> exts = scanDefaultProfile(machine);
    // The checks by index rely on a being listed before b.
    QCOMPARE(exts.size(), 2);
    QCOMPARE(exts.at(0).description, QString());
    QCOMPARE(exts.at(1).description, QStringLiteral("Blocks ads"));
    // The manifest's version wins over the folder name, which is 1_0 here.
    QCOMPARE(exts.at(1).version, QStringLiteral("2.5"));
}

// An entry in Preferences can hide an extension whose folder is present. The rows show which
// entries do so, and that a file or entry that cannot be used hides nothing.
void TestBrowserExtScanner::preferencesHideExtensions_data()
{
    QTest::addColumn<QByteArray>("preferences");
    QTest::addColumn<bool>("listed");
    // Builds Preferences whose only entry belongs to the id "a", the extension planted in the test
    // body.
    auto withEntry = [](const char *entry) {
        return QByteArray(R"({"extensions":{"settings":{"a":)") + entry + "}}}";
    };
    QTest::newRow("no Preferences file") << QByteArray() << true;
    // This entry would hide its extension, but it belongs to b, so a must stay listed.
    QTest::newRow("no entry") << QByteArray(R"({"extensions":{"settings":{"b":{"location":4}}}})") << true;
    QTest::newRow("location 4 (unpacked)") << withEntry(R"({"location":4})") << false;
    QTest::newRow("location 10 (external component)") << withEntry(R"({"location":10})") << false;
    // Location 5 is between two hidden values and stays listed, so the filter goes by exact
    // numbers and not by a range.
    QTest::newRow("location 5 (component)") << withEntry(R"({"location":5})") << true;
    QTest::newRow("location absent") << withEntry(R"({"state":1})") << true;
    // Hidden because of the missing update_url; location 1 is not what decides it, as the next row
    // shows by dropping the location and adding a URL.
    QTest::newRow("default-installed without update_url")
        << withEntry(R"({"location":1,"was_installed_by_default":true})") << false;
    QTest::newRow("default-installed with update_url")
        << withEntry(R"({"was_installed_by_default":true,"update_url":"https://u.example/x"})") << true;
    // A bare 4 in place of an object must not be taken for location 4.
    QTest::newRow("entry not an object") << withEntry("4") << true;
    // The text is cut off before its closing braces. Nothing is salvaged from it, so the location
    // it mentions has no effect.
    QTest::newRow("Preferences not JSON") << QByteArray(R"({"extensions":{"settings":{"a":{"location":4})")
                                          << true;
    QTest::newRow("Preferences not an object") << QByteArray(R"([{"location":4}])") << true;
    // The mark must be skipped before parsing. Otherwise the file would count as broken and the
    // extension would show up.
    QTest::newRow("with byte order mark") << QByteArray("\xEF\xBB\xBF") + withEntry(R"({"location":4})") << false;
}

void TestBrowserExtScanner::preferencesHideExtensions()
{
    QFETCH(QByteArray, preferences);
    QFETCH(bool, listed);
    MachineFixture machine;
    BrowserProfiles profiles(machine);
    QVERIFY(profiles.addChromeExtension(BrowserProfiles::chromeDefault, u"a"_s, u"1_0"_s, R"({"name":"A"})"));
    if (!preferences.isEmpty())
        QVERIFY(profiles.addFile(BrowserProfiles::chromeDefault + u"/Preferences"_s, preferences));
    // Secure Preferences is not read.
    QVERIFY(profiles.addFile(BrowserProfiles::chromeDefault + u"/Secure Preferences"_s,
                             R"({"extensions":{"settings":{"a":{"location":4}}}})"));
    // One extension is planted, so the list has either one entry or none.
    QCOMPARE(scanDefaultProfile(machine).size(), listed ? 1 : 0);
}

// Plants five things under Extensions, of which only the last is a complete extension, and expects
// just that one in the list.
void TestBrowserExtScanner::foldersWithoutManifestOrThemesAreLeftOut()
{
    MachineFixture machine;
    BrowserProfiles profiles(machine);
    const QString extensions = BrowserProfiles::chromeDefault + u"/Extensions/"_s;
    QVERIFY(profiles.addDir(extensions + u"noversions"_s));
    // A theme key in the manifest marks it as a theme; the valid name does not help.
    QVERIFY(profiles.addChromeExtension(BrowserProfiles::chromeDefault, u"theme"_s, u"1_0"_s,
                                        R"({"name":"Dark","theme":{"colors":{}}})"));
    // The highest version has no manifest: the lower one is not used instead.
    QVERIFY(profiles.addChromeExtension(BrowserProfiles::chromeDefault, u"nomanifest"_s, u"1_0"_s, R"({"name":"Old"})"));
    // Ranks above 1_0, so it is the folder chosen, and since it has no manifest the whole
    // extension is dropped.
    QVERIFY(profiles.addDir(extensions + u"nomanifest/2_0"_s));
    // A plain file among the id folders must be passed over.
    QVERIFY(profiles.addFile(extensions + u"stray.txt"_s, "not a folder"));
    QVERIFY(profiles.addChromeExtension(BrowserProfiles::chromeDefault, u"kept"_s, u"1_0"_s, R"({"name":"Kept"})"));
    QCOMPARE(names(scanDefaultProfile(machine)), QStringList{u"Chrome:Kept"_s});
}

// The manifest may list several sizes. The rows show that 48 is tried before 128, that 16 also
// serves, and that an unusable candidate gives way to the next.
void TestBrowserExtScanner::icon_data()
{
    QTest::addColumn<QByteArray>("icons");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("icon"); // relative to the version folder; empty for none

    // The 48 icon wins although 16 and 128 come before it in the file and 128 is larger.
    QTest::newRow("48 before 128") << QByteArray(R"({"16":"i16.png","128":"i128.png","48":"i48.png"})")
                                   << QStringList{u"i16.png"_s, u"i48.png"_s, u"i128.png"_s} << u"i48.png"_s;
    // A path whose file does not exist is skipped, so no broken icon path is handed out. Icons in
    // subfolders are allowed.
    QTest::newRow("missing 48 file: 128") << QByteArray(R"({"48":"gone.png","128":"img/i128.png"})")
                                          << QStringList{u"img/i128.png"_s} << u"img/i128.png"_s;
    // The file exists, but 64 is not among the sizes looked for.
    QTest::newRow("only 64: none") << QByteArray(R"({"64":"i64.png"})") << QStringList{u"i64.png"_s} << u""_s;
    QTest::newRow("leaves the folder: none") << QByteArray(R"({"48":"../../../../Preferences"})")
                                             << QStringList{} << u""_s;
    // The value for 48 is a number and not a path, so the search goes on to 16.
    QTest::newRow("not a string: 16") << QByteArray(R"({"48":48,"16":"i16.png"})") << QStringList{u"i16.png"_s}
                                      << u"i16.png"_s;
}

void TestBrowserExtScanner::icon()
{
    QFETCH(QByteArray, icons);
    QFETCH(QStringList, files);
    QFETCH(QString, icon);
    MachineFixture machine;
    BrowserProfiles profiles(machine);
    const QString version = BrowserProfiles::chromeDefault + u"/Extensions/a/1_0"_s;
    // The icons column is pasted in as raw JSON, so rows can contain values of the wrong type.
    QVERIFY(profiles.addFile(version + u"/manifest.json"_s, R"({"name":"A","icons":)" + icons + "}"));
    QVERIFY(profiles.addFile(BrowserProfiles::chromeDefault + u"/Preferences"_s, "{}"));
    for (const QString &file : files)
        QVERIFY(profiles.addFile(version + u'/' + file, "png"));
    const QList<BrowserExt> exts = scanDefaultProfile(machine);
    QCOMPARE(exts.size(), 1);
    // The expected path is absolute on the host: the version folder followed by the path from the
    // manifest. No icon means an empty path.
    QCOMPARE(exts.first().iconPath, icon.isEmpty() ? QString() : machine.hostPath(version) + u'/' + icon);
}

// Each row is one element of the addons array. In rows that are left out, the enabled, name and
// icon columns have no effect because the test returns before reading them.
void TestBrowserExtScanner::firefoxAddons_data()
{
    QTest::addColumn<QByteArray>("addon");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("icon");

    // The members stand without braces so that a row can append more; appended text starts with
    // its own comma.
    const QByteArray base = R"("id":"ad@x.example","type":"extension","version":"3.1","defaultLocale":{"name":"Ad Blocker","description":"Blocks"})";
    auto addon = [&base](const char *more) { return "{" + base + more + "}"; };
    QTest::newRow("plain") << addon("") << true << true << u"Ad Blocker"_s << u""_s;
    // Inactive for a reason other than the user's choice: it stays in the list, marked as
    // disabled.
    QTest::newRow("inactive, not user-disabled: disabled") << addon(R"(,"active":false,"userDisabled":false)")
                                                          << true << false << u"Ad Blocker"_s << u""_s;
    // Once the user has switched the add-on off it is not listed at all, in contrast to the row
    // above.
    QTest::newRow("user-disabled: left out") << addon(R"(,"userDisabled":true,"active":false)") << false << false
                                             << u""_s << u""_s;
    QTest::newRow("pending uninstall") << addon(R"(,"pendingUninstall":true)") << false << false << u""_s << u""_s;
    QTest::newRow("theme") << QByteArray(R"({"id":"t@x","type":"theme"})") << false << false << u""_s << u""_s;
    QTest::newRow("locale add-on") << QByteArray(R"({"id":"l@x","type":"locale"})") << false << false << u""_s
                                   << u""_s;
    // Type and name are those of an ordinary extension, so only the location can keep this one
    // out, and likewise in the next row.
    QTest::newRow("system default") << addon(R"(,"location":"app-system-defaults")") << false << false << u""_s
                                    << u""_s;
    QTest::newRow("built in") << addon(R"(,"location":"app-builtin")") << false << false << u""_s << u""_s;
    // Shows that having a location is not itself a reason to leave an add-on out.
    QTest::newRow("profile location") << addon(R"(,"location":"app-profile")") << true << true << u"Ad Blocker"_s
                                      << u""_s;
    QTest::newRow("no name: id") << QByteArray(R"({"id":"n@x","type":"extension"})") << true << true << u"n@x"_s
                                 << u""_s;
    // The largest size is chosen, and a key that is not a number is ignored.
    QTest::newRow("icons 32 and 64: 64")
        << addon(R"(,"icons":{"32":"file:///a32.png","64":"file:///a64.png","x":"file:///x.png"})") << true
        << true << u"Ad Blocker"_s << u"file:///a64.png"_s;
    QTest::newRow("only jar icons: none")
        << addon(R"(,"icons":{"16":"jar:file:///p.xpi!/i16.png","48":"jar:file:///p.xpi!/i48.png"})") << true
        << true << u"Ad Blocker"_s << u""_s;
    // The largest size is picked first and only then checked. Since 48 points into a jar the
    // result is no icon, without going back to the usable 16. The Chromium search does move on to
    // its next candidate.
    QTest::newRow("largest is jar: none, not a smaller one")
        << addon(R"(,"icons":{"16":"file:///i16.png","48":"jar:file:///p.xpi!/i48.png"})") << true << true
        << u"Ad Blocker"_s << u""_s;
    // The scanner only shows the id as text, so it is listed unchanged, and with no name given it
    // also serves as the name. Refusing it as a path is left to the remover.
    QTest::newRow("hostile id is listed as text")
        << QByteArray(R"({"id":"../../Documents","type":"extension"})") << true << true << u"../../Documents"_s << u""_s;
}

void TestBrowserExtScanner::firefoxAddons()
{
    QFETCH(QByteArray, addon);
    QFETCH(bool, listed);
    QFETCH(bool, enabled);
    QFETCH(QString, name);
    QFETCH(QString, icon);
    MachineFixture machine;
    BrowserProfiles profiles(machine);
    QVERIFY(profiles.addFirefoxProfile(u"x1.default-release"_s, R"({"schemaVersion":37,"addons":[)" + addon + "]}"));
    const QList<BrowserExt> exts = BrowserExtScanner::scanFirefox();
    QCOMPARE(exts.size(), listed ? 1 : 0);
    // A row that is left out has no first entry, so the checks below would read from an empty
    // list.
    if (!listed)
        return;
    QCOMPARE(exts.first().browser, BrowserNames::firefox());
    QCOMPARE(exts.first().name, name);
    QCOMPARE(exts.first().enabled, enabled);
    QCOMPARE(exts.first().iconPath, icon);
}

// The id "dup" is planted in several Chrome profiles, in Edge and in Firefox, each time under a
// name that tells its origin. The name that remains therefore shows which copy won.
void TestBrowserExtScanner::sameExtensionIsListedOncePerBrowser()
{
    MachineFixture machine;
    BrowserProfiles profiles(machine);
    QVERIFY(profiles.addChromeExtension(BrowserProfiles::chromeDefault, u"dup"_s, u"1_0"_s, R"({"name":"Stable"})"));
    QVERIFY(profiles.addChromeExtension(BrowserProfiles::chromeProfile1, u"dup"_s, u"1_0"_s, R"({"name":"Profile1"})"));
    QVERIFY(profiles.addChromeExtension(BrowserProfiles::chromeBeta, u"dup"_s, u"1_0"_s, R"({"name":"Beta"})"));
    // Found only in Beta, so its presence proves that Beta was scanned and its dup was merged
    // away, not overlooked.
    QVERIFY(profiles.addChromeExtension(BrowserProfiles::chromeBeta, u"beta"_s, u"1_0"_s, R"({"name":"OnlyBeta"})"));
    QVERIFY(profiles.addChromeExtension(BrowserProfiles::edgeDefault, u"dup"_s, u"1_0"_s, R"({"name":"Edge"})"));
    // Under the second base (Qt's generic data folder), after every root of the first.
    QVERIFY(profiles.addChromeExtension(
        QStringLiteral("C:/Users/demo/AppData/Roaming/Google/Chrome/User Data/Default"), u"dup"_s, u"1_0"_s,
        R"({"name":"SecondBase"})"));
    // Does the same for the second base, whose own dup must lose to the one in Stable.
    QVERIFY(profiles.addChromeExtension(
        QStringLiteral("C:/Users/demo/AppData/Roaming/Google/Chrome/User Data/Default"), u"roam"_s, u"1_0"_s,
        R"({"name":"Roaming"})"));
    // Has no name, so it appears under its id. It is kept although Chrome and Edge have the same
    // id, because merging stays within one browser.
    QVERIFY(profiles.addFirefoxProfile(u"p.default"_s, R"({"addons":[{"id":"dup","type":"extension"}]})"));

    BrowserExtScanner scanner;
    // Connected before the thread starts, or the signal could come before anyone listens. The spy
    // records in the emitting thread, so no event loop has to run during the wait.
    QSignalSpy done(&scanner, &BrowserExtScanner::scanDone);
    scanner.start();
    QVERIFY(scanner.wait(30000));
    QCOMPARE(done.size(), 1);
    const auto exts = done.first().first().value<QList<BrowserExt>>();
    // The order is checked too: Chrome first, with Stable before Beta before the second base, then
    // Edge, then Firefox.
    QCOMPARE(names(exts), (QStringList{u"Chrome:Stable"_s, u"Chrome:OnlyBeta"_s, u"Chrome:Roaming"_s, u"Edge:Edge"_s,
                                       u"Firefox:dup"_s}));
}

// Roots are built from two base folders. If both name the same one, each root must be visited
// once, which the scanner's log lines make visible; the merged list would look the same either
// way.
void TestBrowserExtScanner::bothBasesNamingOneFolderGiveEachRootOnce()
{
    MachineFixture machine;
    BrowserProfiles profiles(machine);
    QVERIFY(profiles.addChromeExtension(
        QStringLiteral("C:/Users/demo/AppData/Roaming/Google/Chrome/User Data/Default"), u"a"_s, u"1_0"_s,
        R"({"name":"A"})"));
    // Both bases name the roaming folder, once with a trailing separator.
    const QByteArray savedLocal = qgetenv("LOCALAPPDATA");
    // The added slash makes the two bases differ as text, so comparing the raw strings would not
    // notice that they are the same folder.
    qputenv("LOCALAPPDATA", qgetenv("XDG_DATA_HOME") + "/");
    // Static because a lambda used as a plain function pointer cannot capture a local variable. It
    // is cleared as it would keep its lines if the test ran again in the same process.
    static QStringList lines;
    lines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &text) { lines.append(text); });
    const QList<BrowserExt> exts = BrowserExtScanner::scanChrome();
    // Handler and variable are put back before the first comparison. A failing QCOMPARE returns
    // from the function at once and would leave both changed for the tests that follow.
    qInstallMessageHandler(previous);
    qputenv("LOCALAPPDATA", savedLocal);

    QCOMPARE(names(exts), QStringList{u"Chrome:A"_s});
    // Three roots not found and one scanned make four in all. Visiting both bases separately would
    // double these counts.
    QCOMPARE(lines.filter(QStringLiteral("[scanChrome] not found:")).size(), 3);
    QCOMPARE(lines.filter(QStringLiteral("[scanChrome] scanning:")).size(), 1);
    QCOMPARE(lines.filter(QStringLiteral("[scanChrome] profile:")).size(), 1);
}

// Each row is used both as a Firefox database and as Chrome Preferences.
void TestBrowserExtScanner::brokenProfileFilesContributeNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("sparseSize"); // > 0: a file of that size holding no data
    QTest::newRow("not JSON") << QByteArray("{\"addons\":[{\"id\":") << qint64(0);
    QTest::newRow("not an object") << QByteArray(R"([{"id":"a","type":"extension"}])") << qint64(0);
    // The object inside addons looks like a valid add-on, but it must not be taken for an element
    // of an array.
    QTest::newRow("addons not an array") << QByteArray(R"({"addons":{"id":"a","type":"extension"}})") << qint64(0);
    // 200000 opening brackets would exhaust the stack of a parser that recurses without a limit.
    QTest::newRow("deeply nested") << QByteArray(200000, '[') << qint64(0);
    // 2147483648 bytes, one more than a signed 32-bit integer can hold. The first factor is a
    // qint64 so that the product is not computed as an int, and the file is sparse so that it
    // takes up hardly any disk space.
    QTest::newRow("huge") << QByteArray() << qint64(2) * 1024 * 1024 * 1024;
}

void TestBrowserExtScanner::brokenProfileFilesContributeNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, sparseSize);
    MachineFixture machine;
    BrowserProfiles profiles(machine);
    // Named to sort ahead of b.good, so that the broken profile would be met first and must not
    // end the scan.
    const QString broken = BrowserProfiles::firefoxProfiles + u"/a.broken/extensions.json"_s;
    QVERIFY(sparseSize > 0 ? machine.addFile(broken, sparseSize) : profiles.addFile(broken, content));
    QVERIFY(profiles.addFirefoxProfile(u"b.good"_s, R"({"addons":[{"id":"good@x","type":"extension"}]})"));
    // The same file as Preferences: the extension is listed, as without one.
    const QString preferences = BrowserProfiles::chromeDefault + u"/Preferences"_s;
    QVERIFY(sparseSize > 0 ? machine.addFile(preferences, sparseSize) : profiles.addFile(preferences, content));
    QVERIFY(profiles.addChromeExtension(BrowserProfiles::chromeDefault, u"a"_s, u"1_0"_s, R"({"name":"A"})"));

    // The good profile's add-on still comes through.
    QCOMPARE(names(BrowserExtScanner::scanFirefox()), QStringList{u"Firefox:good@x"_s});
    // An unusable Preferences file hides nothing, so the extension beside it is listed as usual.
    QCOMPARE(names(scanDefaultProfile(machine)), QStringList{u"Chrome:A"_s});
}

// Links are placed at each level: a whole profile, an Extensions folder and a single id folder for
// Chrome, and a profile for Firefox. All lead to complete data outside the browser folders, so
// following any of them would add an entry.
void TestBrowserExtScanner::linkedProfilesAreSkipped()
{
    MachineFixture machine;
    BrowserProfiles profiles(machine);
    const QString elsewhere = QStringLiteral("C:/Users/demo/Documents/profile");
    QVERIFY(profiles.addChromeExtension(elsewhere, u"linked"_s, u"1_0"_s, R"({"name":"Linked"})"));
    QVERIFY(profiles.addChromeExtension(BrowserProfiles::chromeDefault, u"a"_s, u"1_0"_s, R"({"name":"A"})"));
    // Swapping the last folder name puts the link next to Default under a name of the same pattern
    // as a real profile.
    QVERIFY(QFile::link(machine.hostPath(elsewhere),
                        machine.hostPath(BrowserProfiles::chromeDefault).replace(u"Default"_s, u"Profile 2"_s)));
    // A profile whose Extensions folder is a link, and an id folder that is one.
    QVERIFY(profiles.addDir(BrowserProfiles::chromeProfile1));
    QVERIFY(QFile::link(machine.hostPath(elsewhere + u"/Extensions"_s),
                        machine.hostPath(BrowserProfiles::chromeProfile1) + u"/Extensions"_s));
    // This link sits beside the real extension a, in a profile that is otherwise scanned normally.
    QVERIFY(QFile::link(machine.hostPath(elsewhere + u"/Extensions/linked"_s),
                        machine.hostPath(BrowserProfiles::chromeDefault) + u"/Extensions/linked"_s));
    QVERIFY(profiles.addFirefoxProfile(u"real.default"_s, R"({"addons":[{"id":"a@x","type":"extension"}]})"));
    QVERIFY(profiles.addFile(elsewhere + u"/ff/extensions.json"_s, R"({"addons":[{"id":"l@x","type":"extension"}]})"));
    QVERIFY(QFile::link(machine.hostPath(elsewhere + u"/ff"_s),
                        machine.hostPath(BrowserProfiles::firefoxProfiles) + u"/linked.default"_s));

    // The real extension a is the only one left; "Linked" must not come in by any of the three
    // routes.
    QCOMPARE(names(BrowserExtScanner::scanChrome()), QStringList{u"Chrome:A"_s});
    QCOMPARE(names(BrowserExtScanner::scanFirefox()), QStringList{u"Firefox:a@x"_s});
}

// A machine without any browser still gets one signal, carrying an empty list, so a receiver
// waiting for the end of the scan is not left hanging.
void TestBrowserExtScanner::runEmitsTheMergedListOnce()
{
    MachineFixture machine;
    BrowserExtScanner scanner;
    QSignalSpy done(&scanner, &BrowserExtScanner::scanDone);
    scanner.start();
    // Waits for the thread before the spy is read; the limit of 30 seconds turns a scan that hangs
    // into a failure.
    QVERIFY(scanner.wait(30000));
    QCOMPARE(done.size(), 1);
    QVERIFY(done.first().first().value<QList<BrowserExt>>().isEmpty());
}

// Same pattern as runBrowserExtRemoverTests: Qt Test reads the arguments, and any failed test
// makes the result other than 0.
int runBrowserExtScannerTests(int argc, char **argv)
{
    TestBrowserExtScanner test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestBrowserExtScanner.moc"
