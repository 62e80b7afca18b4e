#include "winapps/WinAppsPage.h"

#include <QLabel>
#include <QVBoxLayout>

WinAppsPage::WinAppsPage(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("PageHeader"));
    auto *headerLayout = new QVBoxLayout(header);
    auto *titleLabel = new QLabel(tr("Windows 应用"), header);
    titleLabel->setObjectName(QStringLiteral("PageTitleLabel"));
    headerLayout->addWidget(titleLabel);
    layout->addWidget(header);
    layout->addStretch();
}

void WinAppsPage::startScan()
{
}
