/*
 * Registers pictures of the main window: plain, on sidebar pages, with menus open, with title bar
 * buttons hovered, and with the about box. Registration shows nothing; each lambda builds a fresh
 * MainWindow when the tool calls it and returns the widget to grab. What one grab() of the window
 * cannot capture, a popup or a modal box, is put into a QLabel that takes ownership of the window.
 */
#include "SceneList.h"

#include "shell/MainWindow.h"
#include "shell/NavButton.h"
#include "shell/Sidebar.h"
#include "shell/TitleBar.h"
#include "shell/WinButton.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>

namespace {

// Keeps the event loop turning instead of sleeping, so timers and repaints go on during the wait.
void processFor(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

MainWindow *showWindow()
{
    auto *window = new MainWindow;
    window->move(40, 40);
    window->show();
    return window;
}

// Popups are windows of their own that grab() of the main window leaves out: the
// picture is the window with each popup drawn where the screen shows it. The label
// that carries it owns the window, so the tool's clean-up removes both.
QWidget *composite(MainWindow *window, const QList<QWidget *> &popups)
{
    processFor(1200);
    // The union may start left of or above the window, so everything is drawn relative to its
    // corner: with the window at (40,40) and a popup at (30,80), the window lands at (10,0) and
    // the popup at (0,40).
    QRect area = window->frameGeometry();
    for (QWidget *popup : popups)
        area |= popup->frameGeometry();
    QPixmap canvas(area.size());
    canvas.fill(QColor(0x80, 0x80, 0x80));
    QPainter painter(&canvas);
    painter.drawPixmap(window->pos() - area.topLeft(), window->grab());
    for (QWidget *popup : popups)
        painter.drawPixmap(popup->pos() - area.topLeft(), popup->grab());
    // Painting must end before the label takes its copy of the canvas.
    painter.end();

    auto *label = new QLabel;
    label->setPixmap(canvas);
    label->resize(canvas.size());
    for (QWidget *popup : popups)
        popup->hide();
    window->hide();
    // Passing the flags keeps it a separate, hidden window that the label merely owns; without
    // them it would become a child drawn inside the label.
    window->setParent(label, window->windowFlags());
    return label;
}

// Delivers an enter event directly, so the real cursor need not be there; the centre is given in
// widget, window and screen coordinates.
void hover(QWidget *widget)
{
    const QPointF centre(widget->width() / 2.0, widget->height() / 2.0);
    QEnterEvent enter(centre, widget->mapTo(widget->window(), centre), widget->mapToGlobal(centre));
    QApplication::sendEvent(widget, &enter);
}

// The about box runs modally; a timer inside its loop takes the picture and
// closes it.
QWidget *aboutBoxPicture(MainWindow *window)
{
    processFor(300);
    QPixmap picture;
    // Must be armed before onAboutRequested(), which blocks until the box is accepted.
    QTimer::singleShot(400, window, [&picture] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            picture = box->grab();
            box->accept();
        }
    });
    window->onAboutRequested();
    auto *label = new QLabel;
    label->setPixmap(picture);
    label->resize(picture.size());
    window->hide();
    window->setParent(label, window->windowFlags());
    return label;
}

} // namespace

void addShellScenes(SceneList &scenes)
{
    scenes.add(QStringLiteral("main-window"), [] { return showWindow(); });

    // Each page selected through its sidebar entry, as a click does it.
    for (int index = 0; index < 5; ++index) {
        // The lambda runs after this loop has ended, so index is captured by value.
        scenes.add(QStringLiteral("shell-page-%1").arg(index), [index] {
            MainWindow *window = showWindow();
            window->sidebar()->buttons().at(index)->click();
            return window;
        });
    }

    scenes.add(QStringLiteral("shell-menu"), [] {
        MainWindow *window = showWindow();
        processFor(300);
        TitleBar *titleBar = window->titleBar();
        titleBar->menu()->popup(titleBar->menuPosition());
        return composite(window, {titleBar->menu()});
    });

    scenes.add(QStringLiteral("shell-language-menu"), [] {
        MainWindow *window = showWindow();
        processFor(300);
        TitleBar *titleBar = window->titleBar();
        titleBar->menu()->popup(titleBar->menuPosition());
        processFor(200);
        // Activating the entry opens its submenu from the event loop, hence the wait before the
        // picture.
        titleBar->menu()->setActiveAction(titleBar->languageMenu()->menuAction());
        processFor(300);
        return composite(window, {titleBar->menu(), titleBar->languageMenu()});
    });

    // The window buttons under the cursor, one at a time, and the restore glyph.
    const char *hoverNames[] = {"menu", "minimize", "maximize", "close"};
    for (int which = 0; which < 4; ++which) {
        scenes.add(QStringLiteral("shell-hover-%1").arg(QLatin1String(hoverNames[which])), [which] {
            MainWindow *window = showWindow();
            TitleBar *titleBar = window->titleBar();
            // Same order as hoverNames: 2 is both "maximize" and maximizeButton().
            const QList<WinButton *> buttons = {titleBar->menuButton(), titleBar->minimizeButton(),
                                                titleBar->maximizeButton(), titleBar->closeButton()};
            processFor(300);
            hover(buttons.at(which));
            return titleBar;
        });
    }
    scenes.add(QStringLiteral("shell-hover-restore"), [] {
        MainWindow *window = showWindow();
        TitleBar *titleBar = window->titleBar();
        titleBar->setMaximized(true);
        processFor(300);
        hover(titleBar->maximizeButton());
        return titleBar;
    });
    scenes.add(QStringLiteral("shell-restore"), [] {
        MainWindow *window = showWindow();
        window->titleBar()->setMaximized(true);
        return window->titleBar();
    });

    scenes.add(QStringLiteral("shell-about"), [] { return aboutBoxPicture(showWindow()); });
}
