#pragma once

#include "uninstall/InstalledApp.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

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
    void loadUserAssist();
    void loadUserAssistKey(const wchar_t *path);
    void scanLocation(platform::Hive hive, const wchar_t *path);
    bool readEntry(const platform::RegKey &entry, InstalledApp *app);
    QString classifyApp(const QString &name, const QString &installDate,
                        const QString &installLocation) const;

    QDate m_today;
    QHash<QString, QDate> m_lastRun;
    QList<InstalledApp> m_apps;
};
