#include "ShellTestSupport.h"

#include "shell/TranslationChoice.h"

#include <QDesktopServices>
#include <QDir>
#include <QObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

namespace ShellTestSupport {

namespace {

MessageCapture *activeCapture = nullptr;

class UrlSink : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void openUrl(const QUrl &url) { urls.append(url); }
};

UrlSink *urlSink()
{
    static UrlSink sink;
    return &sink;
}

} // namespace

void installUrlSink()
{
    for (const char *scheme : {"http", "https", "mailto", "file"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), urlSink(), "openUrl");
}

QList<QUrl> &openedUrls()
{
    return urlSink()->urls;
}

void clearLanguageSetting()
{
    QSettings settings(QStringLiteral("Corvantis"), QStringLiteral("Nimbrel"));
    settings.remove(QStringLiteral("language"));
    settings.sync();
}

void startInLanguage(const QString &storedLanguage, const QString &systemLocale)
{
    if (!storedLanguage.isEmpty()) {
        QSettings settings(QStringLiteral("Corvantis"), QStringLiteral("Nimbrel"));
        settings.setValue(QStringLiteral("language"), storedLanguage);
        settings.sync();
    }
    QTranslator translator; // removes itself from the application when it goes
    TranslationChoice::install(storedLanguage, systemLocale, &translator);
}

QString storedLanguage()
{
    const QSettings settings(QStringLiteral("Corvantis"), QStringLiteral("Nimbrel"));
    return settings.value(QStringLiteral("language"), QStringLiteral("<absent>")).toString();
}

QTemporaryDir *makeTemporaryDir()
{
    const QString root = qEnvironmentVariable("NIMBREL_TEST_TMP", QDir::tempPath());
    QDir().mkpath(root);
    return new QTemporaryDir(root + QStringLiteral("/shell-XXXXXX"));
}

MessageCapture::MessageCapture(QStringList prefixes)
    : m_prefixes(std::move(prefixes))
{
    activeCapture = this;
    m_previous = qInstallMessageHandler(&MessageCapture::handler);
}

MessageCapture::~MessageCapture()
{
    qInstallMessageHandler(m_previous);
    activeCapture = nullptr;
}

void MessageCapture::handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    MessageCapture *capture = activeCapture;
    if (!capture)
        return;
    for (const QString &prefix : std::as_const(capture->m_prefixes)) {
        if (text.startsWith(prefix)) {
            const char *level = type == QtDebugMsg      ? "debug"
                                : type == QtWarningMsg  ? "warning"
                                : type == QtCriticalMsg ? "critical"
                                                        : "other";
            capture->m_lines.append(text);
            capture->m_leveled.append(QString::fromLatin1(level) + QStringLiteral(": ") + text);
            return;
        }
    }
    if (capture->m_previous)
        capture->m_previous(type, context, text);
}

} // namespace ShellTestSupport

#include "ShellTestSupport.moc"
