#include "winapps/WinAppInventory.h"

#include "core/TreeSizer.h"
#include "core/WinPath.h"
#include "platform/Packages.h"
#include "platform/Shell.h"
#include "winapps/WinAppRules.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// What the runtime said about one package that passed the filters.
struct Candidate
{
    WinApp app; // packageName, packageFullName, version
    QString installPath; // host path; empty when the runtime gave none
    std::optional<QString> runtimeDisplayName;
    std::optional<QString> runtimePublisher;
};

// What the package's folder says, read on any thread.
struct FolderFacts
{
    bool manifestRead = false;
    QString manifestName;
    QString manifestPublisher;
    QString logoPath;
    QString installDate;
    QString sizeText;
    qint64 sizeBytes = 0;
};

QString fromWide(const std::wstring &text)
{
    return QString::fromStdWString(text);
}

std::optional<QString> runtimeText(platform::Package &package,
                                   platform::HResult (platform::Package::*query)(std::wstring *))
{
    std::wstring text;
    if (!platform::succeeded((package.*query)(&text)))
        return std::nullopt;
    return fromWide(text);
}

// The runtime part of one package, in the filter order; nothing when it is
// skipped or a call on it fails.
std::optional<Candidate> candidateFrom(platform::Package &package)
{
    using platform::succeeded;
    bool flag = false;
    if (!succeeded(package.isFramework(&flag)) || flag)
        return std::nullopt;
    if (!succeeded(package.isResourcePackage(&flag)) || flag)
        return std::nullopt;
    std::wstring name;
    if (!succeeded(package.name(&name)))
        return std::nullopt;
    const QString packageName = fromWide(name);
    const bool edge = WinAppRules::isEdge(packageName);
    platform::PackageSignatureKind signature = platform::PackageSignatureKind::None;
    if (!succeeded(package.signatureKind(&signature)))
        return std::nullopt;
    if (signature == platform::PackageSignatureKind::System && !edge)
        return std::nullopt;
    if (!succeeded(package.isBundle(&flag)) || (flag && !edge))
        return std::nullopt;
    if (WinAppRules::hasExcludedPrefix(packageName) || WinAppRules::hasExcludedKeyword(packageName))
        return std::nullopt;

    Candidate candidate;
    std::wstring location;
    if (succeeded(package.installedPath(&location)) && !location.empty())
        candidate.installPath = WinPath::toHost(fromWide(location));
    std::wstring fullName;
    platform::PackageVersion version;
    if (!succeeded(package.fullName(&fullName)) || !succeeded(package.version(&version)))
        return std::nullopt;
    candidate.app.packageName = packageName;
    candidate.app.packageFullName = fromWide(fullName);
    candidate.app.version = QStringLiteral("%1.%2.%3.%4")
                                .arg(version.major)
                                .arg(version.minor)
                                .arg(version.build)
                                .arg(version.revision);
    candidate.runtimeDisplayName = runtimeText(package, &platform::Package::displayName);
    candidate.runtimePublisher = runtimeText(package, &platform::Package::publisherDisplayName);
    return candidate;
}

FolderFacts readFolder(const QString &installPath, QThreadPool *walkHelpers)
{
    FolderFacts facts;
    if (installPath.isEmpty())
        return facts;

    QString manifestPath = installPath + QStringLiteral("/AppxManifest.xml");
    if (!QFileInfo::exists(manifestPath))
        manifestPath = installPath + QStringLiteral("/AppxMetadata/AppxBundleManifest.xml");
    QFile manifest(manifestPath);
    // Real manifests are a few kilobytes; a file far beyond that is not read
    // into memory whole (another program may have put anything there).
    constexpr qint64 kMaxManifestBytes = 16 * 1024 * 1024;
    if (manifest.exists() && manifest.size() <= kMaxManifestBytes && manifest.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = manifest.readAll();
        facts.manifestRead = true;
        facts.manifestName = WinAppRules::elementText(bytes, "DisplayName");
        facts.manifestPublisher = WinAppRules::elementText(bytes, "PublisherDisplayName");
        QString logo;
        for (const char *attribute : {"Square44x44Logo", "Square30x30Logo", "Square150x150Logo"}) {
            logo = WinAppRules::attributeValue(bytes, attribute);
            if (!logo.isEmpty())
                break;
        }
        if (!logo.isEmpty())
            facts.logoPath = WinAppRules::resolveLogo(installPath, logo);
    }

    const QFileInfo folder(installPath);
    const QString format = QStringLiteral("yyyy/M/d");
    facts.installDate = folder.birthTime().toLocalTime().toString(format);
    if (facts.installDate.isEmpty())
        facts.installDate = folder.lastModified().toLocalTime().toString(format);
    facts.sizeBytes = TreeSizer::size(installPath, walkHelpers);
    facts.sizeText = WinAppRules::sizeText(facts.sizeBytes);
    return facts;
}

QString resolveIndirect(const QString &source)
{
    constexpr std::uint32_t kBufferSize = 512;
    wchar_t buffer[kBufferSize] = {};
    if (!platform::succeeded(platform::loadIndirectString(source.toStdWString(), buffer, kBufferSize)))
        return {};
    return QString::fromWCharArray(buffer);
}

// The display-name rules: the manifest's own name, then the runtime's, then
// the manifest's ms-resource name through the indirect-string lookup.
WinApp finish(const Candidate &candidate, const FolderFacts &facts)
{
    WinApp app = candidate.app;
    app.displayName = app.packageName;
    const auto unresolved = [&app] {
        return app.displayName == app.packageName || WinAppRules::isResourceReference(app.displayName);
    };
    if (facts.manifestRead) {
        if (!facts.manifestName.isEmpty() && !WinAppRules::isResourceReference(facts.manifestName))
            app.displayName = facts.manifestName;
        if (!facts.manifestPublisher.isEmpty() && !WinAppRules::isResourceReference(facts.manifestPublisher))
            app.publisher = facts.manifestPublisher;
        if (unresolved() && candidate.runtimeDisplayName && !candidate.runtimeDisplayName->isEmpty()
            && !WinAppRules::isResourceReference(*candidate.runtimeDisplayName))
            app.displayName = *candidate.runtimeDisplayName;
        if (unresolved() && facts.manifestName.startsWith(QLatin1String("ms-resource:"))) {
            const QString resolved = resolveIndirect(WinAppRules::indirectStringSource(
                facts.manifestName, app.packageName, app.packageFullName));
            if (!resolved.isEmpty() && !WinAppRules::isResourceReference(resolved))
                app.displayName = resolved;
        }
        app.logoPath = facts.logoPath;
    }
    if (app.publisher.isEmpty() && candidate.runtimePublisher)
        app.publisher = *candidate.runtimePublisher;
    app.installDate = facts.installDate;
    app.sizeText = facts.sizeText;
    app.sizeBytes = facts.sizeBytes;
    return app;
}

// Walks the user's packages; false when the runtime failed on the way (the
// candidates found until then are kept).
bool enumerate(QList<Candidate> *candidates)
{
    std::unique_ptr<platform::PackageManager> manager;
    if (!platform::succeeded(platform::createPackageManager(&manager)))
        return false;
    std::unique_ptr<platform::PackageEnumeration> packages;
    if (!platform::succeeded(manager->findPackagesForUser(std::wstring(), &packages)))
        return false;
    for (;;) {
        std::unique_ptr<platform::Package> package;
        if (!platform::succeeded(packages->next(&package)))
            return false;
        if (!package)
            return true;
        if (auto candidate = candidateFrom(*package))
            candidates->append(std::move(*candidate));
    }
}

// Everything about one package that is not a runtime call on the package: its
// folder, and the indirect-string lookup of an ms-resource name, which joins
// the multithreaded apartment for the calling thread (a pool thread has none).
WinApp describe(const Candidate &candidate, QThreadPool *pool)
{
    const bool joined = platform::succeeded(platform::initializeMultithreadedApartment());
    // Packages are described on a pool as large as the machine: a folder walk
    // borrows only its idle threads (the last packages' walks), never threads
    // of the global pool besides, which would take cores from the others.
    const WinApp app = finish(candidate, readFolder(candidate.installPath, pool));
    if (joined)
        platform::uninitializeApartment();
    return app;
}

} // namespace

int WinAppInventory::defaultWorkerCount()
{
    return std::max(1, QThread::idealThreadCount());
}

QList<WinApp> WinAppInventory::collect(int workers, const Progress &progress)
{
    QList<Candidate> candidates;
    const bool joined = platform::succeeded(platform::initializeMultithreadedApartment());
    const bool complete = joined && enumerate(&candidates);
    if (!complete)
        qWarning("WinAppScanner: WinRT init failed");

    QList<WinApp> apps;
    const auto add = [&](const WinApp &app) {
        if (app.packageFullName.isEmpty())
            return;
        apps.append(app);
        if (apps.size() % 5 == 0 && progress)
            progress(int(apps.size()));
    };

    if (workers <= 1) {
        for (const Candidate &candidate : std::as_const(candidates))
            add(finish(candidate, readFolder(candidate.installPath, QThreadPool::globalInstance())));
    } else {
        // The packages are described in parallel; results are taken in list
        // order, so progress counts and the list come out as they would one by one.
        QThreadPool pool;
        pool.setMaxThreadCount(workers);
        QFuture<WinApp> described = QtConcurrent::mapped(
            &pool, candidates, [&pool](const Candidate &candidate) { return describe(candidate, &pool); });
        for (int i = 0; i < candidates.size(); ++i)
            add(described.resultAt(i));
        described.waitForFinished();
    }

    // A failed runtime leaves COM as it is, as the first scanner did.
    if (complete)
        platform::uninitializeApartment();

    std::stable_sort(apps.begin(), apps.end(), [](const WinApp &a, const WinApp &b) {
        return a.displayName.toLower() < b.displayName.toLower();
    });
    return apps;
}
