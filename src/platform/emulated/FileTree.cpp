#include "platform/FileTree.h"

#include "platform/FileTreeWalk.h"
#include "platform/emulated/WideText.h"

#include <cerrno>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The tree operations on POSIX: every step below the starting path is an
// openat/fstatat/unlinkat relative to the parent's descriptor, with
// O_NOFOLLOW and AT_SYMLINK_NOFOLLOW so that a link is never resolved.
//
// Windows refuses to delete a file another program holds open without delete
// sharing, and to open a folder held without any sharing. The emulated machine
// plays that with open file description locks (fcntl F_OFD_SETLK): an entry
// another open file holds such a lock on is in use. Unlike permissions, such a
// lock holds for root too; and it is apart from flock(), which the machine's
// own cross-process locks use.

namespace platform {
namespace {

using filetree::Kind;
using filetree::Removal;

// An open folder. A folder the walk had to make writable (to remove what is
// inside it) gets its mode back when the walk lets go of it, so a folder
// that stays, emptied or not, keeps the read-only state its owner gave it.
class Descriptor
{
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(Descriptor &&other) noexcept
        : m_fd(std::exchange(other.m_fd, -1))
        , m_restoreMode(std::exchange(other.m_restoreMode, false))
        , m_mode(other.m_mode)
    {
    }
    Descriptor &operator=(Descriptor &&other) noexcept
    {
        if (this != &other) {
            reset();
            m_fd = std::exchange(other.m_fd, -1);
            m_restoreMode = std::exchange(other.m_restoreMode, false);
            m_mode = other.m_mode;
        }
        return *this;
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }

    // A folder without write permission keeps its entries even from their
    // owner; cleaning removes read-only entries, so the folder gets full
    // rights for its owner until this descriptor closes. Called on folders
    // the walk otherwise only reads through (const), hence mutable.
    bool makeWritable() const
    {
        struct stat status;
        if (::fstat(m_fd, &status) != 0)
            return false;
        const mode_t mode = status.st_mode & 07777;
        if ((mode & S_IRWXU) == S_IRWXU)
            return true;
        if (::fchmod(m_fd, mode | S_IRWXU) != 0)
            return false;
        if (!m_restoreMode) {
            m_restoreMode = true;
            m_mode = mode;
        }
        return true;
    }

private:
    void reset()
    {
        if (m_fd >= 0) {
            if (m_restoreMode)
                (void)::fchmod(m_fd, m_mode);
            ::close(m_fd);
        }
        m_fd = -1;
        m_restoreMode = false;
    }

    int m_fd = -1;
    mutable bool m_restoreMode = false;
    mutable mode_t m_mode = 0;
};

// The Win32 code for a failed open or look-up of the starting path.
Status statusOf(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return kPathNotFound;
    case ENAMETOOLONG:
        return kFilenameTooLong;
    default:
        return kAccessDenied;
    }
}

// Inode numbers are unique only within one file system, so the device number is needed as well.
struct FolderIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FolderIdentity &other) const { return device == other.device && inode == other.inode; }
};

Kind kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return Kind::File;
    if (S_ISDIR(mode))
        return Kind::Folder;
    if (S_ISLNK(mode))
        return Kind::Link;
    return Kind::Other;
}

std::int64_t millisecondsSince1970(const timespec &time)
{
    return std::int64_t(time.tv_sec) * 1000 + time.tv_nsec / 1000000;
}

// The descriptor relative to which a name is resolved: the parent's, or the
// current folder for the starting entry (whose name is then a whole path).
int base(const Descriptor &parent)
{
    // A closed parent therefore has a meaning of its own here: the name is resolved from the
    // current folder, and an absolute name ignores the base altogether.
    return parent.isOpen() ? parent.get() : AT_FDCWD;
}

bool isInUse(int fd)
{
    struct flock probe = {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
}

bool isDotOrDotDot(const char *name)
{
    // Each test runs only if the one before found a character, so a short name is never read past
    // its terminator. Names such as ".a" or "..." are ordinary entries.
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

struct PosixTree
{
    using Name = std::string;
    using Handle = Descriptor;
    using Identity = FolderIdentity;
    // Well below the usual limit of 1024 descriptors, for walks in parallel.
    static constexpr std::size_t kMaxOpenFolders = 48;

    static bool isSeparator(wchar_t ch) { return ch == L'/'; }
    static Name nameOf(const std::wstring &component) { return emulated::toUtf8(component); }

    static Handle openByPath(const std::wstring &path, Status *error)
    {
        Descriptor folder(::open(emulated::toUtf8(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!folder.isOpen())
            *error = statusOf(errno);
        return folder;
    }

    static filetree::Root<Handle, Name> inspect(Handle parent, Name name)
    {
        filetree::Root<Handle, Name> root;
        struct stat status;
        if (::fstatat(base(parent), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            root.status = errno == ENOENT || errno == ENOTDIR ? kFileNotFound : statusOf(errno);
        else
            root.kind = kindOf(status.st_mode);
        root.size = root.kind == Kind::File ? std::uint64_t(status.st_size) : 0;
        root.modified = root.kind == Kind::File ? millisecondsSince1970(status.st_mtim) : 0;
        root.parent = std::move(parent);
        root.name = std::move(name);
        return root;
    }

    static bool list(const Handle &folder, std::vector<filetree::Entry<Name>> *entries)
    {
        // fdopendir takes over the descriptor it is given; the walk keeps its own.
        const int copy = ::fcntl(folder.get(), F_DUPFD_CLOEXEC, 0);
        if (copy < 0)
            return false;
        DIR *dir = ::fdopendir(copy);
        if (!dir) {
            ::close(copy);
            return false;
        }
        ::rewinddir(dir);
        bool complete = true;
        for (;;) {
            errno = 0;
            const dirent *found = ::readdir(dir);
            if (!found) {
                complete = errno == 0;
                break;
            }
            if (isDotOrDotDot(found->d_name))
                continue;
            filetree::Entry<Name> entry;
            entry.name = found->d_name;
            switch (found->d_type) {
            case DT_DIR:
                entry.kind = Kind::Folder;
                break;
            case DT_LNK:
                entry.kind = Kind::Link;
                break;
            case DT_REG:
            case DT_UNKNOWN: {
                // Regular files need their size; unknown types need a look.
                struct stat status;
                if (::fstatat(folder.get(), found->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
                    continue; // gone since it was listed
                entry.kind = kindOf(status.st_mode);
                entry.size = entry.kind == Kind::File ? std::uint64_t(status.st_size) : 0;
                entry.modified = entry.kind == Kind::File ? millisecondsSince1970(status.st_mtim) : 0;
                break;
            }
            default:
                entry.kind = Kind::Other; // fifos, sockets, devices: no data
                break;
            }
            entries->push_back(std::move(entry));
        }
        ::closedir(dir);
        return complete;
    }

    static Handle openFolder(const Handle &parent, const Name &name, Kind *actual, Identity *identity)
    {
        Descriptor folder(::openat(base(parent), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat status;
        if (folder.isOpen()) {
            if (::fstat(folder.get(), &status) != 0 || isInUse(folder.get())) {
                *actual = Kind::Folder;
                return Handle();
            }
            *actual = Kind::Folder;
            *identity = Identity{status.st_dev, status.st_ino};
            return folder;
        }
        const int error = errno;
        if (error == ENOENT) {
            *actual = Kind::Missing;
        } else if (error == ELOOP || error == ENOTDIR) {
            // What stands there now is not a folder; the caller removes it as itself.
            *actual = ::fstatat(base(parent), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0
                          ? kindOf(status.st_mode)
                          : Kind::Missing;
            if (*actual == Kind::Folder)
                *actual = Kind::Other;
        } else {
            *actual = Kind::Folder;
        }
        return Handle();
    }

    static Removal removeOther(const Handle &parent, const Name &name, std::uint64_t *bytes)
    {
        struct stat status;
        if (::fstatat(base(parent), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            return errno == ENOENT ? Removal::Gone : Removal::Failed;
        if (S_ISDIR(status.st_mode))
            return Removal::IsFolder;
        // A file this user may not read is not looked at: nobody can be
        // shown to hold it.
        if (S_ISREG(status.st_mode)) {
            const Descriptor file(::openat(base(parent), name.c_str(),
                                           O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
            if (file.isOpen() && isInUse(file.get()))
                return Removal::Failed;
        }
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (::unlinkat(base(parent), name.c_str(), 0) == 0) {
                *bytes = S_ISREG(status.st_mode) ? std::uint64_t(status.st_size) : 0;
                return Removal::Removed;
            }
            const int error = errno;
            if (error == ENOENT)
                return Removal::Gone;
            if (error == EISDIR)
                return Removal::IsFolder; // swapped for a folder since the look
            if ((error != EACCES && error != EPERM) || attempt > 0 || !parent.isOpen() || !parent.makeWritable())
                return Removal::Failed;
        }
        return Removal::Failed;
    }

    static bool removeFolder(const Handle &parent, const Name &name, Handle folder, const Identity &identity)
    {
        folder = Handle();
        // Only the folder the walk emptied: whatever took its name meanwhile stays.
        struct stat status;
        if (::fstatat(base(parent), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(status.st_mode)
            || !(Identity{status.st_dev, status.st_ino} == identity))
            return false;
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (::unlinkat(base(parent), name.c_str(), AT_REMOVEDIR) == 0)
                return true;
            const int error = errno;
            if ((error != EACCES && error != EPERM) || attempt > 0 || !parent.isOpen() || !parent.makeWritable())
                return false;
        }
        return false;
    }

    // Climbs through ".." from an open child, which leads to wherever the child lies now. If it
    // was moved elsewhere, the identity differs and a closed handle is returned, so work does not
    // continue in the wrong folder.
    static Handle reopenParent(const Handle &child, const Identity &expected)
    {
        Descriptor parent(::openat(child.get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        struct stat status;
        if (!parent.isOpen() || ::fstat(parent.get(), &status) != 0
            || !(Identity{status.st_dev, status.st_ino} == expected))
            return Handle();
        return parent;
    }
};

} // namespace

TreeCount measureTree(const std::wstring &path, int maxHelpers, const TreeHelperStarter &startHelper)
{
    return filetree::measure<PosixTree>(path, maxHelpers, startHelper);
}

TreeCount measureTreeUpTo(const std::wstring &path, std::uint64_t fileLimit)
{
    return filetree::measure<PosixTree>(path, 0, TreeHelperStarter(), fileLimit);
}

TreeCount emptyFolder(const std::wstring &path, std::size_t linkFreeTail)
{
    return filetree::emptyFolder<PosixTree>(path, linkFreeTail);
}

TreeCount removeTree(const std::wstring &path, std::size_t linkFreeTail)
{
    return filetree::removeTree<PosixTree>(path, linkFreeTail);
}

} // namespace platform
