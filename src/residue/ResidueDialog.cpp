#include "residue/ResidueDialog.h"

ResidueDialog::ResidueDialog(QWidget *parent)
    : QDialog(parent)
{
}
