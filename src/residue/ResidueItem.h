#pragma once

#include "residue/ResidueCategory.h"

#include <QString>

// One leftover folder found by a residue search.
struct ResidueItem
{
    ResidueCategory category = OrphanedAppData;
    QString path;  // absolute path as Qt opens it (forward slashes)
    QString owner; // whose leftover: folder, vendor or program name, "System Temp", "<name> (Install Dir)"
    qint64 size = 0;       // bytes counted when found
    bool safe = true;      // false: the user has to confirm (badge "Confirm")
    bool selected = false; // whether the row starts checked
};
