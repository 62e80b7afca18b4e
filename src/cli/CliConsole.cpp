#include "cli/CliConsole.h"

#include "platform/Console.h"

#include <cstdio>
#include <string>

CliConsole::CliConsole(bool quiet)
{
    using platform::StandardStream;
    const bool errorIsTerminal = platform::isTerminal(StandardStream::Error);
    m_interactive = platform::isTerminal(StandardStream::Input) && errorIsTerminal;
    m_showsProgress = errorIsTerminal && !quiet;
}

void CliConsole::write(FILE *stream, const QString &text)
{
    write(stream, text.toUtf8());
}

void CliConsole::write(FILE *stream, const QByteArray &utf8)
{
    std::fwrite(utf8.constData(), 1, std::size_t(utf8.size()), stream);
    std::fflush(stream);
}

void CliConsole::out(const QString &text)
{
    endProgress();
    write(stdout, text);
}

void CliConsole::out(const QByteArray &utf8)
{
    endProgress();
    write(stdout, utf8);
}

void CliConsole::error(const QString &line)
{
    endProgress();
    write(stderr, line + QLatin1Char('\n'));
}

void CliConsole::progress(const QString &text)
{
    if (!m_showsProgress)
        return;
    // One line, cut to a width every console has, padded over the last one.
    QString line = text.left(78);
    const int width = int(line.size());
    if (width < m_progressWidth)
        line += QString(m_progressWidth - width, QLatin1Char(' '));
    m_progressWidth = width;
    write(stderr, QLatin1Char('\r') + line);
}

void CliConsole::endProgress()
{
    if (!m_showsProgress || m_progressWidth == 0)
        return;
    write(stderr, QLatin1Char('\r') + QString(m_progressWidth, QLatin1Char(' ')) + QLatin1Char('\r'));
    m_progressWidth = 0;
}

bool CliConsole::confirm(const QString &question)
{
    if (!m_interactive)
        return false;
    endProgress();
    write(stderr, question + QStringLiteral(" [y/N] "));
    std::string answer;
    for (int c = std::fgetc(stdin); c != EOF && c != '\n'; c = std::fgetc(stdin))
        answer.push_back(char(c));
    const QString reply = QString::fromUtf8(answer.data(), qsizetype(answer.size())).trimmed().toLower();
    return reply == QLatin1String("y") || reply == QLatin1String("yes");
}
