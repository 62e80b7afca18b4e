#include "winapps/WinApp.h"

void WinApp::registerMetaType()
{
    qRegisterMetaType<WinApp>("WinApp");
    qRegisterMetaType<QList<WinApp>>("QList<WinApp>");
}
