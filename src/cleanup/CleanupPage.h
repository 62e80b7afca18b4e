#pragma once

#include <QWidget>

class CleanupPage : public QWidget
{
    Q_OBJECT

public:
    explicit CleanupPage(QWidget *parent = nullptr);

    void startScan();
};
