#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

// The compiled-in catalogue of web addresses (":/data/data/links.json"), by
// category, key and language, following the interface language. Problems with the
// catalogue are logged and yield empty addresses; nothing reaches the user.
class LinkManager : public QObject
{
    Q_OBJECT

public:
    static const QString defaultCataloguePath;

    // The process-wide catalogue, constructed on first use from the compiled-in
    // file and the system locale. Interface thread only.
    static LinkManager *instance();

    // A catalogue of its own (tests): loaded from cataloguePath, detecting the
    // language from the stored setting and systemLocaleName.
    LinkManager(const QString &cataloguePath, const QString &systemLocaleName,
                QObject *parent = nullptr);

    QString getLink(const QString &category, const QString &key) const;
    QString getLink(const QString &category, const QString &key, const QString &language) const;

    void setLanguage(const QString &languageCode);

    QString currentLanguage() const { return m_currentLanguage; }
    QString fallbackLanguage() const { return m_fallbackLanguage; }
    QStringList supportedLanguages() const { return m_supportedLanguages; }

    // The catalogue's code for a system locale name; differs from the start-up's
    // translation choice for "zh_CN", which maps to "en" here.
    static QString mapLocaleName(const QString &localeName);

signals:
    void languageChanged(const QString &newLanguage);

private:
    bool loadCatalogue(const QString &path);
    QString detectLanguage(const QString &systemLocaleName) const;

    QString m_currentLanguage;
    QString m_fallbackLanguage = QStringLiteral("en");
    QStringList m_supportedLanguages;
    QJsonObject m_root;
};
