#pragma once

#include <QString>

class QThreadPool;

// Measures what a folder holds the way the cleanup and leftover features report
// it: the logical size (not the space allocated) of every file below a path,
// hidden and system files included. The walk is the platform's handle-relative
// one: a symbolic link, junction or other reparse point counts nothing and is
// never entered, not even when a folder is swapped for one during the walk, so
// a walk can never measure anything outside the path it was given.
class TreeSizer
{
public:
    struct Count
    {
        qint64 bytes = 0;
        qint64 files = 0;
        qint64 failures = 0; // folders that could not be opened or listed
        qint64 newestWrite = 0; // latest last-write time of those files, ms since 1970 UTC; 0 for none
    };

    // A file counts its own size, a folder the sum over every file below it.
    // A path that is itself a link, a missing path and an unreadable folder
    // count 0; unreadable subfolders are skipped.
    static qint64 size(const QString &path);
    static Count measure(const QString &path);
    // The same, with helpers only from the given pool: for callers that
    // measure many folders on a pool of their own as large as the machine,
    // where a helper from the global pool would take a core from another of
    // their walks. Its threads help only once they have nothing else to do.
    static qint64 size(const QString &path, QThreadPool *helpers);
    // At most fileLimit files, walked on the calling thread alone, in the
    // order the system lists them: for searches that must stay bounded on
    // huge trees. Larger trees get a lower bound.
    static Count measureUpTo(const QString &path, int fileLimit);

    // Subtrees are listed in parallel by up to this many threads of the global
    // pool besides the caller. The walk takes at most half of the pool, so
    // other pool tasks (inventory refresh, icons) queued meanwhile find a
    // thread; a helper gives its thread back as soon as no folder waits, and
    // the caller never waits for a helper that has not started, so calling
    // this from a pool task cannot exhaust the pool.
    static int helperLimit();

private:
    static Count measure(const QString &path, QThreadPool *helpers);
};
