#include "forceremove/InstallLocationMatch.h"

#include "core/ProtectedLocations.h"

namespace {

bool endsAPath(const QString &text, qsizetype at)
{
    if (at >= text.size())
        return true;
    const QChar next = text.at(at);
    return next == QLatin1Char('\\') || next == QLatin1Char('"');
}

} // namespace

InstallLocationMatch::InstallLocationMatch(const QString &installLocation)
    : m_location(ProtectedLocations::normalized(installLocation))
{
}

bool InstallLocationMatch::containsPath(const QString &path) const
{
    if (m_location.isEmpty())
        return false;
    const QString candidate = ProtectedLocations::normalized(path);
    if (!candidate.startsWith(m_location))
        return false;
    // A root such as "c:\" already ends in its separator.
    return m_location.endsWith(QLatin1Char('\\')) || endsAPath(candidate, m_location.size());
}

bool InstallLocationMatch::isMentionedIn(const QString &commandLine) const
{
    if (m_location.isEmpty())
        return false;
    QString text = commandLine.toLower();
    text.replace(QLatin1Char('/'), QLatin1Char('\\'));
    for (qsizetype at = text.indexOf(m_location); at >= 0; at = text.indexOf(m_location, at + 1)) {
        if (m_location.endsWith(QLatin1Char('\\')) || endsAPath(text, at + m_location.size()))
            return true;
    }
    return false;
}
