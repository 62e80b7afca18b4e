#pragma once

#include <QWidget>

class UninstallPage : public QWidget
{
    Q_OBJECT

public:
    explicit UninstallPage(QWidget *parent = nullptr);

    void startRefresh();
};
