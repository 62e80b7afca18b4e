#include "uninstall/UninstallPage.h"

#include <QLabel>
#include <QVBoxLayout>

UninstallPage::UninstallPage(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("PageHeader"));
    auto *headerLayout = new QVBoxLayout(header);
    auto *titleLabel = new QLabel(tr("Software Uninstall"), header);
    titleLabel->setObjectName(QStringLiteral("PageTitleLabel"));
    headerLayout->addWidget(titleLabel);
    layout->addWidget(header);
    layout->addStretch();
}

void UninstallPage::startRefresh()
{
}
