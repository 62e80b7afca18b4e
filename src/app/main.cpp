#include "platform/Paths.h"
#include "shell/AppStartup.h"
#include "shell/MainWindow.h"

#include <QApplication>

#include <cstdio>
#include <string>

int main(int argc, char *argv[])
{
    // The platform must be prepared before Qt reads the environment: on the
    // emulated machine this is what keeps every folder Qt hands out inside it.
    // The rest of it finishes while Qt starts and the window is built.
    std::wstring error;
    if (!platform::beginProcessEnvironment(&error)) {
        std::fprintf(stderr, "Nimbrel: %ls\n", error.c_str());
        return 1;
    }
    platform::startLogonPrograms();

    AppStartup::prepareHighDpi();
    QApplication app(argc, argv);
    AppStartup::run();

    MainWindow window;
    if (!platform::finishProcessEnvironment(&error)) {
        std::fprintf(stderr, "Nimbrel: %ls\n", error.c_str());
        return 1;
    }
    window.show();
    return app.exec();
}
