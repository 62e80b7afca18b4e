#pragma once

#include "platform/Status.h"

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// Tree operations for the destructive features: measure a tree, empty a folder,
// remove a tree. Paths are host paths (what this process opens). Only the
// starting path is looked up by name; every step below it opens a child
// relative to its parent's open handle and never follows a symbolic link,
// junction or any other reparse point: such an entry counts 0 bytes, is
// removed as itself and is never entered. A folder swapped for a link while an
// operation runs therefore cannot lead it outside the tree. The walks are
// iterative (depth costs heap, not stack) and go on past entries they cannot
// open or remove, counting them.

struct TreeCount
{
    // About the starting path: kSuccess; kFileNotFound or kPathNotFound when
    // nothing is there; kNotADirectory when a folder was asked for and the path
    // is a file or a link; another code when it could not be opened.
    Status status = kSuccess;
    // Measure: logical size of the files found. Empty and remove: size of the
    // files that were really removed (a file that stays never counts).
    std::uint64_t bytes = 0;
    // Measure: files found. Empty and remove: entries removed (files, links,
    // folders).
    std::uint64_t entries = 0;
    // Entries that could not be listed or removed.
    std::uint64_t failures = 0;
    // Measure: the latest last-write time of the files found, in milliseconds
    // since 1970-01-01 UTC; 0 when no file was found.
    std::int64_t newestWrite = 0;
};

// Runs a helper task elsewhere when a thread is free right now; returns false
// when none is (the walk then goes on with the threads it has).
using TreeHelperStarter = std::function<bool(std::function<void()> task)>;

// Size of a tree: a file counts its own size; a folder the sum over every file
// below it; a link, a missing path and an unreadable folder count 0. Up to
// maxHelpers helpers started through startHelper list folders alongside the
// caller; a helper leaves as soon as no folder is waiting, so it holds its
// thread only while there is work for it. The caller never waits for a helper
// that has not started.
TreeCount measureTree(const std::wstring &path, int maxHelpers = 0,
                      const TreeHelperStarter &startHelper = TreeHelperStarter());
// The same, counting at most fileLimit (> 0) files, on the caller's thread
// alone: which files count depends only on the order the system lists them
// in, never on timing. A tree of more files gets the bytes, and the newest
// write, of those counted: a lower bound, found in bounded time.
TreeCount measureTreeUpTo(const std::wstring &path, std::uint64_t fileLimit);

// Removes everything inside the folder at path and keeps the folder. Read-only
// entries are removed too. A path that is a file or a link is refused
// (kNotADirectory) and left alone: emptying it would mean going through it.
//
// linkFreeTail extends that rule upwards: the folders holding the last
// linkFreeTail components of path are opened one from the other without
// following links, so a folder above the target that another program swapped
// for a link refuses the operation too. Give it the number of components below
// the innermost folder no other program can replace (a protected location).
TreeCount emptyFolder(const std::wstring &path, std::size_t linkFreeTail = 1);

// Removes path: a file or a link as itself (a dangling link included), a
// folder with everything below it. linkFreeTail as for emptyFolder.
TreeCount removeTree(const std::wstring &path, std::size_t linkFreeTail = 1);

} // namespace platform
