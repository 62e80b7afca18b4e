// The rows "schtasks /query /fo CSV /nh" writes, as the force removal reads
// them: any bytes split without fault; fields written back in schtasks's
// quoting read back the same; a task name is the first field, trimmed, and
// always starts at the scheduler's root.

#include "FuzzSupport.h"

#include "forceremove/ScheduledTaskCsv.h"

#include <QString>
#include <QStringList>

namespace {

QString quoted(QString field)
{
    field.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString row = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QStringList fields = ScheduledTaskCsv::fields(row);
    FUZZ_CHECK(!fields.isEmpty());

    QStringList written;
    for (const QString &field : fields)
        written << quoted(field);
    FUZZ_CHECK(ScheduledTaskCsv::fields(written.join(QLatin1Char(','))) == fields);

    const QString task = ScheduledTaskCsv::taskName(row);
    if (!task.isEmpty()) {
        FUZZ_CHECK(task.startsWith(QLatin1Char('\\')) && task.size() >= 2);
        FUZZ_CHECK(task == fields.first().trimmed());
    }
    return 0;
}
