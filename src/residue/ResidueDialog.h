#pragma once

#include <QDialog>

class ResidueDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ResidueDialog(QWidget *parent = nullptr);
};
