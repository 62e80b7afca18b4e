#pragma once

#include "cli/ReportDocument.h"

#include <QJsonObject>
#include <QStringList>

class CliConsole;

// The report verb: gathers the chosen sections into one document of report
// format 1 (resources/schema/report-v1.schema.json) and writes it as JSON or
// as text for people.
class MachineReport
{
public:
    static constexpr int kFormat = 1;

    // allUsers adds every other profile's per-user parts (its own uninstall
    // entries, browser profiles and temp folder), each item naming its user.
    // writesJson has each section written out as JSON as soon as it is in.
    static ReportDocument collect(const QStringList &sections, CliConsole &console, bool allUsers,
                                  bool writesJson);
    static QString text(const QJsonObject &report);
};
