#pragma once

#include <QByteArray>
#include <QString>

// The console of nimbrel-cli: results on standard output, messages, questions
// and progress on standard error, so a pipe receives the results alone.
// A progress line appears only when standard error is a terminal and --quiet
// was not given; it is rewritten in place and cleared before anything else
// is written.
class CliConsole
{
public:
    explicit CliConsole(bool quiet);

    // Whether a person can answer a question: standard input and standard
    // error are both terminals.
    bool interactive() const { return m_interactive; }

    void out(const QString &text);    // standard output, as given
    void out(const QByteArray &utf8); // the same, already in UTF-8
    void error(const QString &line); // standard error, one line
    void progress(const QString &text);
    void endProgress();

    // Asks on standard error and reads one line; true only for "y" or "yes".
    // The safe answer is the default: an empty line or the end of input is no.
    bool confirm(const QString &question);

private:
    static void write(FILE *stream, const QString &text);
    static void write(FILE *stream, const QByteArray &utf8);

    bool m_interactive = false;
    bool m_showsProgress = false;
    int m_progressWidth = 0;
};
