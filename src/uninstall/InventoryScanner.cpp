#include "uninstall/InventoryScanner.h"

#include "core/RegistryValue.h"
#include "core/WinPath.h"
#include "platform/Registry.h"
#include "uninstall/HiddenNames.h"
#include "uninstall/InventoryRules.h"
#include "uninstall/UserAssist.h"

#include <QDebug>
#include <QFileInfo>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <array>
#include <vector>

using platform::Hive;
using platform::RegAccess;
using platform::RegKey;
using platform::RegType;

namespace {

// Fixed buffers as Windows callers size them: a key name of at most 255
// units plus its terminator, string values of up to 2048 bytes.
constexpr std::uint32_t kKeyNameUnits = 256;
constexpr std::uint32_t kStringValueBytes = 2048;
constexpr std::uint32_t kValueNameUnits = 2048;
// UserAssist records are 72 bytes; anything larger is no launch record
// ("UEME_CTLSESSION" and the like) and is skipped by the size test anyway.
constexpr std::uint32_t kUserAssistDataBytes = 1024;
// Folders per probe task: enough to outweigh a task's own cost.
constexpr qsizetype kProbeBatchSize = 24;

const wchar_t *const kUninstallPaths[] = {
    L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall",
    L"SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall",
};

const wchar_t *const kUserAssistPaths[] = {
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\UserAssist\\"
    L"{CEBFF5CD-ACE2-4F4F-9178-9926F41749EA}\\Count",
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\UserAssist\\"
    L"{F4E57C4B-2036-45F0-A9AB-443BCFE33D9F}\\Count",
};

} // namespace

InventoryScanner::InventoryScanner(const QDate &today)
    : m_today(today)
{
}

QString InventoryScanner::readString(const RegKey &key, const wchar_t *name)
{
    // The type is not checked: some installers store text as REG_EXPAND_SZ or
    // even REG_BINARY. A value that does not fit reads as absent rather than
    // cut off, so a truncated uninstall command can never be run.
    return RegistryValue::readString(key, name, kStringValueBytes).trimmed();
}

quint32 InventoryScanner::readDword(const RegKey &key, const wchar_t *name)
{
    return RegistryValue::readDword(key, name);
}

QList<InstalledApp> InventoryScanner::scanRegistry()
{
    m_apps.clear();
    m_probes.clear();
    loadUserAssist();

    for (const Hive hive : {Hive::LocalMachine, Hive::CurrentUser}) {
        for (const wchar_t *path : kUninstallPaths)
            scanLocation(hive, path);
    }
    finishProbes();

    InventoryRules::sortInventory(m_apps);

    int unused = 0;
    int withoutUninstaller = 0;
    for (const InstalledApp &app : std::as_const(m_apps)) {
        if (app.tag == InstalledAppTag::Old)
            ++unused;
        else if (app.tag == InstalledAppTag::NoUninstaller)
            ++withoutUninstaller;
    }
    qDebug() << "[UninstallManager] Total:" << m_apps.size() << "Unused:" << unused
             << "NoUninstaller:" << withoutUninstaller;
    return m_apps;
}

void InventoryScanner::scanLocation(Hive hive, const wchar_t *path)
{
    RegKey location;
    if (RegKey::open(hive, path, RegAccess::Read, location) != platform::kSuccess)
        return;

    std::array<wchar_t, kKeyNameUnits> name{};
    for (std::uint32_t index = 0;; ++index) {
        std::uint32_t nameLength = kKeyNameUnits;
        if (location.enumKey(index, name.data(), &nameLength) != platform::kSuccess)
            break;
        RegKey entry;
        if (location.openSubKey(std::wstring(name.data(), nameLength), RegAccess::Read, entry)
            != platform::kSuccess)
            continue;
        InstalledApp app;
        app.perUser = hive == Hive::CurrentUser;
        if (!readEntry(entry, &app))
            continue;
        m_apps.append(app);
        if (app.tag.isEmpty())
            queueProbe(m_apps.size() - 1);
    }
}

QString InventoryScanner::readWholeString(const RegKey &entry, const wchar_t *name)
{
    return RegistryValue::readWholeString(entry, name, kStringValueBytes).trimmed();
}

bool InventoryScanner::readEntry(const RegKey &entry, InstalledApp *app)
{
    // The four values a row and an uninstall depend on are read whole however
    // long they are: cut to the fixed buffer they would drop the program or
    // make it look as if it had no uninstaller.
    const QString name = readWholeString(entry, L"DisplayName");
    if (name.isEmpty())
        return false;
    if (readDword(entry, L"SystemComponent") == 1)
        return false;
    if (!readString(entry, L"ParentKeyName").isEmpty())
        return false;
    if (readDword(entry, L"NoRemove") == 1)
        return false;
    if (HiddenNames::matchesPattern(name) || HiddenNames::containsFragment(name))
        return false;

    app->name = name;
    app->publisher = readString(entry, L"Publisher");
    app->version = readString(entry, L"DisplayVersion");
    app->installDate = InventoryRules::formatInstallDate(readString(entry, L"InstallDate"));
    app->uninstallString = readWholeString(entry, L"UninstallString");
    app->displayIcon = readWholeString(entry, L"DisplayIcon");
    app->installLocation = readWholeString(entry, L"InstallLocation");
    app->size = static_cast<qint64>(readDword(entry, L"EstimatedSize")) * 1024;
    if (app->uninstallString.isEmpty())
        app->tag = InstalledAppTag::NoUninstaller;
    else if (!needsLaunchRecord(*app))
        classify(*app, QString());
    // Otherwise the tag stays empty until its folder has been looked into.
    return true;
}

bool InventoryScanner::needsLaunchRecord(const InstalledApp &app) const
{
    // The main executable only matters for a program installed more than 180
    // days ago while launch records exist: every other case is decided by the
    // date alone, and looking into the folder is the slowest step of a scan.
    // A folder on a share is never listed: see WinPath::isRemote.
    if (m_lastRun.isEmpty() || app.installLocation.isEmpty() || WinPath::isRemote(app.installLocation))
        return false;
    const QDate installed = InventoryRules::parseInstallDate(app.installDate);
    return installed.isValid() && installed.daysTo(m_today) > InventoryRules::kRecentInstallDays;
}

void InventoryScanner::queueProbe(qsizetype appIndex)
{
    if (m_probes.isEmpty() || m_probes.last().keys.isValid())
        m_probes.append(ProbeBatch());
    ProbeBatch &batch = m_probes.last();
    batch.apps.append(appIndex);
    batch.folders.append(m_apps.at(appIndex).installLocation);
    if (batch.apps.size() >= kProbeBatchSize)
        startProbeBatch();
}

void InventoryScanner::startProbeBatch()
{
    ProbeBatch &batch = m_probes.last();
    // The task gets copies: the folders and the (implicitly shared) map.
    batch.keys = QtConcurrent::run(QThreadPool::globalInstance(),
                                   [folders = batch.folders, lastRun = m_lastRun] {
                                       QStringList keys;
                                       keys.reserve(folders.size());
                                       for (const QString &folder : folders)
                                           keys.append(InventoryRules::launchRecordKey(WinPath::toHost(folder), lastRun));
                                       return keys;
                                   });
}

void InventoryScanner::finishProbes()
{
    if (!m_probes.isEmpty() && !m_probes.last().keys.isValid())
        startProbeBatch();
    // In registry order, as the entries were read.
    for (ProbeBatch &batch : m_probes) {
        const QStringList keys = batch.keys.result();
        for (qsizetype i = 0; i < batch.apps.size(); ++i)
            classify(m_apps[batch.apps.at(i)], keys.value(i));
    }
    m_probes.clear();
}

void InventoryScanner::classify(InstalledApp &app, const QString &exeKey)
{
    const InventoryRules::Classification result =
        InventoryRules::classifyApp(exeKey, app.installDate, m_lastRun, m_today);
    if (result.fromLaunchRecord)
        qDebug() << "[UninstallManager] Unused (UserAssist):" << app.name << "last used:"
                 << result.lastRun;
    app.tag = result.tag;
}

void InventoryScanner::loadUserAssist()
{
    m_lastRun.clear();
    for (const wchar_t *path : kUserAssistPaths)
        loadUserAssistKey(path);
    qDebug() << "[UninstallManager] UserAssist loaded:" << m_lastRun.size() << "entries";
}

void InventoryScanner::loadUserAssistKey(const wchar_t *path)
{
    RegKey count;
    if (RegKey::open(Hive::CurrentUser, path, RegAccess::Read, count) != platform::kSuccess)
        return;

    std::vector<wchar_t> name(kValueNameUnits);
    std::vector<std::uint8_t> data(kUserAssistDataBytes);
    for (std::uint32_t index = 0;; ++index) {
        std::uint32_t nameLength = kValueNameUnits;
        std::uint32_t dataSize = kUserAssistDataBytes;
        RegType type = RegType::None;
        const platform::Status status =
            count.enumValue(index, name.data(), &nameLength, &type, data.data(), &dataSize);
        // "More data" is one value that does not fit; any other failure (the
        // key deleted under us, say) would repeat for every index, so stop.
        if (status == platform::kMoreData)
            continue;
        if (status != platform::kSuccess)
            break;
        if (type != RegType::Binary
            || dataSize < UserAssist::kMinimumRecordSize)
            continue;

        const QString key =
            UserAssist::executableKey(UserAssist::rot13(QString::fromWCharArray(name.data(), static_cast<qsizetype>(nameLength))));
        if (key.isEmpty())
            continue;
        const QDate lastRun = UserAssist::lastRunDate(data.data(), dataSize);
        if (!lastRun.isValid())
            continue;
        auto known = m_lastRun.find(key);
        if (known == m_lastRun.end())
            m_lastRun.insert(key, lastRun);
        else if (known.value() < lastRun)
            known.value() = lastRun;
    }
}
