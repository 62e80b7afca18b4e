#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

// Chromium started with --remote-debugging-pipe: DevTools protocol messages
// (JSON, each ended by a NUL) go in on its file descriptor 3 and come out on 4.
class DevToolsPipe
{
public:
    DevToolsPipe();
    ~DevToolsPipe();
    DevToolsPipe(const DevToolsPipe &) = delete;
    DevToolsPipe &operator=(const DevToolsPipe &) = delete;

    bool start(const QString &program, const QStringList &arguments);
    // Sends a command and waits for its answer; an object with "error" on failure or timeout.
    QJsonObject call(const QString &method, const QJsonObject &params = {}, const QString &sessionId = {},
                     int timeoutMs = 15000);
    // Browser.close, then waits for the process to end (killed after timeoutMs).
    bool close(int timeoutMs = 15000);

    QProcess &process() { return m_process; }

private:
    bool readMessage(QByteArray *message, int timeoutMs);

    QProcess m_process;
    int m_toBrowser[2] = {-1, -1};
    int m_fromBrowser[2] = {-1, -1};
    QByteArray m_buffer;
    int m_nextId = 1;
};
