#include "cleanup/CleanupPage.h"

#include <QLabel>
#include <QVBoxLayout>

CleanupPage::CleanupPage(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("PageHeader"));
    auto *headerLayout = new QVBoxLayout(header);
    auto *titleLabel = new QLabel(tr("磁盘清理"), header);
    titleLabel->setObjectName(QStringLiteral("PageTitleLabel"));
    headerLayout->addWidget(titleLabel);
    layout->addWidget(header);
    layout->addStretch();
}

void CleanupPage::startScan()
{
}
