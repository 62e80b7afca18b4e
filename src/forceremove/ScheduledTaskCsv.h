#pragma once

#include <QString>
#include <QStringList>

// The rows "schtasks /query /fo CSV /nh" writes: "TaskName","Next Run Time",
// "Status", each field in double quotes with a quote inside doubled. Task
// names may hold commas, so a row is split as CSV, never at every comma.
namespace ScheduledTaskCsv {

// The fields of one row; unquoted fields are taken as they stand.
QStringList fields(const QString &row);

// The task name of a row ("\Folder\Name"), trimmed; empty for anything that
// is not a task row (a header, an INFO line, an empty line).
QString taskName(const QString &row);

} // namespace ScheduledTaskCsv
