#pragma once

#include <QWidget>

// The "scanning" cover the uninstall page lays over its list (not its header)
// while the inventory is read.
class UninstallScanOverlay : public QWidget
{
    Q_OBJECT

public:
    explicit UninstallScanOverlay(QWidget *page);

    // Shows the overlay below the given header height and keeps it on top.
    void showBelow(int headerHeight);
    // Follows the page's size while visible.
    void followPage(int headerHeight);
};
