#pragma once

// The walks behind FileTree.h, shared by both backends. A backend supplies the
// handle-relative steps (list an open folder, open a child folder without
// following it, remove a child as itself); the order of the steps, what is
// counted and what happens when an entry changes under the walk live here,
// once.
//
// A backend B provides:
//   using Name;      the system's name type (UTF-8 bytes, UTF-16 units)
//   using Handle;    an open folder: movable, isOpen(), closed on destruction
//   using Identity;  what tells two folders apart (comparable with ==)
//   static constexpr std::size_t kMaxOpenFolders;  handles one walk may hold
//   static bool isSeparator(wchar_t ch);
//   static Name nameOf(const std::wstring &component);
//   static Handle openByPath(const std::wstring &path, Status *error);
//       a folder, by its path; error says why none could be opened
//   static Root inspect(Handle parent, Name name);
//       what name is in parent (by the name alone when parent is not open)
//   static bool list(const Handle &folder, std::vector<Entry<Name>> *entries);
//   static Handle openFolder(const Handle &parent, const Name &name, Kind *actual, Identity *identity);
//       relative to parent (or by the name alone when parent is not open,
//       which only the starting entry uses); never through a link. When no
//       folder could be opened, actual says what stands there now, or
//       Kind::Folder when it is a folder that cannot be opened.
//   static Removal removeOther(const Handle &parent, const Name &name, std::uint64_t *bytes);
//       removes an entry that is not a folder as itself
//   static bool removeFolder(const Handle &parent, const Name &name, Handle folder, const Identity &identity);
//       removes a folder the walk has emptied
//   static Handle reopenParent(const Handle &child, const Identity &expected);
//       the folder holding child, only when it is still the one expected

#include "platform/FileTree.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace platform::filetree {

enum class Kind { Missing, File, Folder, Link, Other };

template <typename Name>
struct Entry
{
    Name name;
    Kind kind = Kind::Other;
    std::uint64_t size = 0;
    std::int64_t modified = 0; // files: last write, ms since 1970 UTC (measure only)
    // Set once the entry was found changed and looked at again, so that an
    // entry another program keeps swapping is tried twice, not forever.
    bool retried = false;
};

enum class Removal { Removed, Failed, Gone, IsFolder };

// The starting path as an entry of its parent folder.
template <typename Handle, typename Name>
struct Root
{
    Status status = kSuccess;
    Handle parent; // not open when the backend opens the entry by its path
    Name name;
    Kind kind = Kind::Missing;
    std::uint64_t size = 0;
    std::int64_t modified = 0; // as Entry::modified
};

// Empties an open folder, depth first, with one frame per folder on the heap.
// Frames far above the current one give back their handles (a descriptor
// limit is easily below the depth of a tree); coming back up, a frame's folder
// is found again from its child and only when it is still the same folder.
// Returns the starting folder's handle again (not open when the walk lost it).
template <typename B>
typename B::Handle emptyOpenFolder(typename B::Handle root, const typename B::Identity &rootIdentity,
                                   TreeCount *count)
{
    using Handle = typename B::Handle;
    struct Frame
    {
        Handle handle;
        typename B::Identity identity;
        typename B::Name name;
        std::vector<Entry<typename B::Name>> entries;
        std::size_t next = 0;
    };

    std::vector<Frame> stack;
    stack.push_back(Frame{std::move(root), rootIdentity, {}, {}, 0});
    if (!B::list(stack.back().handle, &stack.back().entries)) {
        ++count->failures;
        return std::move(stack.back().handle);
    }
    std::size_t firstOpen = 0; // frames [firstOpen, size) hold open handles

    while (!stack.empty()) {
        Frame &frame = stack.back();
        if (frame.next < frame.entries.size()) {
            auto &entry = frame.entries[frame.next];
            if (entry.kind != Kind::Folder) {
                std::uint64_t bytes = 0;
                const Removal removal = B::removeOther(frame.handle, entry.name, &bytes);
                if (removal == Removal::IsFolder && !entry.retried) {
                    entry.kind = Kind::Folder;
                    entry.retried = true;
                    continue;
                }
                ++frame.next;
                if (removal == Removal::Removed) {
                    ++count->entries;
                    count->bytes += bytes;
                } else if (removal != Removal::Gone) {
                    ++count->failures;
                }
                continue;
            }

            Kind actual = Kind::Folder;
            typename B::Identity identity{};
            Handle child = B::openFolder(frame.handle, entry.name, &actual, &identity);
            if (!child.isOpen()) {
                // Replaced since it was listed: removed as what it is now.
                if (actual != Kind::Folder && actual != Kind::Missing && !entry.retried) {
                    entry.kind = actual;
                    entry.retried = true;
                    continue;
                }
                ++frame.next;
                if (actual != Kind::Missing)
                    ++count->failures;
                continue;
            }
            ++frame.next;
            Frame next{std::move(child), identity, entry.name, {}, 0};
            if (!B::list(next.handle, &next.entries)) {
                ++count->failures;
                continue;
            }
            if (stack.size() - firstOpen >= B::kMaxOpenFolders) {
                stack[firstOpen].handle = Handle();
                ++firstOpen;
            }
            stack.push_back(std::move(next));
            continue;
        }

        // Everything inside this frame's folder is done; the starting folder stays.
        if (stack.size() == 1)
            return std::move(stack.back().handle);
        Frame done = std::move(stack.back());
        stack.pop_back();
        Frame &parent = stack.back();
        if (!parent.handle.isOpen()) {
            parent.handle = B::reopenParent(done.handle, parent.identity);
            firstOpen = stack.size() - 1;
            if (!parent.handle.isOpen()) {
                // The folder was moved away while the walk was inside it: the
                // way back up is lost and nothing above may be guessed at.
                ++count->failures;
                return Handle();
            }
        }
        if (B::removeFolder(parent.handle, done.name, std::move(done.handle), done.identity))
            ++count->entries;
        else
            ++count->failures;
    }
    return Handle();
}

// One parallel measurement: folders still to list (each named by its parent's
// open handle and its name), the number being listed right now and the sum.
// The walk is over when nothing waits and nobody lists, because only a folder
// being listed can add more.
template <typename B>
class MeasureWalk
{
public:
    using Handle = typename B::Handle;
    using Name = typename B::Name;

    struct Pending
    {
        std::shared_ptr<const Handle> parent;
        Name name;
    };

    // A walk with a file limit counts at most that many files and runs on
    // the caller's thread alone, so that which files those are does not
    // depend on timing; 0 is no limit.
    MeasureWalk(int maxHelpers, TreeHelperStarter starter, std::uint64_t fileLimit = 0)
        : m_maxHelpers(fileLimit == 0 ? maxHelpers : 0)
        , m_starter(fileLimit == 0 ? std::move(starter) : TreeHelperStarter())
        , m_fileLimit(fileLimit)
    {
    }

    // Lists the starting folder and queues its subfolders.
    void begin(Handle root)
    {
        std::vector<Pending> found;
        TreeCount part;
        listInto(std::make_shared<const Handle>(std::move(root)), &found, &part, remaining());
        const std::lock_guard<std::mutex> lock(m_mutex);
        add(part);
        for (Pending &pending : found)
            m_pending.push_back(std::move(pending));
    }

    // The caller's share: lists until the walk is over, bringing in helpers
    // while more folders wait than are being listed.
    static TreeCount run(const std::shared_ptr<MeasureWalk> &walk)
    {
        walk->work(walk, true);
        const std::lock_guard<std::mutex> lock(walk->m_mutex);
        return walk->m_total;
    }

private:
    void work(const std::shared_ptr<MeasureWalk> &self, bool owner)
    {
        std::vector<Pending> found;
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            if (owner) {
                m_wake.wait(lock, [this] { return !m_pending.empty() || m_busy == 0; });
                if (m_pending.empty() || remaining() == 0)
                    return;
                recruit(self, lock);
                if (m_pending.empty())
                    continue;
            } else if (m_pending.empty()) {
                // A helper gives its thread back as soon as nothing waits; the
                // owner brings in another one when the walk widens again.
                --m_helpers;
                m_wake.notify_all();
                return;
            }
            Pending pending = std::move(m_pending.back());
            m_pending.pop_back();
            ++m_busy;
            const std::uint64_t limit = remaining();
            lock.unlock();

            TreeCount part;
            Kind actual = Kind::Folder;
            typename B::Identity identity{};
            Handle folder = B::openFolder(*pending.parent, pending.name, &actual, &identity);
            pending.parent.reset();
            if (folder.isOpen())
                listInto(std::make_shared<const Handle>(std::move(folder)), &found, &part, limit);
            else if (actual == Kind::Folder)
                ++part.failures;

            lock.lock();
            --m_busy;
            add(part);
            const std::size_t added = found.size();
            for (Pending &subfolder : found)
                m_pending.push_back(std::move(subfolder));
            found.clear();
            if (added > 1 || (m_pending.empty() && m_busy == 0))
                m_wake.notify_all();
        }
    }

    // Called by the owner with the lock held.
    void recruit(const std::shared_ptr<MeasureWalk> &self, std::unique_lock<std::mutex> &lock)
    {
        while (m_starter && m_helpers < m_maxHelpers
               && m_pending.size() > static_cast<std::size_t>(m_helpers) + 1) {
            ++m_helpers;
            lock.unlock();
            const bool started = m_starter([self] { self->work(self, false); });
            lock.lock();
            if (!started) {
                --m_helpers;
                return;
            }
        }
    }

    // What the limit still allows (with the lock held, or before helpers exist).
    std::uint64_t remaining() const
    {
        if (m_fileLimit == 0)
            return UINT64_MAX;
        return m_total.entries >= m_fileLimit ? 0 : m_fileLimit - m_total.entries;
    }

    // Subfolders queued stay unlisted once the files counted reach limit.
    static void listInto(const std::shared_ptr<const Handle> &folder, std::vector<Pending> *found, TreeCount *part,
                         std::uint64_t limit)
    {
        std::vector<Entry<Name>> entries;
        if (!B::list(*folder, &entries)) {
            ++part->failures;
            return;
        }
        for (Entry<Name> &entry : entries) {
            if (entry.kind == Kind::Folder) {
                found->push_back(Pending{folder, std::move(entry.name)});
            } else if (entry.kind == Kind::File) {
                if (part->entries == limit)
                    return;
                part->bytes += entry.size;
                ++part->entries;
                part->newestWrite = std::max(part->newestWrite, entry.modified);
            }
        }
    }

    void add(const TreeCount &part)
    {
        m_total.bytes += part.bytes;
        m_total.entries += part.entries;
        m_total.failures += part.failures;
        m_total.newestWrite = std::max(m_total.newestWrite, part.newestWrite);
    }

    const int m_maxHelpers;
    const TreeHelperStarter m_starter;
    const std::uint64_t m_fileLimit;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<Pending> m_pending;
    int m_busy = 0;
    int m_helpers = 0;
    TreeCount m_total;
};

// The starting path as an entry of its parent. The folders holding its last
// linkFreeTail components (the entry itself and linkFreeTail - 1 folders above
// it) are opened one from the other without following a link, so a folder
// above the entry that was swapped for a link is refused (kNotADirectory)
// instead of being gone through; only the part above them is looked up by name.
template <typename B>
Root<typename B::Handle, typename B::Name> lookUp(const std::wstring &givenPath, std::size_t linkFreeTail)
{
    using Handle = typename B::Handle;
    Root<Handle, typename B::Name> root;
    // Components as [start, end) ranges; separators may repeat.
    std::vector<std::pair<std::size_t, std::size_t>> components;
    for (std::size_t i = 0; i < givenPath.size();) {
        if (B::isSeparator(givenPath[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < givenPath.size() && !B::isSeparator(givenPath[end]))
            ++end;
        components.emplace_back(i, end);
        i = end;
    }
    if (components.empty() && givenPath.empty()) {
        root.status = kPathNotFound;
        return root;
    }
    // A drive ("C:") or a share ("\\host\share") is never opened below its root.
    std::size_t fixed = 0;
    if (!givenPath.empty() && !B::isSeparator(givenPath[0]))
        fixed = 1; // "C:" or the first part of a relative path
    else if (givenPath.size() > 1 && B::isSeparator(givenPath[0]) && B::isSeparator(givenPath[1]))
        fixed = 2;
    fixed = std::min(fixed, components.size());
    const std::size_t take = std::min(std::max<std::size_t>(linkFreeTail, 1), components.size() - fixed);
    if (take == 0) {
        // The path is a root: there is no parent to open it from.
        std::wstring whole = givenPath;
        return B::inspect(Handle(), B::nameOf(whole));
    }
    const std::size_t first = components.size() - take;
    std::size_t baseEnd = components[first].first;
    // Keep the separator of a root ("/", "C:\"), drop the others.
    while (baseEnd > 1 && B::isSeparator(givenPath[baseEnd - 1]) && givenPath[baseEnd - 2] != L':'
           && !B::isSeparator(givenPath[baseEnd - 2]))
        --baseEnd;
    Status baseError = kSuccess;
    Handle parent = baseEnd == 0 ? Handle() : B::openByPath(givenPath.substr(0, baseEnd), &baseError);
    if (baseEnd != 0 && !parent.isOpen()) {
        // Only a folder that is not there makes the path "not found": one
        // that is denied, in use or too long to name may hold the entry.
        root.status = baseError == kSuccess ? kAccessDenied : baseError;
        return root;
    }
    for (std::size_t i = first; i + 1 < components.size(); ++i) {
        const auto [start, end] = components[i];
        Kind actual = Kind::Folder;
        typename B::Identity identity{};
        Handle next = B::openFolder(parent, B::nameOf(givenPath.substr(start, end - start)), &actual, &identity);
        if (!next.isOpen()) {
            root.status = actual == Kind::Missing ? kPathNotFound
                          : actual == Kind::Folder ? kAccessDenied
                                                   : kNotADirectory;
            return root;
        }
        parent = std::move(next);
    }
    const auto [start, end] = components.back();
    return B::inspect(std::move(parent), B::nameOf(givenPath.substr(start, end - start)));
}

template <typename B>
TreeCount measure(const std::wstring &path, int maxHelpers, const TreeHelperStarter &startHelper,
                  std::uint64_t fileLimit = 0)
{
    auto root = lookUp<B>(path, 1);
    TreeCount count;
    count.status = root.status;
    if (root.kind == Kind::File) {
        count.bytes = root.size;
        count.entries = 1;
        count.newestWrite = root.modified;
    }
    if (root.kind != Kind::Folder)
        return count;
    Kind actual = Kind::Folder;
    typename B::Identity identity{};
    typename B::Handle folder = B::openFolder(root.parent, root.name, &actual, &identity);
    if (!folder.isOpen()) {
        count.failures = actual == Kind::Folder ? 1 : 0;
        return count;
    }
    auto walk = std::make_shared<MeasureWalk<B>>(maxHelpers, startHelper, fileLimit);
    walk->begin(std::move(folder));
    TreeCount total = MeasureWalk<B>::run(walk);
    total.status = count.status;
    return total;
}

template <typename B>
TreeCount emptyFolder(const std::wstring &path, std::size_t linkFreeTail)
{
    auto root = lookUp<B>(path, linkFreeTail);
    TreeCount count;
    count.status = root.status;
    if (root.status != kSuccess)
        return count;
    if (root.kind != Kind::Folder) {
        count.status = kNotADirectory;
        return count;
    }
    Kind actual = Kind::Folder;
    typename B::Identity identity{};
    typename B::Handle folder = B::openFolder(root.parent, root.name, &actual, &identity);
    if (!folder.isOpen()) {
        count.status = actual == Kind::Folder ? kAccessDenied : kNotADirectory;
        return count;
    }
    (void)emptyOpenFolder<B>(std::move(folder), identity, &count);
    return count;
}

template <typename B>
TreeCount removeTree(const std::wstring &path, std::size_t linkFreeTail)
{
    auto root = lookUp<B>(path, linkFreeTail);
    TreeCount count;
    count.status = root.status;
    if (root.status != kSuccess)
        return count;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (root.kind != Kind::Folder) {
            std::uint64_t bytes = 0;
            const Removal removal = B::removeOther(root.parent, root.name, &bytes);
            if (removal == Removal::IsFolder) {
                root.kind = Kind::Folder;
                continue;
            }
            if (removal == Removal::Removed) {
                ++count.entries;
                count.bytes += bytes;
            } else if (removal == Removal::Failed) {
                ++count.failures;
            }
            return count;
        }
        Kind actual = Kind::Folder;
        typename B::Identity identity{};
        typename B::Handle folder = B::openFolder(root.parent, root.name, &actual, &identity);
        if (!folder.isOpen()) {
            if (actual == Kind::Missing)
                return count;
            if (actual != Kind::Folder) {
                root.kind = actual;
                continue;
            }
            ++count.failures;
            return count;
        }
        // The walk hands the folder's handle back for the removal of the
        // folder itself.
        folder = emptyOpenFolder<B>(std::move(folder), identity, &count);
        if (folder.isOpen() && B::removeFolder(root.parent, root.name, std::move(folder), identity))
            ++count.entries;
        else
            ++count.failures;
        return count;
    }
    ++count.failures;
    return count;
}

} // namespace platform::filetree
