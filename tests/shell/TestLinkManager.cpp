// The link catalogue: the shipped file itself, language detection, fallback to the
// catalogue's fallback language, and the refusals that keep a broken or missing
// catalogue from ever reaching the user.

#include "ShellTestSupport.h"
#include "ShellTests.h"

#include "shell/Branding.h"
#include "shell/LanguageSetting.h"
#include "shell/LinkManager.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

using ShellTestSupport::MessageCapture;

namespace {

const QStringList shippedLanguages = {
    QStringLiteral("en"), QStringLiteral("zh_CN"), QStringLiteral("zh_TW"), QStringLiteral("fr"),
    QStringLiteral("de"), QStringLiteral("ja"),    QStringLiteral("es"),    QStringLiteral("ko"),
    QStringLiteral("nl"), QStringLiteral("pt"),    QStringLiteral("it"),    QStringLiteral("ar"),
    QStringLiteral("tr")};

const QStringList linkPrefix = {QStringLiteral("[LinkManager]")};

// A small catalogue: "de" as fallback, one key with no address in the fallback.
// (Plain literals: moc does not read raw string literals.)
const char smallCatalogue[] =
    "{\n"
    "  \"metadata\": { \"version\": \"2.0\", \"last_updated\": \"2026-01-02\",\n"
    "                \"supported_languages\": [\"de\", \"fr\"], \"fallback_language\": \"de\" },\n"
    "  \"pages\": {\n"
    "    \"start\": { \"de\": \"https://example.test/de/\", \"fr\": \"https://example.test/fr/\" },\n"
    "    \"orphan\": { \"fr\": \"https://example.test/fr/orphan\" }\n"
    "  }\n"
    "}\n";

} // namespace

class TestLinkManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shippedCatalogue_data();
    void shippedCatalogue();
    void shippedMetadata();

    void detection_data();
    void detection();

    void getLink_data();
    void getLink();

    void brokenCatalogue_data();
    void brokenCatalogue();

    void setLanguageRefusesUnknownCodes();
    void setLanguageStoresAndAnnounces();

private:
    QString writeCatalogue(const QByteArray &content);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestLinkManager::init()
{
    ShellTestSupport::clearLanguageSetting();
    m_dir.reset(ShellTestSupport::makeTemporaryDir());
    QVERIFY(m_dir->isValid());
}

void TestLinkManager::cleanup()
{
    ShellTestSupport::clearLanguageSetting();
}

QString TestLinkManager::writeCatalogue(const QByteArray &content)
{
    const QString path = m_dir->filePath(QStringLiteral("links.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write the test catalogue");
    return path;
}

void TestLinkManager::shippedCatalogue_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("path"); // the English page's path on the maker's site

    QTest::newRow("support/help") << "support" << "help" << "/nimbrel/help/";
    QTest::newRow("support/contact") << "support" << "contact" << "/contact/";
    QTest::newRow("support/tutorial") << "support" << "tutorial" << "/nimbrel/help/";
    QTest::newRow("support/faq") << "support" << "faq" << "/support/";
    QTest::newRow("menu/about") << "menu" << "about" << "/nimbrel/";
    QTest::newRow("menu/support") << "menu" << "support" << "/support/";
    QTest::newRow("website/home") << "website" << "home" << "/";
    QTest::newRow("website/product") << "website" << "product" << "/nimbrel/";
}

void TestLinkManager::shippedCatalogue()
{
    QFETCH(QString, category);
    QFETCH(QString, key);
    QFETCH(QString, path);

    QFile file(LinkManager::defaultCataloguePath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject addresses =
        QJsonDocument::fromJson(file.readAll()).object().value(category).toObject().value(key).toObject();
    QCOMPARE(addresses.keys().size(), shippedLanguages.size());

    for (const QString &language : shippedLanguages) {
        QVERIFY2(addresses.contains(language), qPrintable(language));
        const QUrl url(addresses.value(language).toString(), QUrl::StrictMode);
        QVERIFY2(url.isValid(), qPrintable(language));
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        QCOMPARE(url.host(), QStringLiteral("www.") + QString::fromUtf8(Branding::webDomain));
        // Every language but English has its own segment in front of the page's path.
        const QString segment = language == QLatin1String("en")
                                    ? QString()
                                    : QStringLiteral("/") + language.toLower().replace(u'_', u'-');
        QCOMPARE(url.path(), segment + path);
    }
}

void TestLinkManager::shippedMetadata()
{
    QFile file(LinkManager::defaultCataloguePath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject metadata = root.value(QLatin1String("metadata")).toObject();
    QCOMPARE(metadata.value(QLatin1String("version")).toString(), QStringLiteral("1.0.0"));
    QCOMPARE(metadata.value(QLatin1String("last_updated")).toString(), QStringLiteral("2026-04-13"));
    QCOMPARE(metadata.value(QLatin1String("fallback_language")).toString(), QStringLiteral("en"));
    QCOMPARE(metadata.value(QLatin1String("supported_languages")).toVariant().toStringList(),
             shippedLanguages);
    QCOMPARE(root.keys(), (QStringList{QStringLiteral("menu"), QStringLiteral("metadata"),
                                       QStringLiteral("support"), QStringLiteral("website")}));
}

void TestLinkManager::detection_data()
{
    QTest::addColumn<QByteArray>("catalogue"); // empty: the shipped one
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("logLine");

    QTest::newRow("stored French, locale not consulted")
        << QByteArray() << "fr" << "de_DE" << "fr"
        << QStringLiteral("[LinkManager] 使用用户设置的语言: \"fr\"");
    QTest::newRow("stored unsupported code, German system")
        << QByteArray() << "xx" << "de_DE" << "de"
        << QStringLiteral("[LinkManager] 系统语言: \"de_DE\" -> 映射为: \"de\"");
    QTest::newRow("Hong Kong system")
        << QByteArray() << "" << "zh_HK" << "zh_TW"
        << QStringLiteral("[LinkManager] 系统语言: \"zh_HK\" -> 映射为: \"zh_TW\"");
    QTest::newRow("mainland system maps to English")
        << QByteArray() << "" << "zh_CN" << "en"
        << QStringLiteral("[LinkManager] 系统语言: \"zh_CN\" -> 映射为: \"en\"");
    QTest::newRow("Singapore maps to English")
        << QByteArray() << "" << "zh_SG" << "en"
        << QStringLiteral("[LinkManager] 系统语言: \"zh_SG\" -> 映射为: \"en\"");
    QTest::newRow("prefix is lower-cased")
        << QByteArray() << "" << "PT_br" << "pt"
        << QStringLiteral("[LinkManager] 系统语言: \"PT_br\" -> 映射为: \"pt\"");
    QTest::newRow("stored zh_CN is supported")
        << QByteArray() << "zh_CN" << "en_US" << "zh_CN"
        << QStringLiteral("[LinkManager] 使用用户设置的语言: \"zh_CN\"");
    QTest::newRow("mapped code not supported: catalogue's fallback")
        << QByteArray(smallCatalogue) << "" << "sv_SE" << "de"
        << QStringLiteral("[LinkManager] 不支持的语言，使用回退语言: \"de\"");
    QTest::newRow("no metadata: nothing supported, English")
        << QByteArray("{\"pages\": {\"start\": {\"en\": \"https://example.test/\"}}}") << "fr"
        << "fr_FR" << "en" << QStringLiteral("[LinkManager] 不支持的语言，使用回退语言: \"en\"");
}

void TestLinkManager::detection()
{
    QFETCH(QByteArray, catalogue);
    QFETCH(QString, stored);
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(QString, logLine);

    if (!stored.isEmpty())
        LanguageSetting::write(stored);
    const QString path = catalogue.isEmpty() ? LinkManager::defaultCataloguePath : writeCatalogue(catalogue);

    MessageCapture capture(linkPrefix);
    const LinkManager links(path, locale);
    QCOMPARE(links.currentLanguage(), language);
    QVERIFY2(capture.lines().contains(logLine), qPrintable(capture.lines().join(u'\n')));
    QVERIFY(capture.lines().contains(QStringLiteral("[LinkManager] 当前语言: \"%1\"").arg(language)));
    // Detection only reads the store.
    QCOMPARE(ShellTestSupport::storedLanguage(), stored.isEmpty() ? QStringLiteral("<absent>") : stored);
}

void TestLinkManager::getLink_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("logLine");

    QTest::newRow("address in the language")
        << "pages" << "start" << "fr" << "https://example.test/fr/"
        << QStringLiteral("debug: [LinkManager] 获取链接: \"pages\" / \"start\" / \"fr\" -> "
                          "\"https://example.test/fr/\"");
    QTest::newRow("missing language falls back")
        << "pages" << "start" << "sv" << "https://example.test/de/"
        << QStringLiteral("warning: [LinkManager] 语言 \"sv\" 不存在，使用回退语言: \"de\"");
    QTest::newRow("neither language nor fallback")
        << "pages" << "orphan" << "sv" << ""
        << QStringLiteral("critical: [LinkManager] 无法找到链接: \"pages\" / \"orphan\"");
    QTest::newRow("missing key")
        << "pages" << "gone" << "fr" << ""
        << QStringLiteral("warning: [LinkManager] 键不存在: \"gone\" in category: \"pages\"");
    QTest::newRow("missing category")
        << "downloads" << "start" << "fr" << ""
        << QStringLiteral("warning: [LinkManager] 类别不存在: \"downloads\"");
    QTest::newRow("metadata is no category of links")
        << "metadata" << "version" << "fr" << ""
        << QStringLiteral("critical: [LinkManager] 无法找到链接: \"metadata\" / \"version\"");
}

void TestLinkManager::getLink()
{
    QFETCH(QString, category);
    QFETCH(QString, key);
    QFETCH(QString, language);
    QFETCH(QString, address);
    QFETCH(QString, logLine);

    const LinkManager links(writeCatalogue(smallCatalogue), QStringLiteral("fr_FR"));
    MessageCapture capture(linkPrefix);
    QCOMPARE(links.getLink(category, key, language), address);
    QCOMPARE(capture.leveledLines(), QStringList{logLine});
}

void TestLinkManager::brokenCatalogue_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");

    QTest::newRow("missing file") << false << QByteArray()
                                  << QStringLiteral("critical: [LinkManager] 无法打开 links.json:");
    QTest::newRow("not JSON") << true << QByteArray("{ \"support\": ")
                              << QStringLiteral("critical: [LinkManager] JSON 格式错误");
    QTest::newRow("top level is an array") << true << QByteArray("[1, 2]")
                                           << QStringLiteral("critical: [LinkManager] JSON 格式错误");
    QTest::newRow("empty file") << true << QByteArray()
                                << QStringLiteral("critical: [LinkManager] JSON 格式错误");
}

void TestLinkManager::brokenCatalogue()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);

    const QString path = present ? writeCatalogue(content)
                                 : m_dir->filePath(QStringLiteral("missing.json"));
    LanguageSetting::write(QStringLiteral("fr"));

    MessageCapture capture(linkPrefix);
    const LinkManager links(path, QStringLiteral("de_DE"));
    const QStringList lines = capture.leveledLines();
    QVERIFY(lines.size() >= 2);
    QVERIFY2(lines.at(0).startsWith(reason), qPrintable(lines.at(0)));
    QCOMPARE(lines.at(1), QStringLiteral("critical: [LinkManager] 加载链接配置失败！"));

    // Nothing is supported, so even the stored choice gives way to English.
    QVERIFY(links.supportedLanguages().isEmpty());
    QCOMPARE(links.fallbackLanguage(), QStringLiteral("en"));
    QCOMPARE(links.currentLanguage(), QStringLiteral("en"));
    QCOMPARE(links.getLink(QStringLiteral("support"), QStringLiteral("help")), QString());
}

void TestLinkManager::setLanguageRefusesUnknownCodes()
{
    LinkManager links(LinkManager::defaultCataloguePath, QStringLiteral("de_DE"));
    QCOMPARE(links.currentLanguage(), QStringLiteral("de"));
    QSignalSpy changed(&links, &LinkManager::languageChanged);

    {
        MessageCapture capture(linkPrefix);
        links.setLanguage(QStringLiteral("xx"));
        QCOMPARE(capture.leveledLines(),
                 QStringList{QStringLiteral("warning: [LinkManager] 不支持的语言: \"xx\"")});
    }
    // Already the current language: not even stored.
    links.setLanguage(QStringLiteral("de"));

    QCOMPARE(links.currentLanguage(), QStringLiteral("de"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(ShellTestSupport::storedLanguage(), QStringLiteral("<absent>"));
}

void TestLinkManager::setLanguageStoresAndAnnounces()
{
    LinkManager links(LinkManager::defaultCataloguePath, QStringLiteral("de_DE"));
    QSignalSpy changed(&links, &LinkManager::languageChanged);

    links.setLanguage(QStringLiteral("ja"));

    QCOMPARE(links.currentLanguage(), QStringLiteral("ja"));
    QCOMPARE(ShellTestSupport::storedLanguage(), QStringLiteral("ja"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("ja"));
    QCOMPARE(links.getLink(QStringLiteral("support"), QStringLiteral("help")),
             QStringLiteral("https://www.corvantis.example/ja/nimbrel/help/"));
}

int runLinkManagerTests(int argc, char **argv)
{
    TestLinkManager test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestLinkManager.moc"
