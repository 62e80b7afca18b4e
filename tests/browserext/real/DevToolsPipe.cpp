/*
 * Runs a browser as a child process and exchanges NUL-terminated JSON messages with it over two
 * pipes. start() has to succeed before call(), which writes one command and then reads until the
 * answer with its id turns up. readMessage() cuts the incoming byte stream into messages, and
 * m_buffer carries what is left over from one read to the next.
 */
#include "DevToolsPipe.h"

#include <QDeadlineTimer>
#include <QJsonDocument>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

DevToolsPipe::DevToolsPipe() = default;

DevToolsPipe::~DevToolsPipe()
{
    // The process has to be gone before its QProcess member is destroyed.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    for (int fd : {m_toBrowser[0], m_toBrowser[1], m_fromBrowser[0], m_fromBrowser[1]}) {
        if (fd >= 0)
            ::close(fd);
    }
}

bool DevToolsPipe::start(const QString &program, const QStringList &arguments)
{
    if (::pipe2(m_toBrowser, O_CLOEXEC) != 0 || ::pipe2(m_fromBrowser, O_CLOEXEC) != 0)
        return false;
    const int readEnd = m_toBrowser[0];
    const int writeEnd = m_fromBrowser[1];
    // In the child, between fork and exec: the pipe ends become descriptors 3
    // and 4 (dup2 clears close-on-exec on the copies).
    m_process.setChildProcessModifier([readEnd, writeEnd] {
        ::dup2(readEnd, 3);
        ::dup2(writeEnd, 4);
    });
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(program, arguments);
    if (!m_process.waitForStarted(15000))
        return false;
    ::close(m_toBrowser[0]);
    ::close(m_fromBrowser[1]);
    // With the parent's copy of the write end closed, read() reports end of file once the
    // browser's side is closed. The -1 keeps the destructor from closing a number that may have
    // been reused.
    m_toBrowser[0] = m_fromBrowser[1] = -1;
    return true;
}

bool DevToolsPipe::readMessage(QByteArray *message, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (true) {
        // One read may bring several messages or part of one, so the buffer is searched before
        // waiting for more.
        const qsizetype end = m_buffer.indexOf('\0');
        if (end >= 0) {
            *message = m_buffer.left(end);
            m_buffer.remove(0, end + 1);
            return true;
        }
        struct pollfd p = {m_fromBrowser[0], POLLIN, 0};
        // Every round waits only for the time left, so a message arriving in pieces can't stretch
        // the timeout.
        const int left = int(qMax<qint64>(0, deadline.remainingTime()));
        if (deadline.hasExpired() || ::poll(&p, 1, left) <= 0)
            return false;
        char chunk[65536];
        const ssize_t n = ::read(m_fromBrowser[0], chunk, sizeof chunk);
        if (n <= 0)
            return false;
        m_buffer.append(chunk, n);
    }
}

QJsonObject DevToolsPipe::call(const QString &method, const QJsonObject &params, const QString &sessionId,
                               int timeoutMs)
{
    const int id = m_nextId++;
    QJsonObject command{{QStringLiteral("id"), id}, {QStringLiteral("method"), method},
                        {QStringLiteral("params"), params}};
    if (!sessionId.isEmpty())
        command.insert(QStringLiteral("sessionId"), sessionId);
    const QByteArray bytes = QJsonDocument(command).toJson(QJsonDocument::Compact) + '\0';
    if (::write(m_toBrowser[1], bytes.constData(), size_t(bytes.size())) != bytes.size())
        return {{QStringLiteral("error"), QStringLiteral("write failed")}};
    QDeadlineTimer deadline(timeoutMs);
    QByteArray message;
    // Events carry no id, which toInt() turns into 0; ids start at 1, so events never match and
    // are dropped, as are late answers to earlier commands.
    while (readMessage(&message, int(qMax<qint64>(0, deadline.remainingTime())))) {
        const QJsonObject answer = QJsonDocument::fromJson(message).object();
        if (answer.value(QStringLiteral("id")).toInt() == id)
            return answer;
    }
    return {{QStringLiteral("error"), QStringLiteral("no answer to ") + method}};
}

bool DevToolsPipe::close(int timeoutMs)
{
    // The answer is ignored, since only the end of the process decides the result.
    call(QStringLiteral("Browser.close"), {}, {}, 5000);
    if (m_process.waitForFinished(timeoutMs))
        return true;
    m_process.kill();
    m_process.waitForFinished(5000);
    return false;
}
