#pragma once

#include "uninstall/InstalledApp.h"

#include <QDate>
#include <QFuture>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace platform {
class RegKey;
enum class Hive;
} // namespace platform

// One pass over the registry's uninstall entries. Every scan is a fresh object
// that owns everything it writes, so a scan running in the pool shares no
// state with the manager that started it.
class InventoryScanner
{
public:
    explicit InventoryScanner(const QDate &today = QDate::currentDate());

    // Reads the launch records and the four uninstall branches; returns the
    // visible programs, tagged and sorted.
    QList<InstalledApp> scanRegistry();

    const QHash<QString, QDate> &lastRunMap() const { return m_lastRun; }

    // Reading rules shared with the benchmark's plain reference read.
    static QString readString(const platform::RegKey &key, const wchar_t *name);
    static QString readWholeString(const platform::RegKey &key, const wchar_t *name);
    static quint32 readDword(const platform::RegKey &key, const wchar_t *name);

private:
    // Install folders looked into for a launch record, a few at a time in
    // pool tasks while the registry reading goes on.
    struct ProbeBatch
    {
        QList<qsizetype> apps; // indices into m_apps
        QStringList folders;   // their install locations
        QFuture<QStringList> keys;
    };

    void loadUserAssist();
    void loadUserAssistKey(const wchar_t *path);
    void scanLocation(platform::Hive hive, const wchar_t *path);
    bool readEntry(const platform::RegKey &entry, InstalledApp *app);
    bool needsLaunchRecord(const InstalledApp &app) const;
    void queueProbe(qsizetype appIndex);
    void startProbeBatch();
    void finishProbes();
    void classify(InstalledApp &app, const QString &exeKey);

    QDate m_today;
    QHash<QString, QDate> m_lastRun;
    QList<InstalledApp> m_apps;
    QList<ProbeBatch> m_probes; // the last one is being filled
};
