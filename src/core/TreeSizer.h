#pragma once

#include <QString>

// Measures what a folder holds the way the cleanup and leftover features report
// it: the logical size (not the space allocated) of every file below a path,
// hidden and system files included. Links are never entered: a symbolic link,
// junction or shortcut counts nothing, so a walk can never measure anything
// outside the path it was given.
class TreeSizer
{
public:
    // How folders are listed. Native uses the POSIX directory calls where the
    // product has them and Qt's listing elsewhere (Windows); Qt lists every
    // folder with QDirIterator on every system. Both give the same sum.
    enum class Listing { Native, Qt };

    // A file counts its own size, a folder the sum over every file below it.
    // A path that is itself a link, a missing path and an unreadable folder
    // count 0; unreadable subfolders are skipped.
    //
    // Subtrees are listed in parallel by idle threads of the global pool when
    // it has any; the calling thread always takes part and never waits for a
    // thread that has not started, so calling this from a pool task cannot
    // exhaust the pool.
    static qint64 size(const QString &path, Listing listing = Listing::Native);

    // How many pool threads may join one walk besides the caller.
    static int helperLimit();
};
