#include "forceremove/ForceRemoveDialog.h"

ForceRemoveDialog::ForceRemoveDialog(QWidget *parent)
    : QDialog(parent)
{
}
