#pragma once

#include <QString>

// The one removal every destructive feature uses, over the platform's
// handle-relative tree operations. It deletes only inside the path it is
// given: below that path every entry is reached through its parent's open
// handle, and a symbolic link, junction or other reparse point is removed as
// itself and never entered, even when a folder is swapped for one while the
// removal runs. Read-only entries are removed too. A path that is or contains a
// protected location (ProtectedLocations) is refused whole. What cannot be
// removed (in use, access denied) stays where it is; the removal goes on with
// the rest and counts it.
class SafeRemover
{
public:
    struct Outcome
    {
        qint64 bytesFreed = 0;     // size of the files that really went
        qint64 entriesRemoved = 0; // files, links and folders removed
        qint64 failures = 0;       // entries that stayed (a failure frees no bytes)
        // Nothing was attempted: a protected location, a path that cannot be
        // opened, or (for empty) a file or link where a folder was expected.
        bool refused = false;

        bool succeeded() const { return !refused && failures == 0; }
    };

    // Removes everything inside folder and keeps folder itself.
    static Outcome empty(const QString &folder);
    // Removes path: a file or a link as itself (a dangling one included), a
    // folder with everything below it. A missing path succeeds with nothing
    // removed.
    static Outcome remove(const QString &path);

    // The same as true/false: emptyFolder is true when the folder is empty
    // afterwards, removeTree when nothing is left at path.
    static bool emptyFolder(const QString &folder);
    static bool removeTree(const QString &path);
};
