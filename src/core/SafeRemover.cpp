#include "core/SafeRemover.h"

#include "core/ProtectedLocations.h"
#include "platform/FileTree.h"

#include <QDebug>

namespace {

bool isProtected(const ProtectedLocations &locations, const QString &path)
{
    if (!locations.covers(path))
        return false;
    qWarning() << "[SafeRemover] refused a protected location" << path << locations.coveredLocation(path);
    return true;
}

SafeRemover::Outcome outcomeOf(const platform::TreeCount &count, bool missingIsRefusal)
{
    SafeRemover::Outcome outcome;
    outcome.bytesFreed = qint64(count.bytes);
    outcome.entriesRemoved = qint64(count.entries);
    outcome.failures = qint64(count.failures);
    const bool missing = count.status == platform::kFileNotFound || count.status == platform::kPathNotFound;
    outcome.refused = count.status != platform::kSuccess && (missingIsRefusal || !missing);
    return outcome;
}

SafeRemover::Outcome refusedOutcome()
{
    SafeRemover::Outcome refused;
    refused.refused = true;
    return refused;
}

} // namespace

// Read afresh for every call: profiles and known folders can change while the
// program runs. Everything below the innermost protected folder holding the
// target is opened without following links, so a parent swapped for a
// junction (a browser profile, AppData\Local\Temp's parent) refuses the
// removal instead of redirecting it.
SafeRemover::Outcome SafeRemover::empty(const QString &folder)
{
    const ProtectedLocations locations = ProtectedLocations::forThisMachine();
    if (isProtected(locations, folder))
        return refusedOutcome();
    const auto tail = std::size_t(locations.componentsBelowProtected(folder));
    return outcomeOf(platform::emptyFolder(folder.toStdWString(), tail), true);
}

SafeRemover::Outcome SafeRemover::remove(const QString &path)
{
    const ProtectedLocations locations = ProtectedLocations::forThisMachine();
    if (isProtected(locations, path))
        return refusedOutcome();
    const auto tail = std::size_t(locations.componentsBelowProtected(path));
    return outcomeOf(platform::removeTree(path.toStdWString(), tail), false);
}

bool SafeRemover::emptyFolder(const QString &folder)
{
    return empty(folder).succeeded();
}

bool SafeRemover::removeTree(const QString &path)
{
    return remove(path).succeeded();
}
