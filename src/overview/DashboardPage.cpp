#include "overview/DashboardPage.h"

#include <QLabel>
#include <QVBoxLayout>

DashboardPage::DashboardPage(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("PageHeader"));
    auto *headerLayout = new QVBoxLayout(header);
    auto *titleLabel = new QLabel(tr("系统概览"), header);
    titleLabel->setObjectName(QStringLiteral("PageTitleLabel"));
    headerLayout->addWidget(titleLabel);
    layout->addWidget(header);
    layout->addStretch();
}

