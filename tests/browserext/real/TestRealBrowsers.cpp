// The scanner and the remover against real browsers: Debian's Chromium and
// Firefox ESR install an extension into profiles inside a test machine; the
// scanner must list it with its localised name, the remover must remove it,
// and the browser, started again, must no longer run it and must not find its
// profile damaged. Skipped when a browser is not installed.

#include "CrxId.h"
#include "DevToolsPipe.h"
#include "StoredZip.h"

#include "browserext/BrowserExtRemover.h"
#include "browserext/BrowserExtScanner.h"
#include "support/MachineFixture.h"
#include "support/QtTestSuites.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kChromium = u"/usr/lib/chromium/chromium"_s;
const QString kFirefox = u"/usr/lib/firefox-esr/firefox-esr"_s;
const QString kLocalisedName = u"Bonjour Nimbrel"_s;

bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QJsonObject readObject(const QString &path)
{
    return QJsonDocument::fromJson(readFile(path)).object();
}

// An extension whose name comes from its French messages, the key spelt in
// other letter case than the manifest's reference.
void writeExtensionSources(const QString &folder, const QByteArray &manifestExtra)
{
    writeFile(folder + u"/manifest.json"_s,
              R"({"manifest_version":)" + manifestExtra
                  + R"(,"name":"__MSG_extName__","default_locale":"fr","version":"1.2.3",)"
                    R"("description":"__MSG_extDesc__"})");
    writeFile(folder + u"/_locales/fr/messages.json"_s,
              R"({"EXTNAME":{"message":"Bonjour Nimbrel"},"extDesc":{"message":"Une extension d'essai"}})");
    writeFile(folder + u"/_locales/en/messages.json"_s,
              R"({"extName":{"message":"Hello Nimbrel"},"extDesc":{"message":"A test extension"}})");
}

QStringList chromiumFlags(const QString &userDataDir)
{
    QStringList flags{u"--headless"_s, u"--disable-gpu"_s, u"--no-first-run"_s,
                      u"--disable-background-networking"_s, u"--disable-component-update"_s,
                      u"--disable-sync"_s, u"--user-data-dir="_s + userDataDir};
    // Chromium refuses to run as root with its sandbox.
    if (::geteuid() == 0)
        flags.prepend(u"--no-sandbox"_s);
    return flags;
}

// Chromium's own view of the extension through DevTools: "ENABLED",
// "DISABLED", ... or "absent"; empty when it could not be read.
QString chromiumState(DevToolsPipe &browser, const QString &id, QString *failure)
{
    const QJsonObject target = browser.call(u"Target.createTarget"_s, {{u"url"_s, u"chrome://extensions/"_s}});
    const QString targetId = target.value(u"result"_s).toObject().value(u"targetId"_s).toString();
    const QJsonObject attached = browser.call(u"Target.attachToTarget"_s,
                                              {{u"targetId"_s, targetId}, {u"flatten"_s, true}});
    const QString session = attached.value(u"result"_s).toObject().value(u"sessionId"_s).toString();
    if (session.isEmpty()) {
        *failure = QString::fromUtf8(QJsonDocument(attached).toJson(QJsonDocument::Compact));
        return QString();
    }
    const QString expression =
        u"new Promise(done => chrome.developerPrivate.getExtensionsInfo({includeDisabled: true, "
        "includeTerminated: true}, done)).then(list => JSON.stringify(list.map(e => ({id: e.id, state: e.state}))))"_s;
    for (int attempt = 0; attempt < 40; ++attempt) {
        const QJsonObject answer = browser.call(
            u"Runtime.evaluate"_s,
            {{u"expression"_s, expression}, {u"awaitPromise"_s, true}, {u"returnByValue"_s, true}}, session);
        const QJsonObject result = answer.value(u"result"_s).toObject();
        const QJsonValue value = result.value(u"result"_s).toObject().value(u"value"_s);
        if (value.isString() && !result.contains(u"exceptionDetails"_s)) {
            for (const QJsonValue &entry : QJsonDocument::fromJson(value.toString().toUtf8()).array()) {
                if (entry.toObject().value(u"id"_s).toString() == id)
                    return entry.toObject().value(u"state"_s).toString();
            }
            return u"absent"_s;
        }
        *failure = QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
        QTest::qWait(250);
    }
    return QString();
}

// Chromium puts its single-instance socket below TMPDIR, and a socket path
// may not be longer than 107 bytes: the machine's own temporary folder lies too
// deep, so Chromium gets a short folder of this test's own.
QProcessEnvironment chromiumEnvironment(const QTemporaryDir &shortTemp)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"TMPDIR"_s, shortTemp.path());
    return environment;
}

bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

void endBrowser(QProcess &process)
{
    // SIGTERM lets the browser write its files as on a normal exit.
    process.terminate();
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

} // namespace

class TestRealBrowsers : public QObject
{
    Q_OBJECT

private slots:
    void chromiumInstallsAndNoLongerRunsARemovedExtension();
    void firefoxDropsARemovedAddon();
};

void TestRealBrowsers::chromiumInstallsAndNoLongerRunsARemovedExtension()
{
    if (!QFileInfo(kChromium).isExecutable())
        QSKIP("Chromium is not installed (Debian package chromium): real-browser check skipped");
    MachineFixture machine;
    QVERIFY(machine.isValid());
    const QTemporaryDir shortTemp(u"/tmp/nimbrel-rb-XXXXXX"_s);
    QVERIFY(shortTemp.isValid());
    const QProcessEnvironment environment = chromiumEnvironment(shortTemp);
    const QString userData = machine.hostPath(u"C:/Users/demo/AppData/Local/Google/Chrome/User Data"_s);
    const QString source = machine.hostPath(u"C:/Users/demo/Documents/nimbrel-test"_s);
    writeExtensionSources(source, "3");

    // Packed by Chromium itself; the id follows from the key it made.
    QProcess pack;
    pack.setProcessChannelMode(QProcess::MergedChannels);
    pack.setProcessEnvironment(environment);
    pack.start(kChromium, chromiumFlags(machine.hostPath(u"C:/Users/demo/AppData/Local/pack"_s))
                              << u"--pack-extension="_s + source);
    QVERIFY(pack.waitForFinished(60000));
    const QString crx = source + u".crx"_s;
    QVERIFY2(QFileInfo::exists(crx), pack.readAll().constData());
    const QString id = crxExtensionId(readFile(crx));
    QCOMPARE(id.size(), 32);

    // Installed offline as an external extension on the first start.
    QVERIFY(writeFile(userData + u"/External Extensions/"_s + id + u".json"_s,
                      QJsonDocument(QJsonObject{{u"external_crx"_s, crx}, {u"external_version"_s, u"1.2.3"_s}})
                          .toJson()));
    {
        DevToolsPipe browser;
        browser.process().setProcessEnvironment(environment);
        QVERIFY(browser.start(kChromium, chromiumFlags(userData) << u"--remote-debugging-pipe"_s << u"about:blank"_s));
        QVERIFY(waitFor([&] { return QFileInfo::exists(userData + u"/Default/Extensions/"_s + id + u"/1.2.3_0/manifest.json"_s); },
                        30000));
        QString failure;
        QString state;
        QVERIFY(waitFor([&] { return (state = chromiumState(browser, id, &failure)) == u"ENABLED"_s; }, 30000));
        browser.close();
    }
    const QString preferences = userData + u"/Default/Preferences"_s;
    QVERIFY2(readObject(preferences)
                 .value(u"extensions"_s).toObject().value(u"settings"_s).toObject().contains(id),
             "Chromium wrote no settings entry for the extension");
    // The other channel's files must not matter; the external-extension
    // file would install it again on the next start.
    QVERIFY(QFile::remove(userData + u"/External Extensions/"_s + id + u".json"_s));

    BrowserExt found;
    for (const BrowserExt &ext : BrowserExtScanner::scanChrome()) {
        if (ext.id == id)
            found = ext;
    }
    QCOMPARE(found.name, kLocalisedName);
    QCOMPARE(found.version, u"1.2.3"_s);

    const BrowserExtRemover::Result result = BrowserExtRemover::remove(found);
    QVERIFY2(result.success, qPrintable(result.error));
    QVERIFY(!QFileInfo::exists(userData + u"/Default/Extensions/"_s + id));
    const QJsonObject entry = readObject(preferences)
                                  .value(u"extensions"_s).toObject().value(u"settings"_s).toObject()
                                  .value(id).toObject();
    QCOMPARE(entry.value(u"disable_reasons"_s).toArray(), QJsonArray{1});

    // Started again: the extension is disabled or gone, and the preferences were read as sound.
    {
        DevToolsPipe browser;
        browser.process().setProcessEnvironment(environment);
        QVERIFY(browser.start(kChromium, chromiumFlags(userData) << u"--remote-debugging-pipe"_s << u"about:blank"_s));
        QString failure;
        const QString state = chromiumState(browser, id, &failure);
        qInfo() << "Chromium, started again, reports the removed extension as" << state;
        QVERIFY2(state == u"DISABLED"_s || state == u"absent"_s, qPrintable(state + u" "_s + failure));
        browser.close();
    }
    for (const QString &damaged : {u"/Default/Preferences.bad"_s, u"/Default/Secure Preferences.bad"_s})
        QVERIFY2(!QFileInfo::exists(userData + damaged), qPrintable(damaged));
    bool parsed = false;
    QJsonParseError error;
    QJsonDocument::fromJson(readFile(preferences), &error);
    parsed = error.error == QJsonParseError::NoError;
    QVERIFY(parsed);
}

void TestRealBrowsers::firefoxDropsARemovedAddon()
{
    if (!QFileInfo(kFirefox).isExecutable())
        QSKIP("Firefox ESR is not installed (Debian package firefox-esr): real-browser check skipped");
    MachineFixture machine;
    QVERIFY(machine.isValid());
    const QString profile =
        machine.hostPath(u"C:/Users/demo/AppData/Roaming/Mozilla/Firefox/Profiles/nimbrel1.default-release"_s);
    const QString id = u"nimbrel-test@example.org"_s;
    const QString sources = machine.hostPath(u"C:/Users/demo/Documents/addon"_s);
    writeExtensionSources(sources, R"(2,"browser_specific_settings":{"gecko":{"id":"nimbrel-test@example.org"}})");
    StoredZip xpi;
    for (const QString &file : {u"manifest.json"_s, u"_locales/fr/messages.json"_s, u"_locales/en/messages.json"_s})
        xpi.add(file, readFile(sources + u'/' + file));
    QVERIFY(writeFile(profile + u"/extensions/"_s + id + u".xpi"_s, xpi.bytes()));
    QVERIFY(writeFile(profile + u"/user.js"_s,
                      "user_pref(\"xpinstall.signatures.required\", false);\n"
                      "user_pref(\"extensions.autoDisableScopes\", 0);\n"
                      "user_pref(\"browser.shell.checkDefaultBrowser\", false);\n"
                      "user_pref(\"datareporting.policy.dataSubmissionEnabled\", false);\n"));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"MOZ_HEADLESS"_s, u"1"_s);
    const QStringList arguments{u"--headless"_s, u"--no-remote"_s, u"--profile"_s, profile, u"about:blank"_s};
    const QString database = profile + u"/extensions.json"_s;
    auto addonEntry = [&]() -> QJsonObject {
        for (const QJsonValue &addon : readObject(database).value(u"addons"_s).toArray()) {
            if (addon.toObject().value(u"id"_s).toString() == id)
                return addon.toObject();
        }
        return {};
    };
    {
        QProcess firefox;
        firefox.setProcessEnvironment(environment);
        firefox.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        firefox.setStandardOutputFile(QProcess::nullDevice());
        firefox.start(kFirefox, arguments);
        QVERIFY(firefox.waitForStarted(15000));
        const bool active = waitFor([&] { return addonEntry().value(u"active"_s).toBool(); }, 60000);
        endBrowser(firefox);
        QVERIFY2(active, "Firefox did not install the add-on");
    }

    BrowserExt found;
    for (const BrowserExt &ext : BrowserExtScanner::scanFirefox()) {
        if (ext.id == id)
            found = ext;
    }
    QCOMPARE(found.name, kLocalisedName);
    QVERIFY(found.enabled);

    const BrowserExtRemover::Result result = BrowserExtRemover::remove(found);
    QVERIFY2(result.success, qPrintable(result.error));
    QVERIFY(!QFileInfo::exists(profile + u"/extensions/"_s + id + u".xpi"_s));
    QVERIFY(addonEntry().isEmpty());
    const int addonsBefore = int(readObject(database).value(u"addons"_s).toArray().size());

    // Started again: it must not come back, and the database must not be rebuilt as damaged.
    {
        QProcess firefox;
        firefox.setProcessEnvironment(environment);
        firefox.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        firefox.setStandardOutputFile(QProcess::nullDevice());
        const QDateTime started = QDateTime::currentDateTime();
        firefox.start(kFirefox, arguments);
        QVERIFY(firefox.waitForStarted(15000));
        const QString checkpoints = profile + u"/sessionCheckpoints.json"_s;
        waitFor([&] {
            return QFileInfo(checkpoints).lastModified() >= started.addSecs(-1)
                && readObject(checkpoints).value(u"final-ui-startup"_s).toBool();
        }, 60000);
        // Ended too early, a loaded machine's Firefox writes its database before
        // it has registered every built-in add-on: give it until it has written
        // the whole list again. The wait ends as soon as it has; only a
        // database really rebuilt without them waits it out.
        int written = 0;
        const bool wroteWholeList = waitFor([&] {
            written = int(readObject(database).value(u"addons"_s).toArray().size());
            return QFileInfo(database).lastModified() >= started.addSecs(-1) && written >= addonsBefore;
        }, 30000);
        QTest::qWait(500);
        endBrowser(firefox);
        // The built-in add-ons were all still known when this run wrote the
        // database: it was not thrown away and rebuilt. (Ended on a loaded
        // machine, Firefox may write it once more on the way out, before a
        // built-in add-on has started again; that last count proves nothing.)
        QVERIFY2(wroteWholeList, qPrintable(u"%1 of %2 add-ons"_s.arg(written).arg(addonsBefore)));
    }
    QVERIFY(addonEntry().isEmpty());
    QVERIFY(!QFileInfo::exists(profile + u"/extensions/"_s + id + u".xpi"_s));
    const QJsonObject after = readObject(database);
    QVERIFY(after.contains(u"schemaVersion"_s));
    QVERIFY(!QFileInfo::exists(profile + u"/Invalidprefs.js"_s));
}

NIMBREL_QTEST_MAIN(TestRealBrowsers)

#include "TestRealBrowsers.moc"
