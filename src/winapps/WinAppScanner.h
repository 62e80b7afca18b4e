#pragma once

#include "winapps/WinApp.h"

#include <QThread>

// One scan of the current user's packaged apps on a thread of its own. The page
// creates one per scan, connects the signals queued and has it deleted after
// finished(); run() keeps everything on its stack.
class WinAppScanner : public QThread
{
    Q_OBJECT

public:
    explicit WinAppScanner(QObject *parent = nullptr);

signals:
    // After every fifth app added to the list: 5, 10, 15, ...
    void scanProgress(int count);
    // Once, at the end of run(), with the list sorted by display name.
    void scanDone(const QList<WinApp> &apps);

protected:
    void run() override;
};
