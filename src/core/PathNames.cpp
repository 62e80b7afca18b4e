/*
 * Vets a single name before it becomes part of a path.
 */
#include "core/PathNames.h"

namespace PathNames {

bool isSafeComponent(const QString &name)
{
    const QString trimmed = name.trimmed();
    // ".." is refused anywhere, so "a..b" fails too.
    if (trimmed.isEmpty() || trimmed == QLatin1String(".") || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() == 0)
            return false;
    }
    return true;
}

} // namespace PathNames
