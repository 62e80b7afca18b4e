#include "browserext/BrowserExtPage.h"

#include <QLabel>
#include <QVBoxLayout>

BrowserExtPage::BrowserExtPage(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("PageHeader"));
    auto *headerLayout = new QVBoxLayout(header);
    auto *titleLabel = new QLabel(tr("浏览器扩展"), header);
    titleLabel->setObjectName(QStringLiteral("PageTitleLabel"));
    headerLayout->addWidget(titleLabel);
    layout->addWidget(header);
    layout->addStretch();
}

void BrowserExtPage::startScan()
{
}
