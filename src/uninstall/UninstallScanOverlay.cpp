#include "uninstall/UninstallScanOverlay.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

// Its texts belong to the page's translation context: the overlay is part of
// the page as far as translators are concerned.
UninstallScanOverlay::UninstallScanOverlay(QWidget *page)
    : QWidget(page)
{
    setObjectName(QStringLiteral("ScanOverlay"));
    // A plain QWidget only draws a style-sheet background with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("background:rgba(248,250,255,0.96);"));

    auto *layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignCenter);
    layout->setSpacing(14);

    auto *iconLabel = new QLabel(QStringLiteral("🔍"), this);
    iconLabel->setStyleSheet(QStringLiteral("font-size:40px; background:transparent;"));
    iconLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(iconLabel, 0, Qt::AlignHCenter);

    auto *titleLabel = new QLabel(QCoreApplication::translate("UninstallPage", "Scanning installed programs..."), this);
    titleLabel->setStyleSheet(QStringLiteral(
        "font-size:14px; font-weight:600; color:#1e40af; background:transparent;"));
    titleLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(titleLabel, 0, Qt::AlignHCenter);

    auto *busyBar = new QProgressBar(this);
    busyBar->setRange(0, 0);
    busyBar->setFixedSize(280, 6);
    busyBar->setTextVisible(false);
    busyBar->setStyleSheet(QStringLiteral(
        "QProgressBar{background:#dbeafe;border:none;border-radius:3px;}"
        "QProgressBar::chunk{background:#2563eb;border-radius:3px;}"));
    layout->addWidget(busyBar, 0, Qt::AlignHCenter);

    auto *hintLabel = new QLabel(QCoreApplication::translate("UninstallPage", "Reading registry entries, please wait..."), this);
    hintLabel->setStyleSheet(QStringLiteral("font-size:12px; color:#64748b; background:transparent;"));
    hintLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(hintLabel, 0, Qt::AlignHCenter);

    hide();
}

void UninstallScanOverlay::showBelow(int headerHeight)
{
    followPage(headerHeight);
    show();
    raise();
}

void UninstallScanOverlay::followPage(int headerHeight)
{
    const QWidget *page = parentWidget();
    setGeometry(0, headerHeight, page->width(), page->height() - headerHeight);
}
