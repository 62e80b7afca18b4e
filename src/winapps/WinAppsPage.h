#pragma once

#include <QWidget>

class WinAppsPage : public QWidget
{
    Q_OBJECT

public:
    explicit WinAppsPage(QWidget *parent = nullptr);

    void startScan();
};
