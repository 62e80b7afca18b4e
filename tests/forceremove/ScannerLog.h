#pragma once

#include <QList>
#include <QObject>
#include <QString>

class ForceRemoveScanner;

// Records the scanner's four signals as the dialog receives them: queued into
// the test's thread, in order.
class ScannerLog : public QObject
{
    Q_OBJECT

public:
    explicit ScannerLog(ForceRemoveScanner *scanner);

    QList<int> scanPercents;
    QList<int> executePercents;
    QStringList executeMessages;
    int scansFinished = 0;
    int executionsFinished = 0;
    qint64 lastTotal = -1;
    qint64 lastFreed = -1;

    // Runs the event loop until that many scans (executions) have finished in total.
    bool waitForScans(int count, int timeoutMs = 30000);
    bool waitForExecutions(int count, int timeoutMs = 30000);
};
