// Renders the interface to PNG files so that anyone can look at it without a
// display:  QT_QPA_PLATFORM=offscreen nimbrel-screenshot <dir> [scene...]

#include "SceneList.h"

#include "platform/Paths.h"
#include "shell/AppStartup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTextStream>
#include <QWidget>

#include <cstdio>

namespace {

// Lets timers, queued signals and pool tasks of the shown widgets run for a while,
// so scans that start on their own have finished before the picture is taken.
void settle(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

int main(int argc, char *argv[])
{
    std::wstring error;
    if (!platform::prepareProcessEnvironment(&error)) {
        std::fprintf(stderr, "nimbrel-screenshot: %ls\n", error.c_str());
        return 1;
    }
    AppStartup::prepareHighDpi();
    QApplication app(argc, argv);
    AppStartup::run();

    const QStringList args = QApplication::arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: nimbrel-screenshot <output dir> [scene...]\n");
        return 2;
    }
    const QDir outDir(args.first());
    QDir().mkpath(outDir.absolutePath());
    const QStringList wanted = args.mid(1);

    SceneList scenes;
    addShellScenes(scenes);
    addOverviewScenes(scenes);
    addCleanupScenes(scenes);
    addUninstallScenes(scenes);

    QTextStream out(stdout);
    int written = 0;
    for (const Scene &scene : scenes.scenes()) {
        if (!wanted.isEmpty() && !wanted.contains(scene.name))
            continue;
        QWidget *widget = scene.show();
        settle(1500);
        const QString file = outDir.filePath(scene.name + QStringLiteral(".png"));
        if (!widget->grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
        out << file << Qt::endl;
        ++written;
        delete widget->window();
    }
    return written > 0 ? 0 : 1;
}
