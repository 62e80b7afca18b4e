#include "cleanup/CleanupTaskGuard.h"

#include "cleanup/CleanupScanner.h"

#include <QMetaObject>

CleanupTaskGuard::CleanupTaskGuard(CleanupScanner *scanner)
    : m_scanner(scanner)
{
}

void CleanupTaskGuard::release()
{
    m_scanner.release();
}

bool CleanupTaskGuard::isReleased() const
{
    return m_scanner.isReleased();
}

void CleanupTaskGuard::reportSize(int index, qint64 size, int percent)
{
    m_scanner.withOwner([&](CleanupScanner *scanner) {
        // Posted before the progress signal, so the size is in the list when any
        // queued receiver of that signal runs. Qt drops the call if the scanner is
        // destroyed before its thread gets to it.
        QMetaObject::invokeMethod(
            scanner, [scanner, index, size] { scanner->storeSize(index, size); }, Qt::QueuedConnection);
        emit scanner->scanProgress(percent);
    });
}

void CleanupTaskGuard::reportScanFinished()
{
    m_scanner.withOwner([](CleanupScanner *scanner) { emit scanner->scanFinished(); });
}

void CleanupTaskGuard::reportCleanProgress(int percent)
{
    m_scanner.withOwner([percent](CleanupScanner *scanner) { emit scanner->cleanProgress(percent); });
}

void CleanupTaskGuard::reportCleanFinished(qint64 bytesFreed)
{
    m_scanner.withOwner([bytesFreed](CleanupScanner *scanner) { emit scanner->cleanFinished(bytesFreed); });
}
