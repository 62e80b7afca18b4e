#include "cli/MachineReport.h"

#include "cleanup/CleanupScanner.h"
#include "cli/CliConsole.h"
#include "cli/SignalWaiter.h"
#include "core/WinPath.h"
#include "residue/ResidueScanner.h"
#include "winapps/WinAppInventory.h"
#include "cli/ReportDocument.h"
#include "cli/ReportSections.h"
#include "cli/SizeText.h"
#include "cli/UserProfiles.h"
#include "core/TreeSizer.h"
#include "inventory/InventoryScanner.h"

#include <QCoreApplication>
#include <QDir>
#include <QDateTime>
#include <QJsonArray>
#include <QThread>

#include <memory>
#include <optional>

namespace {

// Marks the items of one user: the name of the profile folder and its SID
// (null when ProfileList does not list the profile this process runs in).
void nameUser(QJsonArray *items, const UserProfiles::Profile &user, bool userScopeOnly)
{
    for (qsizetype i = 0; i < items->size(); ++i) {
        QJsonObject item = items->at(i).toObject();
        if (userScopeOnly && item.value(QLatin1String("scope")).toString() != QLatin1String("user"))
            continue;
        item.insert(QStringLiteral("user"), user.name);
        item.insert(QStringLiteral("userSid"), user.sid.isEmpty() ? QJsonValue() : QJsonValue(user.sid));
        items->replace(i, item);
    }
}

// "  (user alex)" for an item that names its user (reports with --all-users).
QString userNote(const QJsonObject &item)
{
    const QString user = item.value(QLatin1String("user")).toString();
    return user.isEmpty() ? QString() : QStringLiteral("  (user %1)").arg(user);
}

void appendAll(QJsonArray *to, const QJsonArray &items)
{
    for (const QJsonValue &item : items)
        to->append(item);
}

} // namespace

ReportDocument MachineReport::collect(const QStringList &sections, CliConsole &console, bool allUsers,
                                      bool writesJson)
{
    ReportDocument report(writesJson);
    report.insert(QStringLiteral("format"), kFormat);
    report.insert(QStringLiteral("generator"), QStringLiteral("nimbrel-cli"));
    report.insert(QStringLiteral("version"), QCoreApplication::applicationVersion());
    report.insert(QStringLiteral("generatedAt"), ReportSections::timeWithOffset(QDateTime::currentDateTime()));
    report.insert(QStringLiteral("sections"), QJsonArray::fromStringList(sections));
    const auto wanted = [&sections](const char *section) { return sections.contains(QLatin1String(section)); };

    // The profile this process runs in is read as always (HKCU, its own
    // folders); the others through HKEY_USERS and their profile folders.
    UserProfiles::Profile self;
    self.name = QDir(qEnvironmentVariable("USERPROFILE")).dirName();
    QList<UserProfiles::Profile> others;
    if (allUsers) {
        for (const UserProfiles::Profile &profile : UserProfiles::list()) {
            if (profile.current)
                self = profile;
            else
                others.append(profile);
        }
    }

    // The sections share nothing but the inventory, so they are gathered side
    // by side: the junk scan and the leftover search in the pool as the pages
    // run them, the packaged apps and the browser profiles on threads of their
    // own, the inventory here.
    CleanupScanner cleanup;
    std::optional<SignalWaiter> junkMeasured;
    if (wanted("junk")) {
        QObject::connect(&cleanup, &CleanupScanner::scanProgress, &cleanup, [&console](int percent) {
            console.progress(QStringLiteral("Measuring junk files: %1%").arg(percent));
        });
        junkMeasured.emplace(&cleanup, &CleanupScanner::scanFinished);
        cleanup.scan();
    }
    QList<WinApp> apps;
    std::unique_ptr<QThread> appsThread;
    if (wanted("apps")) {
        appsThread.reset(QThread::create(
            [&apps] { apps = WinAppInventory::collect(WinAppInventory::defaultWorkerCount(), {}); }));
        appsThread->start();
    }
    QList<ExtensionListing::Profile> profiles;
    std::unique_ptr<QThread> profilesThread;
    if (wanted("extensions")) {
        profilesThread.reset(QThread::create([&profiles] { profiles = ExtensionListing::profiles(); }));
        profilesThread->start();
    }

    const bool needsInventory = wanted("programs") || wanted("leftovers");
    const ReportSections::Inventory inventory =
        needsInventory ? ReportSections::readInventory(console) : ReportSections::Inventory();
    ResidueScanner residue;
    std::optional<SignalWaiter> leftoversFound;
    if (wanted("leftovers")) {
        QObject::connect(&residue, &ResidueScanner::scanProgress, &residue,
                         [&console](int percent, const QString &path) {
                             console.progress(QStringLiteral("Searching for leftovers: %1% %2")
                                                  .arg(percent)
                                                  .arg(WinPath::windowsForm(path)));
                         });
        leftoversFound.emplace(&residue, &ResidueScanner::scanFinished);
        ReportSections::startLeftoverSearch(inventory, &residue);
    }

    if (wanted("system"))
        report.insert(QStringLiteral("system"), ReportSections::system());
    if (wanted("programs")) {
        QJsonArray programs = ReportSections::programs(inventory);
        if (allUsers) {
            nameUser(&programs, self, true);
            for (const UserProfiles::Profile &user : std::as_const(others)) {
                console.progress(QStringLiteral("Reading the programs of %1...").arg(user.name));
                ReportSections::Inventory own;
                own.apps = InventoryScanner().scanUserRegistry(user.sid);
                QJsonArray userPrograms = ReportSections::programs(own);
                nameUser(&userPrograms, user, false);
                appendAll(&programs, userPrograms);
            }
        }
        report.insert(QStringLiteral("programs"), programs);
    }
    if (appsThread) {
        console.progress(QStringLiteral("Reading the packaged apps..."));
        appsThread->wait();
        report.insert(QStringLiteral("apps"), ReportSections::apps(apps));
    }
    if (profilesThread) {
        console.progress(QStringLiteral("Reading the browser profiles..."));
        profilesThread->wait();
        QJsonArray extensions = ReportSections::extensions(profiles);
        if (allUsers) {
            nameUser(&extensions, self, false);
            for (const UserProfiles::Profile &user : std::as_const(others)) {
                QJsonArray userExtensions =
                    ReportSections::extensions(ExtensionListing::profilesOf(user.localAppData(), user.appData()));
                nameUser(&userExtensions, user, false);
                appendAll(&extensions, userExtensions);
            }
        }
        report.insert(QStringLiteral("extensions"), extensions);
    }
    if (junkMeasured) {
        junkMeasured->wait();
        QJsonObject junk = ReportSections::junk(cleanup);
        if (allUsers) {
            // This process's own temp folder is part of the Windows temp
            // category; every other profile's is measured as that category
            // measures its folders.
            QJsonArray userTemp;
            for (const UserProfiles::Profile &user : std::as_const(others)) {
                userTemp.append(QJsonObject{
                    {QStringLiteral("user"), user.name},
                    {QStringLiteral("userSid"), user.sid},
                    {QStringLiteral("path"), WinPath::windowsForm(user.temp())},
                    {QStringLiteral("sizeBytes"), TreeSizer::size(user.temp())},
                });
            }
            junk.insert(QStringLiteral("userTemp"), userTemp);
        }
        report.insert(QStringLiteral("junk"), junk);
    }
    if (leftoversFound) {
        leftoversFound->wait();
        report.insert(QStringLiteral("leftovers"), ReportSections::leftovers(residue));
    }
    console.endProgress();
    return report;
}

QString MachineReport::text(const QJsonObject &report)
{
    QString text;
    const auto line = [&text](const QString &content) { text += content + QLatin1Char('\n'); };

    if (report.contains(QLatin1String("system"))) {
        const QJsonObject system = report.value(QLatin1String("system")).toObject();
        line(QStringLiteral("System"));
        line(QStringLiteral("  %1 (%2)").arg(system.value(QLatin1String("osName")).toString(),
                                            system.value(QLatin1String("osBuild")).toString()));
        line(QStringLiteral("  Processor: %1, %2 logical processors")
                 .arg(system.value(QLatin1String("processor")).toString())
                 .arg(system.value(QLatin1String("logicalProcessors")).toInteger()));
        line(QStringLiteral("  Memory: %1 of %2 available")
                 .arg(SizeText::format(system.value(QLatin1String("memoryAvailableBytes")).toInteger()),
                      SizeText::format(system.value(QLatin1String("memoryTotalBytes")).toInteger())));
        const QJsonObject drive = system.value(QLatin1String("systemDrive")).toObject();
        line(QStringLiteral("  Drive C: %1 free of %2")
                 .arg(SizeText::format(drive.value(QLatin1String("freeBytes")).toInteger()),
                      SizeText::format(drive.value(QLatin1String("totalBytes")).toInteger())));
        line(QStringLiteral("  Installed updates: %1").arg(system.value(QLatin1String("installedUpdates")).toInteger()));
        line(QString());
    }
    if (report.contains(QLatin1String("programs"))) {
        const QJsonArray programs = report.value(QLatin1String("programs")).toArray();
        line(QStringLiteral("Programs (%1)").arg(programs.size()));
        for (const QJsonValue &value : programs) {
            const QJsonObject program = value.toObject();
            line(QStringLiteral("  %1  %2  [%3]  %4%5")
                     .arg(program.value(QLatin1String("name")).toString(),
                          program.value(QLatin1String("version")).toString(),
                          program.value(QLatin1String("tag")).toString(),
                          SizeText::format(program.value(QLatin1String("sizeBytes")).toInteger()),
                          userNote(program)));
        }
        line(QString());
    }
    if (report.contains(QLatin1String("apps"))) {
        const QJsonArray apps = report.value(QLatin1String("apps")).toArray();
        line(QStringLiteral("Packaged apps (%1)").arg(apps.size()));
        for (const QJsonValue &value : apps) {
            const QJsonObject app = value.toObject();
            line(QStringLiteral("  %1  %2  %3")
                     .arg(app.value(QLatin1String("name")).toString(),
                          app.value(QLatin1String("packageFullName")).toString(),
                          SizeText::format(app.value(QLatin1String("sizeBytes")).toInteger())));
        }
        line(QString());
    }
    if (report.contains(QLatin1String("extensions"))) {
        line(QStringLiteral("Browser extensions"));
        for (const QJsonValue &value : report.value(QLatin1String("extensions")).toArray()) {
            const QJsonObject profile = value.toObject();
            line(QStringLiteral("  %1, profile %2%3")
                     .arg(profile.value(QLatin1String("browser")).toString(),
                          profile.value(QLatin1String("profile")).toString(), userNote(profile)));
            for (const QJsonValue &extValue : profile.value(QLatin1String("extensions")).toArray()) {
                const QJsonObject ext = extValue.toObject();
                line(QStringLiteral("    %1/%2/%3  %4 %5%6")
                         .arg(profile.value(QLatin1String("browserKey")).toString(),
                              profile.value(QLatin1String("profile")).toString(),
                              ext.value(QLatin1String("id")).toString(),
                              ext.value(QLatin1String("name")).toString(),
                              ext.value(QLatin1String("version")).toString(),
                              ext.value(QLatin1String("enabled")).toBool() ? QString() : QStringLiteral(" (disabled)")));
            }
        }
        line(QString());
    }
    if (report.contains(QLatin1String("junk"))) {
        const QJsonObject junk = report.value(QLatin1String("junk")).toObject();
        line(QStringLiteral("Junk files (%1)").arg(SizeText::format(junk.value(QLatin1String("totalBytes")).toInteger())));
        for (const QJsonValue &value : junk.value(QLatin1String("categories")).toArray()) {
            const QJsonObject category = value.toObject();
            QString note;
            if (!category.value(QLatin1String("protectedLocation")).isNull())
                note = QStringLiteral("  (covers the protected location %1: never emptied)")
                           .arg(category.value(QLatin1String("protectedLocation")).toString());
            line(QStringLiteral("  [%1] %2  %3  %4%5")
                     .arg(category.value(QLatin1String("ticked")).toBool() ? QLatin1Char('x') : QLatin1Char(' '))
                     .arg(category.value(QLatin1String("id")).toString(),
                          category.value(QLatin1String("name")).toString(),
                          SizeText::format(category.value(QLatin1String("sizeBytes")).toInteger()), note));
        }
        for (const QJsonValue &value : junk.value(QLatin1String("userTemp")).toArray()) {
            const QJsonObject temp = value.toObject();
            line(QStringLiteral("  Temp of %1: %2  %3")
                     .arg(temp.value(QLatin1String("user")).toString(), temp.value(QLatin1String("path")).toString(),
                          SizeText::format(temp.value(QLatin1String("sizeBytes")).toInteger())));
        }
        line(QString());
    }
    if (report.contains(QLatin1String("leftovers"))) {
        const QJsonObject leftovers = report.value(QLatin1String("leftovers")).toObject();
        const QJsonArray items = leftovers.value(QLatin1String("items")).toArray();
        line(QStringLiteral("Leftovers (%1 items, %2)")
                 .arg(items.size())
                 .arg(SizeText::format(leftovers.value(QLatin1String("totalBytes")).toInteger())));
        for (const QJsonValue &value : items) {
            const QJsonObject item = value.toObject();
            line(QStringLiteral("  [%1] %2  %3  %4%5")
                     .arg(item.value(QLatin1String("ticked")).toBool() ? QLatin1Char('x') : QLatin1Char(' '))
                     .arg(item.value(QLatin1String("path")).toString(), item.value(QLatin1String("owner")).toString(),
                          SizeText::format(item.value(QLatin1String("sizeBytes")).toInteger()),
                          item.value(QLatin1String("safe")).toBool() ? QString() : QStringLiteral("  (confirm)")));
        }
        line(QString());
    }
    return text;
}
