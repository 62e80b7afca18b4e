#include "forceremove/ForceRemoveTaskGuard.h"

#include "forceremove/ForceRemoveScanner.h"

#include <QMutexLocker>

ForceRemoveTaskGuard::ForceRemoveTaskGuard(ForceRemoveScanner *scanner)
    : m_scanner(scanner)
{
}

void ForceRemoveTaskGuard::release()
{
    const QMutexLocker locker(&m_mutex);
    m_scanner = nullptr;
}

bool ForceRemoveTaskGuard::shouldStop(const CancelFlag &cancel) const
{
    if (cancel->load())
        return true;
    const QMutexLocker locker(&m_mutex);
    return m_scanner == nullptr;
}

void ForceRemoveTaskGuard::reportScanProgress(const CancelFlag &cancel, int percent, const QString &message)
{
    const QMutexLocker locker(&m_mutex);
    if (m_scanner && !cancel->load())
        emit m_scanner->scanProgress(percent, message);
}

void ForceRemoveTaskGuard::reportScanFinished(const CancelFlag &cancel, const QList<ForceRemoveTarget> &targets,
                                              const QString &sharedLocation, qint64 totalBytes)
{
    const QMutexLocker locker(&m_mutex);
    if (!m_scanner || cancel->load())
        return;
    // Written before the signal; the dialog reads the list only once the
    // signal has arrived, and no other run writes it while this one is current.
    m_scanner->m_targets = targets;
    m_scanner->m_sharedInstallLocation = sharedLocation;
    emit m_scanner->scanFinished(totalBytes);
}

void ForceRemoveTaskGuard::reportExecuteProgress(const CancelFlag &cancel, int percent, const QString &message)
{
    const QMutexLocker locker(&m_mutex);
    if (m_scanner && !cancel->load())
        emit m_scanner->executeProgress(percent, message);
}

bool ForceRemoveTaskGuard::reportExecuteFinished(const QString &backupFile, qint64 freedBytes)
{
    const QMutexLocker locker(&m_mutex);
    if (!m_scanner)
        return false;
    m_scanner->m_backupFile = backupFile;
    emit m_scanner->executeFinished(freedBytes);
    return true;
}
