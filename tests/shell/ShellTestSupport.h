#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <QStringList>
#include <QtGlobal>

class QTemporaryDir;

namespace ShellTestSupport {

// Removes the stored language so every case starts from a first run.
void clearLanguageSetting();
// The stored language, or "<absent>".
QString storedLanguage();
// Stores language (unless empty) and runs the start-up's choice of catalogue as
// if the system locale were systemLocale, so the process's language in use is
// what such a start would give. The catalogue itself is not left installed:
// the tests read the untranslated texts.
void startInLanguage(const QString &storedLanguage, const QString &systemLocale);

// Takes over QDesktopServices::openUrl for web addresses for the whole run: the
// tests record what would be opened and never start a browser.
void installUrlSink();
QList<QUrl> &openedUrls();

// A temporary folder under NIMBREL_TEST_TMP (the build tree), never the real /tmp.
QTemporaryDir *makeTemporaryDir();

// Collects the messages written while it lives whose text starts with one of the
// given prefixes, as the default handler would print them.
class MessageCapture
{
public:
    explicit MessageCapture(QStringList prefixes);
    ~MessageCapture();
    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

    QStringList lines() const { return m_lines; }
    // Lines with their level: "debug: ...", "warning: ...", "critical: ...".
    QStringList leveledLines() const { return m_leveled; }

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &text);

    QStringList m_prefixes;
    QStringList m_lines;
    QStringList m_leveled;
    QtMessageHandler m_previous = nullptr;
};

} // namespace ShellTestSupport
