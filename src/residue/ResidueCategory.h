#pragma once

// What kind of leftover a residue item is. The value picks the row's icon,
// colour and tag, and how cleaning treats the folder: an orphaned folder is
// removed with everything in it, the others are emptied and kept.
enum ResidueCategory : int {
    OrphanedAppData = 0,
    CacheFiles = 1,
    LogFiles = 2,
    CrashReports = 3,
    TempFiles = 4,
};
