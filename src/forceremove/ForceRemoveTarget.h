#pragma once

#include <QList>
#include <QString>

// One thing a force removal can delete: a folder, a registry key or value, a
// shortcut, a scheduled task or a service. The scan fills these in; the dialog
// lists them and the execution removes the ticked ones by their index.
struct ForceRemoveTarget
{
    // Stored in kind; the numbers are part of the record.
    enum TargetKind : int {
        InstallDir = 0,    // path: the install folder as registered (Windows form)
        AppData = 1,       // path: a folder below an application-data root (Windows form)
        Registry = 2,      // path: "HKLM" or "HKCU" \ uninstall key path \ entry's subkey
        Startup = 3,       // path: "HKLM" or "HKCU" \ Run key path \ value name
        StartupLnk = 4,    // path: the shortcut file (Windows form)
        ScheduledTask = 5, // path: the task name as the task scheduler lists it
        Service = 6,       // path: the service's key name
    };

    int kind = InstallDir;
    QString path;
    QString description;
    qint64 size = 0; // bytes the removal frees; 0 for registry entries, tasks and services
    bool highRisk = false;
    bool checked = true;
};
