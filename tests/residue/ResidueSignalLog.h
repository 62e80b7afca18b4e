#pragma once

#include <QObject>
#include <QStringList>

class ResidueScanner;

// Records the residue scanner's four signals as the dialog receives them:
// queued into the test's thread, in order, as "scan 5 Scanning: App...",
// "scanFinished 1234", "clean 50", "cleanFinished 1234".
class ResidueSignalLog : public QObject
{
    Q_OBJECT

public:
    explicit ResidueSignalLog(ResidueScanner *scanner);

    QStringList entries;
    QList<int> scanPercents;
    int scansFinished = 0;
    int cleansFinished = 0;
    qint64 lastTotal = -1;
    qint64 lastFreed = -1;

    bool waitForScan(int timeoutMs = 30000);
    bool waitForClean(int timeoutMs = 30000);
};
