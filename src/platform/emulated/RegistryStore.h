#pragma once

#include "platform/Registry.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace platform::emulated {

class RegImport;
class RegNode;
struct RegKeyRef;
struct RegOperation;

// The registry of one machine: one text file per hive under <root>/registry
// ("HKLM.reg", "HKCU.reg", in the .reg export syntax), held parsed in memory.
//
// Other processes (the reg stand-in run by an uninstaller) change the files
// while this process runs, so every access checks whether the file was replaced
// and reloads it. The check is one look at an inotify watch of the registry
// folder: only after the folder saw a change (or without a watch) is the file
// itself looked at again. Writers take an exclusive flock on <root>/registry/.lock,
// reload, apply, and replace the file atomically (temporary file + rename), so
// a reader never sees a half-written hive. The loaded file stays open: its
// inode cannot be reused while we hold it, which makes "same inode" a reliable
// "unchanged".
//
// A file that does not parse, or lacks its end marker (cut off), makes the hive
// report kRegistryCorrupt for every access and refuses writes, so a broken store
// is never mistaken for an empty one nor overwritten.
class RegistryStore
{
public:
    explicit RegistryStore(std::string registryDir);
    // A store whose current-user hive is another file of the folder: how
    // another user's hive (registry/users/<SID>.reg) is read and written,
    // with the folder's own lock. Its machine hive is not used.
    RegistryStore(std::string registryDir, std::string currentUserFile);
    ~RegistryStore();
    RegistryStore(const RegistryStore &) = delete;
    RegistryStore &operator=(const RegistryStore &) = delete;

    const std::string &directory() const { return m_dir; }

    // Runs fn on the current content of a hive. generation changes whenever any
    // node may have been freed, so callers may cache node pointers per generation.
    // Several threads may run reads at once: fn must not change the tree.
    using ReadFn = std::function<Status(RegNode *root, std::uint64_t generation)>;
    Status read(Hive hive, const ReadFn &fn);

    // Runs fn with both hive roots under the cross-process lock; fn returns the
    // status and sets dirty bits (1 HKLM, 2 HKCU) for the hives it changed.
    using ModifyFn = std::function<Status(RegNode *localMachine, RegNode *currentUser, unsigned *dirty)>;
    Status modify(const ModifyFn &fn);

    // Brings both hives up to date at once, each parsed on a thread of its
    // own: what a process does first, when both files are read anyway.
    void loadBoth();
    // The same on a thread of its own, while the caller goes on, then
    // afterLoad on that thread; every access from elsewhere waits until both
    // are done. Called before the store is shared.
    void startLoading(std::function<void(RegistryStore &)> afterLoad = {});
    // Returns once what startLoading started is done (at once without it).
    void waitUntilLoaded();

    // The values and subkeys of one key as its hive's file holds them now,
    // read without loading the hive: only the key's own sections are parsed.
    // Null when the file is missing or cut off, has no such key, or has a
    // key line that stops any load (one that does not parse, a deletion, a
    // key of the other hive); a bad value line elsewhere shows only when the
    // hive loads.
    std::unique_ptr<RegNode> peekKey(Hive hive, const std::vector<std::wstring> &path) const;

    // Why a hive is corrupt (empty when it is not), for messages.
    std::string problem(Hive hive);

    static const char *endMarker();

private:
    struct HiveState
    {
        std::string file;
        std::string fileName; // relative to the registry folder
        std::unique_ptr<RegNode> root;
        int fd = -1; // the file the tree was loaded from
        bool missing = true;
        dev_t dev = 0;
        ino_t ino = 0;
        off_t size = 0;
        std::int64_t mtimeNs = 0;
        Status status = kSuccess;
        std::string problem;
        bool loaded = false;
        bool mustCheck = true; // the folder changed since the file was last looked at
    };

    HiveState &state(Hive hive);
    bool folderEventsQueued() const;
    void noteFolderChanges();
    void refreshIfChanged(HiveState &hive);
    void checkHive(HiveState &hive); // refreshIfChanged once the folder's events are read
    void refresh(HiveState &hive);
    void load(HiveState &hive, Hive which);
    // A hive file's bytes, refused when cut off (no end marker).
    static Status readHiveFile(int fd, const std::string &file, std::vector<std::uint8_t> *bytes,
                               std::string *problem);
    void loadBothNow();
    bool save(HiveState &hive, Hive which, std::string *error);

    int directoryFd();

    std::string m_dir;
    int m_dirFd = -1; // checks stat the hive files relative to it: a short path walk per access
    int m_watchFd = -1;   // inotify descriptor, -1 until first needed
    bool m_watching = false; // the registry folder is watched
    // Shared by readers of a current hive; exclusive for a change check that
    // found something to do, a reload and every write.
    std::shared_mutex m_mutex;
    HiveState m_hives[2];
    // Atomic only for loadBoth(), whose two loads may each move it on.
    std::atomic<std::uint64_t> m_generation{1};
    // The load startLoading() runs, joined by the first access.
    std::thread m_loader;
    std::atomic<bool> m_loadPending{false};
    std::once_flag m_loaderJoined;
};

} // namespace platform::emulated
