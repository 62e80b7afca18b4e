#pragma once

#include <QWidget>

class BrowserExtPage : public QWidget
{
    Q_OBJECT

public:
    explicit BrowserExtPage(QWidget *parent = nullptr);

    void startScan();
};
