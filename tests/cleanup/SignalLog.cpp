#include "SignalLog.h"

#include "cleanup/CleanupScanner.h"

#include <QTest>

SignalLog::SignalLog(CleanupScanner *scanner)
{
    connect(scanner, &CleanupScanner::scanProgress, this,
            [this](int percent) { entries.append(QStringLiteral("scan %1").arg(percent)); }, Qt::QueuedConnection);
    connect(scanner, &CleanupScanner::scanFinished, this, [this] {
        entries.append(QStringLiteral("scanFinished"));
        ++scansFinished;
    }, Qt::QueuedConnection);
    connect(scanner, &CleanupScanner::cleanProgress, this,
            [this](int percent) { entries.append(QStringLiteral("clean %1").arg(percent)); }, Qt::QueuedConnection);
    connect(scanner, &CleanupScanner::cleanFinished, this, [this](qint64 freed) {
        entries.append(QStringLiteral("cleanFinished %1").arg(freed));
        ++cleansFinished;
        lastFreed = freed;
    }, Qt::QueuedConnection);
}

bool SignalLog::waitForScans(int count, int timeoutMs)
{
    return QTest::qWaitFor([&] { return scansFinished >= count; }, timeoutMs);
}

bool SignalLog::waitForCleans(int count, int timeoutMs)
{
    return QTest::qWaitFor([&] { return cleansFinished >= count; }, timeoutMs);
}
