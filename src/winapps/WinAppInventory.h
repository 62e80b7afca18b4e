#pragma once

#include "winapps/WinApp.h"

#include <functional>

// The work of one packaged-app scan, apart from the thread it runs on: asks the
// platform's package manager for the current user's packages, drops the ones
// that are not shown, reads each remaining app's manifest, logo, install date
// and folder size, and returns the list sorted by display name.
//
// The package manager's calls stay on the calling thread (which joins the
// multithreaded apartment). The rest of each package's work - manifest, logo,
// folder size, the indirect-string lookup of its name - may run on several
// threads; the list, its order and the progress counts are the same whatever
// their number.
class WinAppInventory
{
public:
    using Progress = std::function<void(int count)>;

    // progress is called with 5, 10, 15, ... as apps are added to the list.
    // workers: threads for the per-package file work; 1 does it all on the
    // calling thread.
    static QList<WinApp> collect(int workers, const Progress &progress);

    static int defaultWorkerCount();
};
