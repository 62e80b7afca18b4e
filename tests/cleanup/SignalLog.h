#pragma once

#include <QObject>
#include <QStringList>

class CleanupScanner;

// Records the scanner's four signals as the page receives them: queued into the
// test's thread, in order, as "scan 9", "scanFinished", "clean 50",
// "cleanFinished 1234".
class SignalLog : public QObject
{
    Q_OBJECT

public:
    explicit SignalLog(CleanupScanner *scanner);

    QStringList entries;
    int scansFinished = 0;
    int cleansFinished = 0;
    qint64 lastFreed = -1;

    // Runs the event loop until that many scans (cleans) have finished in total.
    bool waitForScans(int count, int timeoutMs = 30000);
    bool waitForCleans(int count, int timeoutMs = 30000);
};
