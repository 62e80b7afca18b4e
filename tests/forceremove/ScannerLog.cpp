#include "ScannerLog.h"

#include "forceremove/ForceRemoveScanner.h"

#include <QTest>

ScannerLog::ScannerLog(ForceRemoveScanner *scanner)
{
    connect(scanner, &ForceRemoveScanner::scanProgress, this,
            [this](int pct, const QString &) { scanPercents << pct; }, Qt::QueuedConnection);
    connect(scanner, &ForceRemoveScanner::scanFinished, this,
            [this](qlonglong total) {
                lastTotal = total;
                ++scansFinished;
            },
            Qt::QueuedConnection);
    connect(scanner, &ForceRemoveScanner::executeProgress, this,
            [this](int pct, const QString &message) {
                executePercents << pct;
                executeMessages << message;
            },
            Qt::QueuedConnection);
    connect(scanner, &ForceRemoveScanner::executeFinished, this,
            [this](qlonglong freed) {
                lastFreed = freed;
                ++executionsFinished;
            },
            Qt::QueuedConnection);
}

bool ScannerLog::waitForScans(int count, int timeoutMs)
{
    return QTest::qWaitFor([this, count] { return scansFinished >= count; }, timeoutMs);
}

bool ScannerLog::waitForExecutions(int count, int timeoutMs)
{
    return QTest::qWaitFor([this, count] { return executionsFinished >= count; }, timeoutMs);
}
