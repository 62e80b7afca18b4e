#pragma once

#include "core/OwnerGuard.h"

class CleanupScanner;

// The only way a scan or clean task reaches its scanner. Tasks run on the pool
// and can outlive the scanner (it is a child of the page, destroyed when the
// window closes); they hold this guard by shared pointer instead of the scanner
// itself. The scanner releases the guard in its destructor, under the same lock
// that every report takes, so a report either runs completely while the scanner
// is alive or finds it gone and does nothing.
class CleanupTaskGuard
{
public:
    explicit CleanupTaskGuard(CleanupScanner *scanner);

    // Called by the scanner's destructor; waits for a report in progress.
    void release();
    bool isReleased() const;

    // Hands a measured size to the scanner's thread, then reports progress.
    void reportSize(int index, qint64 size, int percent);
    void reportScanFinished();
    void reportCleanProgress(int percent);
    void reportCleanFinished(qint64 bytesFreed);

private:
    OwnerGuard<CleanupScanner> m_scanner;
};
