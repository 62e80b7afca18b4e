/*
 * Records the scanner's progress and finish signals as text lines in order of arrival, along with
 * counters and the last totals. The connections are queued, so handlers run from the event loop of
 * this object's thread, and the wait methods must spin that loop.
 */
#include "ResidueSignalLog.h"

#include "residue/ResidueScanner.h"

#include <QTest>

ResidueSignalLog::ResidueSignalLog(ResidueScanner *scanner)
{
    connect(scanner, &ResidueScanner::scanProgress, this, [this](int percent, const QString &text) {
        entries.append(QStringLiteral("scan %1 %2").arg(percent).arg(text));
        scanPercents.append(percent);
    }, Qt::QueuedConnection);
    connect(scanner, &ResidueScanner::scanFinished, this, [this](qint64 total) {
        entries.append(QStringLiteral("scanFinished %1").arg(total));
        ++scansFinished;
        lastTotal = total;
    }, Qt::QueuedConnection);
    connect(scanner, &ResidueScanner::cleanProgress, this,
            [this](int percent) { entries.append(QStringLiteral("clean %1").arg(percent)); }, Qt::QueuedConnection);
    connect(scanner, &ResidueScanner::cleanFinished, this, [this](qint64 freed) {
        entries.append(QStringLiteral("cleanFinished %1").arg(freed));
        ++cleansFinished;
        lastFreed = freed;
    }, Qt::QueuedConnection);
}

// Tests a counter instead of waiting for a new signal, so a scan already recorded returns at once.
// The counter is not reset here.
bool ResidueSignalLog::waitForScan(int timeoutMs)
{
    return QTest::qWaitFor([&] { return scansFinished > 0; }, timeoutMs);
}

bool ResidueSignalLog::waitForClean(int timeoutMs)
{
    return QTest::qWaitFor([&] { return cleansFinished > 0; }, timeoutMs);
}
