#include "winapps/WinAppScanner.h"

#include "winapps/WinAppInventory.h"

WinAppScanner::WinAppScanner(QObject *parent)
    : QThread(parent)
{
    WinApp::registerMetaType();
}

void WinAppScanner::run()
{
    const QList<WinApp> apps = WinAppInventory::collect(WinAppInventory::defaultWorkerCount(),
                                                        [this](int count) { emit scanProgress(count); });
    emit scanDone(apps);
}
