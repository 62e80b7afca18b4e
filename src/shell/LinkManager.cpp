/*
 * Reads the JSON link catalogue once, at construction, settles on a language and then answers
 * address lookups from memory. Loading has to come before language detection, because detection
 * accepts only codes from the supported list the load has filled. A lookup walks m_root by
 * category, key and language, and falls back to the fallback language when the requested one has
 * no address. setLanguage() changes the current language for later lookups, stores the choice and
 * tells listeners through languageChanged().
 */
#include "shell/LinkManager.h"

#include "shell/LanguageSetting.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

// instance() reads this string, so it must not be called from a static initialiser in another
// source file, where the order of initialisation is not defined.
const QString LinkManager::defaultCataloguePath = QStringLiteral(":/data/data/links.json");

LinkManager *LinkManager::instance()
{
    // Never destroyed: callers may ask for links until the very end of the process.
    static LinkManager *const catalogue =
        new LinkManager(defaultCataloguePath, QLocale::system().name());
    return catalogue;
}

LinkManager::LinkManager(const QString &cataloguePath, const QString &systemLocaleName,
                         QObject *parent)
    : QObject(parent)
{
    // After a failed load the object stays usable: with an empty list detectLanguage() ends at
    // "en", setLanguage() refuses every code, and each lookup stops at the missing category and
    // returns an empty string.
    if (!loadCatalogue(cataloguePath)) {
        qCritical() << "[LinkManager] 加载链接配置失败！";
        m_supportedLanguages.clear();
        m_fallbackLanguage = QStringLiteral("en");
        m_root = QJsonObject();
    }
    m_currentLanguage = detectLanguage(systemLocaleName);
    qDebug() << "[LinkManager] 初始化完成";
    qDebug() << "[LinkManager] 当前语言:" << m_currentLanguage;
    qDebug() << "[LinkManager] 支持的语言:" << m_supportedLanguages;
}

bool LinkManager::loadCatalogue(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCritical() << "[LinkManager] 无法打开 links.json:" << file.errorString();
        return false;
    }
    const QByteArray content = file.readAll();
    file.close();

    const QJsonDocument document = QJsonDocument::fromJson(content);
    // A syntax error gives a null document; valid JSON whose top level is an array is refused here
    // too.
    if (document.isNull() || !document.isObject()) {
        qCritical() << "[LinkManager] JSON 格式错误";
        return false;
    }
    const QJsonObject root = document.object();

    // Metadata is optional. Without it the load still succeeds, with "en" as fallback and no
    // supported languages.
    if (root.contains(QLatin1String("metadata"))) {
        const QJsonObject metadata = root.value(QLatin1String("metadata")).toObject();
        if (metadata.contains(QLatin1String("supported_languages"))) {
            const QJsonArray languages = metadata.value(QLatin1String("supported_languages")).toArray();
            for (const QJsonValue &language : languages)
                m_supportedLanguages.append(language.toString());
        }
        if (metadata.contains(QLatin1String("fallback_language")))
            m_fallbackLanguage = metadata.value(QLatin1String("fallback_language")).toString();
        qDebug() << "[LinkManager] 元数据加载成功";
        qDebug() << "[LinkManager] 版本:" << metadata.value(QLatin1String("version")).toString();
        qDebug() << "[LinkManager] 更新日期:"
                 << metadata.value(QLatin1String("last_updated")).toString();
    }
    m_root = root;
    return true;
}

QString LinkManager::detectLanguage(const QString &systemLocaleName) const
{
    const QString stored = LanguageSetting::read();
    // A stored code that the catalogue does not list is passed over but not erased from the store.
    if (!stored.isEmpty() && m_supportedLanguages.contains(stored)) {
        qDebug() << "[LinkManager] 使用用户设置的语言:" << stored;
        return stored;
    }
    const QString mapped = mapLocaleName(systemLocaleName);
    qDebug() << "[LinkManager] 系统语言:" << systemLocaleName << "-> 映射为:" << mapped;
    if (m_supportedLanguages.contains(mapped))
        return mapped;
    qDebug() << "[LinkManager] 不支持的语言，使用回退语言:" << m_fallbackLanguage;
    return m_fallbackLanguage;
}

QString LinkManager::mapLocaleName(const QString &localeName)
{
    // Chinese is matched by its full name before the prefix step, and "zh" is not among the
    // prefixes, so "zh_SG" ends at "en".
    if (localeName == QLatin1String("zh_TW") || localeName == QLatin1String("zh_HK"))
        return QStringLiteral("zh_TW");
    if (localeName == QLatin1String("zh_CN"))
        return QStringLiteral("en");
    static const QStringList ownPrefixes = {
        QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("ja"),
        QStringLiteral("es"), QStringLiteral("ko"), QStringLiteral("nl"), QStringLiteral("pt"),
        QStringLiteral("it"), QStringLiteral("tr"), QStringLiteral("ar")};
    // Region and case are dropped: "pt_BR" gives "pt" and "de_AT" gives "de", while "sv_SE" gives
    // "sv", which is not listed, and so "en".
    const QString prefix = localeName.left(2).toLower();
    if (ownPrefixes.contains(prefix))
        return prefix;
    return QStringLiteral("en");
}

QString LinkManager::getLink(const QString &category, const QString &key) const
{
    return getLink(category, key, m_currentLanguage);
}

QString LinkManager::getLink(const QString &category, const QString &key,
                             const QString &language) const
{
    if (!m_root.contains(category)) {
        qWarning() << "[LinkManager] 类别不存在:" << category;
        return QString();
    }
    const QJsonObject keys = m_root.value(category).toObject();
    if (!keys.contains(key)) {
        qWarning() << "[LinkManager] 键不存在:" << key << "in category:" << category;
        return QString();
    }
    // toObject() turns a value of another type into an empty object, so such an entry fails both
    // language tests and ends in the empty result below.
    const QJsonObject addresses = keys.value(key).toObject();
    // Only the presence of the language counts: an address stored as an empty string is returned
    // as it is, without trying the fallback. With "en" as fallback, asking for "nl" where only
    // "en" and "de" exist gives the "en" address and a warning.
    if (addresses.contains(language)) {
        const QString address = addresses.value(language).toString();
        qDebug() << "[LinkManager] 获取链接:" << category << "/" << key << "/" << language << "->"
                 << address;
        return address;
    }
    if (addresses.contains(m_fallbackLanguage)) {
        qWarning() << "[LinkManager] 语言" << language << "不存在，使用回退语言:"
                   << m_fallbackLanguage;
        return addresses.value(m_fallbackLanguage).toString();
    }
    qCritical() << "[LinkManager] 无法找到链接:" << category << "/" << key;
    return QString();
}

void LinkManager::setLanguage(const QString &languageCode)
{
    if (!m_supportedLanguages.contains(languageCode)) {
        qWarning() << "[LinkManager] 不支持的语言:" << languageCode;
        return;
    }
    if (languageCode == m_currentLanguage)
        return;
    // Member and store are updated before the signal, so a slot that reads currentLanguage() or
    // starts a new process already finds the new language.
    m_currentLanguage = languageCode;
    LanguageSetting::write(languageCode);
    qDebug() << "[LinkManager] 语言已切换为:" << languageCode;
    emit languageChanged(languageCode);
}
