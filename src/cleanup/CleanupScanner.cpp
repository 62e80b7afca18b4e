#include "cleanup/CleanupScanner.h"

#include "cleanup/CleanupTaskGuard.h"
#include "core/FileLinks.h"
#include "core/ProtectedLocations.h"
#include "core/SafeRemover.h"
#include "core/TreeSizer.h"
#include "core/WinPath.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace {

const QStringList &chromiumCacheNames()
{
    static const QStringList names = {
        QStringLiteral("Cache"),
        QStringLiteral("Cache2"),
        QStringLiteral("Code Cache"),
        QStringLiteral("GPUCache"),
        QStringLiteral("ShaderCache"),
        QStringLiteral("Service Worker/CacheStorage"),
        QStringLiteral("Service Worker/ScriptCache"),
    };
    return names;
}

// Immediate subfolders in the order the file system lists them, hidden and
// system ones included. A link or junction is no subfolder: a profile linked
// to the user's documents would make the clean empty folders there.
QFileInfoList subfolders(const QString &folder)
{
    QFileInfoList found;
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        if (!FileLinks::isLink(entry))
            found.append(entry);
    }
    return found;
}

// True when every component of relative below base is a real folder, none of
// them a link ("Service Worker" linked elsewhere disqualifies its caches).
bool isFolderBelow(const QString &base, const QString &relative)
{
    QString path = base;
    for (const QString &component : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        path += QLatin1Char('/') + component;
        const QFileInfo info(path);
        if (FileLinks::isLink(info) || !info.isDir())
            return false;
    }
    return true;
}

qint64 measure(const QStringList &paths)
{
    qint64 bytes = 0;
    for (const QString &path : paths)
        bytes += TreeSizer::size(path);
    return bytes;
}

// A folder is emptied and stays; a file (the logs category has one) or a link
// in its place is removed as itself. A folder path that is itself a link is
// left alone: emptying it would reach through the link.
SafeRemover::Outcome empty(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return SafeRemover::empty(path);
    if (info.exists() || info.isSymLink())
        return SafeRemover::remove(path);
    return {};
}

// Categories that cover a protected location take no part in a scan or a
// clean: their paths stay empty here.
QList<QStringList> taskPaths(const QList<JunkCategory> &categories)
{
    QList<QStringList> paths;
    for (const JunkCategory &category : categories)
        paths.append(category.protectedLocation.isEmpty() ? category.paths : QStringList());
    return paths;
}

void runScan(const std::shared_ptr<CleanupTaskGuard> &guard, const QList<QStringList> &categoryPaths)
{
    const int n = int(categoryPaths.size());
    for (int i = 0; i < n; ++i) {
        // Nobody is left to read the sizes once the scanner is gone.
        if (guard->isReleased())
            return;
        guard->reportSize(i, measure(categoryPaths.at(i)), (i + 1) * 100 / n);
    }
    guard->reportScanFinished();
}

void runClean(const std::shared_ptr<CleanupTaskGuard> &guard, const QList<QStringList> &categoryPaths,
              const QList<int> &indices)
{
    const int n = int(indices.size());
    qint64 freed = 0;
    for (int k = 0; k < n; ++k) {
        const int index = indices.at(k);
        if (index < 0 || index >= categoryPaths.size())
            continue;
        // The program is closing: the categories not yet started stay as they are.
        if (guard->isReleased())
            return;
        // Freed is what the removal counted as really gone: a file that stays
        // frees nothing, and files others write meanwhile do not make the
        // figure smaller.
        for (const QString &path : categoryPaths.at(index))
            freed += empty(path).bytesFreed;
        guard->reportCleanProgress((k + 1) * 100 / n);
    }
    guard->reportCleanFinished(freed);
}

} // namespace

CleanupScanner::CleanupScanner(QObject *parent)
    : QObject(parent)
    , m_guard(std::make_shared<CleanupTaskGuard>(this))
{
    const QString localAppData = qEnvironmentVariable("LOCALAPPDATA");
    const QString appData = qEnvironmentVariable("APPDATA");
    const QString temp = QDir::tempPath();
    // Without LOCALAPPDATA its suffixes alone would name folders at the root
    // of the drive, far from any profile, and cleaning would empty them; such
    // paths stay empty instead, which measures 0 and removes nothing.
    auto local = [&localAppData](const char *suffix) {
        return localAppData.isEmpty() ? QString() : localAppData + QString::fromLatin1(suffix);
    };

    QStringList chrome = chromiumCachePaths(localAppData,
        {QStringLiteral("Google/Chrome"), QStringLiteral("Google/Chrome Beta"),
         QStringLiteral("Google/Chrome Dev"), QStringLiteral("Google/Chrome SxS")});
    if (chrome.isEmpty())
        chrome = QStringList{local("/Google/Chrome/User Data/Default/Cache")};

    QStringList edge = chromiumCachePaths(localAppData,
        {QStringLiteral("Microsoft/Edge"), QStringLiteral("Microsoft/Edge Beta"),
         QStringLiteral("Microsoft/Edge Dev"), QStringLiteral("Microsoft/Edge SxS")});
    if (edge.isEmpty())
        edge = QStringList{local("/Microsoft/Edge/User Data/Default/Cache")};

    QStringList firefox = firefoxCachePaths(appData, localAppData);
    if (firefox.isEmpty())
        firefox = QStringList{firefoxFallbackPath(localAppData)};

    auto windows = [](const char *path) { return WinPath::toHost(QString::fromLatin1(path)); };

    m_categories = {
        {QStringLiteral("win_temp"), tr("Windows 临时文件"), QStringLiteral("\U0001F5C2\uFE0F"),
         {windows("C:/Windows/Temp"), temp}, 0, true, QString()},
        {QStringLiteral("wu_cache"), tr("Windows Update 缓存"), QStringLiteral("\U0001F504"),
         {windows("C:/Windows/SoftwareDistribution/Download")}, 0, true, QString()},
        {QStringLiteral("chrome_cache"), tr("Google Chrome 缓存"), QStringLiteral("\U0001F7E1"), chrome, 0, true, QString()},
        {QStringLiteral("edge_cache"), tr("Microsoft Edge 缓存"), QStringLiteral("\U0001F535"), edge, 0, true, QString()},
        {QStringLiteral("firefox_cache"), tr("Mozilla Firefox 缓存"), QStringLiteral("\U0001F98A"), firefox, 0, true, QString()},
        {QStringLiteral("logs"), tr("系统日志文件"), QStringLiteral("\U0001F4CB"),
         {windows("C:/Windows/Logs"), windows("C:/Windows/Temp/MRT.log")}, 0, true, QString()},
        {QStringLiteral("prefetch"), tr("Prefetch 预读缓存"), QStringLiteral("\u26A1"),
         {windows("C:/Windows/Prefetch")}, 0, true, QString()},
        {QStringLiteral("thumbcache"), tr("缩略图缓存"), QStringLiteral("\U0001F5BC\uFE0F"),
         {local("/Microsoft/Windows/Explorer")}, 0, true, QString()},
        {QStringLiteral("dumps"), tr("崩溃转储文件"), QStringLiteral("\U0001F4A5"),
         {local("/CrashDumps"),
          windows("C:/ProgramData/Microsoft/Windows/WER/ReportArchive"),
          windows("C:/ProgramData/Microsoft/Windows/WER/ReportQueue"),
          windows("C:/Windows/Minidump")},
         0, false, QString()},
        {QStringLiteral("recycle"), tr("回收站"), QStringLiteral("\U0001F5D1\uFE0F"),
         {windows("C:/$Recycle.Bin")}, 0, false, QString()},
        {QStringLiteral("windows_old"), tr("Windows 旧系统备份"), QStringLiteral("\U0001F4BE"),
         {windows("C:/Windows.old")}, 0, false, QString()},
    };
    markProtectedCategories();
}

void CleanupScanner::markProtectedCategories()
{
    // A TEMP that names the profile or C:\ is the classic way a cleaner empties
    // a user's documents: such a category is shown, but never measured or emptied.
    const ProtectedLocations locations = ProtectedLocations::forThisMachine();
    for (JunkCategory &category : m_categories) {
        for (const QString &path : std::as_const(category.paths)) {
            if (path.isEmpty())
                continue;
            const QString location = locations.coveredLocation(path);
            if (!location.isEmpty()) {
                category.protectedLocation = location;
                qWarning() << "[CleanupScanner] category" << category.id << "covers the protected location"
                           << location << "and is skipped";
                break;
            }
        }
    }
}

CleanupScanner::~CleanupScanner()
{
    m_guard->release();
}

void CleanupScanner::scan()
{
    // Tasks get their own copy of the paths (the list never changes after
    // construction) and the guard, never the scanner itself.
    const QList<QStringList> categoryPaths = taskPaths(m_categories);
    // The future is not kept: the task reports through the guard's signals.
    (void)QtConcurrent::run(QThreadPool::globalInstance(),
                            [guard = m_guard, categoryPaths] { runScan(guard, categoryPaths); });
}

void CleanupScanner::clean(const QList<int> &indices)
{
    const QList<QStringList> categoryPaths = taskPaths(m_categories);
    (void)QtConcurrent::run(QThreadPool::globalInstance(), [guard = m_guard, categoryPaths, indices] {
        runClean(guard, categoryPaths, indices);
    });
}

void CleanupScanner::storeSize(int index, qint64 size)
{
    if (index >= 0 && index < m_categories.size())
        m_categories[index].size = size;
}

QStringList CleanupScanner::chromiumCachePaths(const QString &localAppData, const QStringList &channels)
{
    QStringList found;
    if (localAppData.isEmpty())
        return found;
    for (const QString &channel : channels) {
        const QString userData = localAppData + QLatin1Char('/') + channel + QStringLiteral("/User Data");
        if (!isFolderBelow(localAppData, channel + QStringLiteral("/User Data")))
            continue;
        for (const QFileInfo &profile : subfolders(userData)) {
            for (const QString &cacheName : chromiumCacheNames()) {
                if (isFolderBelow(profile.filePath(), cacheName))
                    found.append(profile.filePath() + QLatin1Char('/') + cacheName);
            }
        }
    }
    return found;
}

QStringList CleanupScanner::firefoxCachePaths(const QString &appData, const QString &localAppData)
{
    QStringList found;
    if (appData.isEmpty())
        return found;
    const QString profilesBelow = QStringLiteral("Mozilla/Firefox/Profiles");
    const QString profiles = appData + QLatin1Char('/') + profilesBelow;
    if (!isFolderBelow(appData, profilesBelow))
        return found;
    for (const QFileInfo &profile : subfolders(profiles)) {
        for (const QString &cacheName :
             {QStringLiteral("cache2"), QStringLiteral("startupCache"), QStringLiteral("shader-cache")}) {
            if (isFolderBelow(profile.filePath(), cacheName))
                found.append(profile.filePath() + QLatin1Char('/') + cacheName);
        }
        if (localAppData.isEmpty())
            continue;
        const QString localBelow = profilesBelow + QLatin1Char('/') + profile.fileName();
        for (const QString &cacheName : {QStringLiteral("cache2"), QStringLiteral("startupCache")}) {
            if (isFolderBelow(localAppData, localBelow + QLatin1Char('/') + cacheName))
                found.append(localAppData + QLatin1Char('/') + localBelow + QLatin1Char('/') + cacheName);
        }
    }
    return found;
}

QString CleanupScanner::firefoxFallbackPath(const QString &localAppData)
{
    // Neither Profiles folder can stand in: the roaming one holds the profiles
    // themselves, and the profile manager can place a whole profile in the local
    // one. "*" can never be part of a Windows file name, so this path names
    // where the caches would be without ever existing: it measures 0 and
    // emptying it removes nothing, whatever the disk holds.
    if (localAppData.isEmpty())
        return QString();
    return localAppData + QStringLiteral("/Mozilla/Firefox/Profiles/*/cache2");
}
