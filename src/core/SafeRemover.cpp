#include "core/SafeRemover.h"

#include "core/ProtectedLocations.h"
#include "platform/FileTree.h"

#include <QDebug>

namespace {

bool isProtected(const QString &path)
{
    // Read afresh: profiles and known folders can change while the program runs.
    const ProtectedLocations locations = ProtectedLocations::forThisMachine();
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

SafeRemover::Outcome SafeRemover::empty(const QString &folder)
{
    if (isProtected(folder))
        return refusedOutcome();
    return outcomeOf(platform::emptyFolder(folder.toStdWString()), true);
}

SafeRemover::Outcome SafeRemover::remove(const QString &path)
{
    if (isProtected(path))
        return refusedOutcome();
    return outcomeOf(platform::removeTree(path.toStdWString()), false);
}

bool SafeRemover::emptyFolder(const QString &folder)
{
    return empty(folder).succeeded();
}

bool SafeRemover::removeTree(const QString &path)
{
    return remove(path).succeeded();
}
