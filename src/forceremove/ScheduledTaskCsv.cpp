#include "forceremove/ScheduledTaskCsv.h"

namespace ScheduledTaskCsv {

QStringList fields(const QString &row)
{
    QStringList out;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < row.size(); ++i) {
        const QChar c = row.at(i);
        if (quoted) {
            if (c != QLatin1Char('"')) {
                field += c;
            } else if (i + 1 < row.size() && row.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            out << field;
            field.clear();
        } else if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) {
            field += c;
        }
    }
    out << field;
    return out;
}

QString taskName(const QString &row)
{
    const QString name = fields(row).value(0).trimmed();
    // Every task lives in a folder of the scheduler, so its name starts at the root.
    if (!name.startsWith(QLatin1Char('\\')) || name.size() < 2)
        return QString();
    return name;
}

} // namespace ScheduledTaskCsv
