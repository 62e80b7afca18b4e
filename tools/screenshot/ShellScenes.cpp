#include "SceneList.h"

#include "shell/MainWindow.h"

void addShellScenes(SceneList &scenes)
{
    scenes.add(QStringLiteral("main-window"), [] {
        auto *window = new MainWindow;
        window->show();
        return window;
    });
}
