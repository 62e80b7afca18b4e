#include "SceneList.h"

#include "cleanup/CleanupPage.h"
#include "cleanup/CleanupRowWidget.h"
#include "cleanup/CleanupScanner.h"
#include "core/WinPath.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>

namespace {

MainWindow *showCleanupPage()
{
    auto *window = new MainWindow;
    // Tall enough for all eleven rows, so every picture shows the whole list.
    window->resize(980, 1110);
    window->show();
    window->onNavChanged(MainWindow::Cleanup);
    return window;
}

CleanupPage *cleanupPage(MainWindow *window)
{
    return qobject_cast<CleanupPage *>(window->stack()->widget(MainWindow::Cleanup));
}

// Runs the event loop until the page's first scan has reached it.
void waitForScan(CleanupPage *page)
{
    bool finished = false;
    CleanupScanner *scanner = page->findChild<CleanupScanner *>();
    QObject::connect(scanner, &CleanupScanner::scanFinished, page, [&finished] { finished = true; },
                     Qt::QueuedConnection);
    QElapsedTimer timer;
    timer.start();
    while (!finished && timer.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

void addCleanupScenes(SceneList &scenes)
{
    // Taken before the event loop runs, so the first scan (200 ms after the page
    // was built) has not started: the picture is handed over as a still.
    scenes.add(QStringLiteral("cleanup-before-scan"), [] {
        MainWindow *window = showCleanupPage();
        const QPixmap still = window->grab();
        delete window;
        auto *label = new QLabel;
        label->setPixmap(still);
        label->resize(still.size());
        return label;
    });

    scenes.add(QStringLiteral("cleanup-scanned"), [] {
        MainWindow *window = showCleanupPage();
        waitForScan(cleanupPage(window));
        return window;
    });

    // Select all, then leave out the Windows.old backup and the thumbnail cache.
    scenes.add(QStringLiteral("cleanup-selection"), [] {
        MainWindow *window = showCleanupPage();
        CleanupPage *page = cleanupPage(window);
        waitForScan(page);
        for (QPushButton *button : page->findChildren<QPushButton *>(QStringLiteral("BtnGhost")))
            button->click();
        const QList<CleanupRowWidget *> rows = page->findChildren<CleanupRowWidget *>();
        for (CleanupRowWidget *row : rows) {
            if (row->index() == 10 || row->index() == 7)
                row->setSelected(false);
        }
        // The pointer rests on the thumbnail row: its outline turns pale blue.
        for (CleanupRowWidget *row : rows) {
            if (row->index() == 7) {
                QEnterEvent enter(QPointF(20, 20), QPointF(20, 20), QPointF(20, 20));
                QCoreApplication::sendEvent(row, &enter);
            }
        }
        return window;
    });

    // TEMP pointing at the user's profile, as some users set it: the temporary
    // files row says why it is never cleaned and measures nothing.
    scenes.add(QStringLiteral("cleanup-protected-temp"), [] {
        const QByteArray saved = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(WinPath::toHost(QStringLiteral("C:/Users/demo"))));
        MainWindow *window = showCleanupPage();
        qputenv("TMPDIR", saved);
        waitForScan(cleanupPage(window));
        return window;
    });

    // The page as a clean shows it, without removing anything from the machine:
    // the button and the bar are put in the state the clean button leaves them
    // in, and the scanner's progress signal moves the bar the way a running
    // clean does.
    scenes.add(QStringLiteral("cleanup-cleaning"), [] {
        MainWindow *window = showCleanupPage();
        CleanupPage *page = cleanupPage(window);
        waitForScan(page);
        for (QPushButton *button : page->findChildren<QPushButton *>(QStringLiteral("BtnGreen")))
            button->setEnabled(false);
        for (QProgressBar *bar : page->findChildren<QProgressBar *>()) {
            if (!qobject_cast<CleanupRowWidget *>(bar->parentWidget()))
                bar->show();
        }
        emit page->findChild<CleanupScanner *>()->cleanProgress(45);
        return window;
    });
}
