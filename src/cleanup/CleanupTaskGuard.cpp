#include "cleanup/CleanupTaskGuard.h"

#include "cleanup/CleanupScanner.h"

#include <QMetaObject>
#include <QMutexLocker>

CleanupTaskGuard::CleanupTaskGuard(CleanupScanner *scanner)
    : m_scanner(scanner)
{
}

void CleanupTaskGuard::release()
{
    const QMutexLocker locker(&m_mutex);
    m_scanner = nullptr;
}

bool CleanupTaskGuard::isReleased() const
{
    const QMutexLocker locker(&m_mutex);
    return m_scanner == nullptr;
}

void CleanupTaskGuard::reportSize(int index, qint64 size, int percent)
{
    const QMutexLocker locker(&m_mutex);
    if (!m_scanner)
        return;
    // Posted before the progress signal, so the size is in the list when any
    // queued receiver of that signal runs. Qt drops the call if the scanner is
    // destroyed before its thread gets to it.
    CleanupScanner *scanner = m_scanner;
    QMetaObject::invokeMethod(
        scanner, [scanner, index, size] { scanner->storeSize(index, size); }, Qt::QueuedConnection);
    emit scanner->scanProgress(percent);
}

void CleanupTaskGuard::reportScanFinished()
{
    const QMutexLocker locker(&m_mutex);
    if (m_scanner)
        emit m_scanner->scanFinished();
}

void CleanupTaskGuard::reportCleanProgress(int percent)
{
    const QMutexLocker locker(&m_mutex);
    if (m_scanner)
        emit m_scanner->cleanProgress(percent);
}

void CleanupTaskGuard::reportCleanFinished(qint64 bytesFreed)
{
    const QMutexLocker locker(&m_mutex);
    if (m_scanner)
        emit m_scanner->cleanFinished(bytesFreed);
}
