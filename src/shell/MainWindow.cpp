#include "shell/MainWindow.h"

#include "browserext/BrowserExtPage.h"
#include "cleanup/CleanupPage.h"
#include "overview/DashboardPage.h"
#include "uninstall/UninstallPage.h"
#include "winapps/WinAppsPage.h"

#include <QHBoxLayout>
#include <QStackedWidget>

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setMinimumSize(980, 680);
    resize(980, 700);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pages = new QStackedWidget(this);
    m_pages->addWidget(new DashboardPage(m_pages));
    m_pages->addWidget(new CleanupPage(m_pages));
    m_pages->addWidget(new UninstallPage(m_pages));
    m_pages->addWidget(new WinAppsPage(m_pages));
    m_pages->addWidget(new BrowserExtPage(m_pages));
    layout->addWidget(m_pages);
}
