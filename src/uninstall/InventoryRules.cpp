#include "uninstall/InventoryRules.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace InventoryRules {

namespace {

const QString kIsoDate = QStringLiteral("yyyy-MM-dd");

int groupRank(const InstalledApp &app)
{
    if (app.tag == InstalledAppTag::Old)
        return 0;
    if (app.tag == InstalledAppTag::NoUninstaller)
        return 2;
    return 1;
}

} // namespace

QString formatInstallDate(const QString &text)
{
    static const QRegularExpression eightDigits(QStringLiteral("^\\d{8}$"));
    const QString trimmed = text.trimmed();
    if (trimmed.size() == 8 && eightDigits.match(trimmed).hasMatch())
        return QStringLiteral("%1-%2-%3").arg(trimmed.left(4), trimmed.mid(4, 2), trimmed.right(2));
    return trimmed;
}

QString findMainExe(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    const QDir dir(folder);
    if (!dir.exists())
        return {};
    // Size sorts largest first; reversed, the first entry is the smallest
    // executable, which in an install folder is usually the program itself
    // rather than a bundled installer or updater.
    const QFileInfoList exes = dir.entryInfoList({QStringLiteral("*.exe")}, QDir::Files,
                                                 QDir::Size | QDir::Reversed);
    if (exes.isEmpty())
        return {};
    return exes.first().absoluteFilePath();
}

Classification classifyApp(const QString &exeKey, const QString &installDate,
                           const QHash<QString, QDate> &lastRunMap, const QDate &today)
{
    const QDate installed = QDate::fromString(installDate, kIsoDate);
    Classification result;
    result.tag = InstalledAppTag::Ok;

    const auto lastRun = exeKey.isEmpty() ? lastRunMap.constEnd() : lastRunMap.constFind(exeKey);
    if (lastRun != lastRunMap.constEnd()) {
        result.lastRun = lastRun.value();
        if (!installed.isValid() || installed.daysTo(today) <= kRecentInstallDays)
            return result;
        if (lastRun.value().daysTo(today) <= kRecentLaunchDays)
            return result;
        result.tag = InstalledAppTag::Old;
        result.fromLaunchRecord = true;
        return result;
    }

    if (installed.isValid() && installed.daysTo(today) > kUnusedWithoutRecordDays)
        result.tag = InstalledAppTag::Old;
    return result;
}

void sortInventory(QList<InstalledApp> &apps)
{
    std::stable_sort(apps.begin(), apps.end(), [](const InstalledApp &a, const InstalledApp &b) {
        const int rankA = groupRank(a);
        const int rankB = groupRank(b);
        if (rankA != rankB)
            return rankA < rankB;
        return a.size > b.size;
    });
}

} // namespace InventoryRules
