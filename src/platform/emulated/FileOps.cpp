/*
 * Wraps POSIX calls for whole-file reads and writes, folder listing, recursive copy and removal,
 * and path handling. Failures come back as false or an empty string, and writeFileAtomic alone can
 * also supply a message. The writers share writeAll, and the listing and removal code shares
 * takeNames, which closes the folder before anyone acts on its names. writeFileAtomic and copyFile
 * build a temporary file beside the target and rename it into place, while writeFile and
 * createSized truncate the target directly. The one piece of shared state is the atomic counter
 * that numbers temporary files.
 */
#include "platform/emulated/FileOps.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::emulated::fileops {

namespace {

// Reads every name of an open folder and closes it.
std::vector<std::string> takeNames(DIR *dir, Entries which)
{
    std::vector<std::string> names;
    while (dirent *entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        // Visible drops every name with a leading dot, which covers "." and ".." as well; All has
        // to drop those two by name, or removeTree and copyTree would recurse into the folder
        // itself and its parent.
        const bool listed = which == Entries::Visible ? !name.empty() && name[0] != '.'
                                                      : name != "." && name != "..";
        if (listed)
            names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

} // namespace

// A failed open leaves *bytes as it was, but a read error part-way leaves the part read so far, so
// callers must not use the buffer after false. An empty file gives true and an empty vector.
bool readFile(const std::string &path, std::vector<std::uint8_t> *bytes)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bytes->clear();
    std::uint8_t buf[65536];
    while (true) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            // A signal can interrupt the read before any data arrives; that is no error, so the
            // read is repeated.
            if (errno == EINTR)
                continue;
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        bytes->insert(bytes->end(), buf, buf + n);
    }
    ::close(fd);
    return true;
}

bool readText(const std::string &path, std::string *text)
{
    std::vector<std::uint8_t> bytes;
    if (!readFile(path, &bytes))
        return false;
    text->assign(bytes.begin(), bytes.end());
    return true;
}

namespace {
// Loops because write may accept fewer bytes than asked for; p and size then move on by the
// accepted count. On false, errno still holds the cause, which writeFileAtomic puts into its
// message.
bool writeAll(int fd, const void *data, std::size_t size)
{
    const auto *p = static_cast<const std::uint8_t *>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}
} // namespace

bool writeFileAtomic(const std::string &path, const void *data, std::size_t size, std::string *error)
{
    // The process id keeps processes apart and the counter keeps threads and repeated calls apart.
    // In process 41 the first write of "a.reg" goes through "a.reg.tmp-41-1".
    static std::atomic<unsigned> counter{0};
    const std::string temp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error)
            *error = "cannot create " + temp + ": " + std::strerror(errno);
        return false;
    }
    if (!writeAll(fd, data, size)) {
        // The message is built before close and unlink, because either may overwrite errno.
        if (error)
            *error = "cannot write " + temp + ": " + std::strerror(errno);
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    // Some file systems report a failed write only on close, so close comes first and its failure
    // skips the rename, leaving the old file in place. The temporary file lies in the same folder
    // because rename cannot cross file systems.
    if (::close(fd) != 0 || ::rename(temp.c_str(), path.c_str()) != 0) {
        if (error)
            *error = "cannot replace " + path + ": " + std::strerror(errno);
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

// Unlike writeFileAtomic this empties the existing file first, so a reader may see part of the
// content and a failed write leaves the file shortened.
bool writeFile(const std::string &path, const void *data, std::size_t size)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool ok = writeAll(fd, data, size);
    // close stands first in the expression so that the descriptor is released even when the write
    // failed.
    return ::close(fd) == 0 && ok;
}

bool createSized(const std::string &path, std::uint64_t size)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool ok = ::ftruncate(fd, static_cast<off_t>(size)) == 0;
    return ::close(fd) == 0 && ok;
}

// lstat looks at the entry itself, so a link whose target is gone still exists here; isDirectory
// and isRegularFile use stat and judge the link's target.
bool exists(const std::string &path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

bool isDirectory(const std::string &path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isRegularFile(const std::string &path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Recurses upwards until it meets an existing folder, then creates the missing levels on the way
// back. For "/a/b/c" with only "/a" present it makes "/a/b" and then "/a/b/c".
bool makeDirs(const std::string &path)
{
    if (path.empty())
        return false;
    if (isDirectory(path))
        return true;
    const std::string parent = parentOf(path);
    if (!parent.empty() && parent != path && !makeDirs(parent))
        return false;
    // EEXIST is accepted because another process may create the folder between the check and
    // mkdir; the closing isDirectory rejects the case where a plain file holds the name.
    if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST)
        return false;
    return isDirectory(path);
}

// Works on the text alone: "/a/b" gives "/a", "/a" gives "/", and a bare "a" gives an empty
// string, which makeDirs takes as the end of the climb.
std::string parentOf(const std::string &path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return std::string();
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string fileNameOf(const std::string &path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool listDirectory(const std::string &path, std::vector<std::string> *names, Entries which)
{
    DIR *dir = ::opendir(path.c_str());
    if (!dir)
        return false;
    *names = takeNames(dir, which);
    return true;
}

// A path that is already missing counts as removed. After a failure the remaining entries are
// still tried, which is why the recursive call stands before "&& ok"; the other way round, one
// failure would skip the rest.
bool removeTree(const std::string &path)
{
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(st.st_mode))
        return ::unlink(path.c_str()) == 0;
    bool ok = true;
    // O_NOFOLLOW: the folder itself is never entered through a link.
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return false;
    }
    for (const auto &name : takeNames(dir, Entries::All))
        ok = removeTree(path + "/" + name) && ok;
    return ::rmdir(path.c_str()) == 0 && ok;
}

// Follows a link at source and holds the whole file in memory. The mode is set again with fchmod
// because the umask can clear bits from the mode given to open.
bool copyFile(const std::string &source, const std::string &target)
{
    struct stat st;
    if (::stat(source.c_str(), &st) != 0)
        return false;
    std::vector<std::uint8_t> bytes;
    if (!readFile(source, &bytes))
        return false;
    const std::string temp = target + ".tmp-copy-" + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, st.st_mode & 07777);
    if (fd < 0)
        return false;
    const bool ok = writeAll(fd, bytes.data(), bytes.size());
    ::fchmod(fd, st.st_mode & 07777);
    if (::close(fd) != 0 || !ok || ::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

// The old target is unlinked first because link refuses an existing name. A hard link shares its
// data with source, so a later in-place write to one shows up in both.
bool linkOrCopy(const std::string &source, const std::string &target)
{
    ::unlink(target.c_str());
    if (::link(source.c_str(), target.c_str()) == 0)
        return true;
    return copyFile(source, target);
}

// A skipped link counts as success, while a fifo, socket or device makes the result false. Entries
// already in target stay unless a copied file takes their name.
bool copyTree(const std::string &source, const std::string &target)
{
    struct stat st;
    if (::lstat(source.c_str(), &st) != 0)
        return false;
    if (S_ISLNK(st.st_mode))
        return true;
    if (S_ISREG(st.st_mode))
        return copyFile(source, target);
    std::vector<std::string> names;
    if (!S_ISDIR(st.st_mode) || !makeDirs(target) || !listDirectory(source, &names))
        return false;
    bool ok = true;
    for (const auto &name : names)
        ok = copyTree(source + "/" + name, target + "/" + name) && ok;
    return ok;
}

// Walks the components with parts as a stack: "/a//b/./../c" pushes a and b, pops b, pushes c and
// gives "/a/c". It never consults the disk, so ".." after a link drops the link's name instead of
// going to its target's parent. *out is written only on success.
bool normalizeAbsolute(const std::string &path, std::string *out)
{
    if (path.empty() || path[0] != '/')
        return false;
    std::vector<std::string> parts;
    std::size_t start = 1;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string part = path.substr(start, end - start);
        if (part == "..") {
            if (parts.empty())
                return false;
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string result;
    for (const auto &p : parts)
        result += "/" + p;
    *out = result.empty() ? std::string("/") : result;
    return true;
}

std::string realPath(const std::string &path)
{
    char buf[PATH_MAX];
    if (!::realpath(path.c_str(), buf))
        return std::string();
    return buf;
}

std::string currentDirectory()
{
    char buf[PATH_MAX];
    if (!::getcwd(buf, sizeof buf))
        return std::string();
    return buf;
}

std::string executablePath()
{
    char buf[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return std::string();
    // readlink adds no terminating zero, so the string is built from the returned length.
    return std::string(buf, static_cast<std::size_t>(n));
}

} // namespace platform::emulated::fileops
