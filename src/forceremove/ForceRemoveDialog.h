#pragma once

#include <QDialog>

class ForceRemoveDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ForceRemoveDialog(QWidget *parent = nullptr);
};
