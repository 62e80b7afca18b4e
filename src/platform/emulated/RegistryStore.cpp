#include "platform/emulated/RegistryStore.h"

#include "platform/emulated/FileOps.h"
#include "platform/emulated/HiveParse.h"
#include "platform/emulated/RegExport.h"
#include "platform/emulated/RegImport.h"
#include "platform/emulated/RegPath.h"
#include "platform/emulated/RegTree.h"
#include "platform/emulated/WideText.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <system_error>
#include <thread>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::emulated {

namespace {

std::int64_t mtimeOf(const struct stat &st)
{
    return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
}

class FileLock
{
public:
    explicit FileLock(const std::string &path)
    {
        m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (m_fd >= 0) {
            int r;
            while ((r = ::flock(m_fd, LOCK_EX)) != 0 && errno == EINTR) {
            }
            // Without the lock a writer in another process could be overwritten:
            // refuse to write rather than go on unlocked.
            m_locked = r == 0;
        }
    }
    ~FileLock()
    {
        if (m_fd >= 0)
            ::close(m_fd); // closing releases the lock
    }
    bool ok() const { return m_fd >= 0 && m_locked; }

private:
    int m_fd = -1;
    bool m_locked = false;
};

const char *hiveFileName(Hive hive)
{
    return hive == Hive::LocalMachine ? "HKLM.reg" : "HKCU.reg";
}

} // namespace

const char *RegistryStore::endMarker()
{
    return "; end of hive";
}

RegistryStore::RegistryStore(std::string registryDir)
    : RegistryStore(std::move(registryDir), hiveFileName(Hive::CurrentUser))
{
}

RegistryStore::RegistryStore(std::string registryDir, std::string currentUserFile)
    : m_dir(std::move(registryDir))
{
    for (Hive h : {Hive::LocalMachine, Hive::CurrentUser}) {
        HiveState &s = state(h);
        s.fileName = h == Hive::LocalMachine ? hiveFileName(h) : currentUserFile;
        s.file = m_dir + "/" + s.fileName;
        s.root = std::make_unique<RegNode>();
    }
}

RegistryStore::~RegistryStore()
{
    waitUntilLoaded();
    if (m_dirFd >= 0)
        ::close(m_dirFd);
    if (m_watchFd >= 0)
        ::close(m_watchFd);
    for (auto &h : m_hives) {
        if (h.fd >= 0)
            ::close(h.fd);
    }
}

RegistryStore::HiveState &RegistryStore::state(Hive hive)
{
    return m_hives[hive == Hive::LocalMachine ? 0 : 1];
}

int RegistryStore::directoryFd()
{
    if (m_dirFd < 0)
        m_dirFd = ::open(m_dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    return m_dirFd;
}

void RegistryStore::noteFolderChanges()
{
    // Every change of a name in the folder (a hive renamed into place, created,
    // deleted, linked) and of a file in it (written, truncated, touched) queues an
    // event before the call that made it returns, so an empty queue means that
    // nothing changed since the last look: no other program's write can be missed.
    constexpr std::uint32_t kEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY
                                      | IN_ATTRIB | IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF;
    bool changed = false;
    if (m_watchFd < 0)
        m_watchFd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_watchFd >= 0 && !m_watching) {
        // What happened before the watch existed is unknown.
        m_watching = ::inotify_add_watch(m_watchFd, m_dir.c_str(), kEvents | IN_ONLYDIR) >= 0;
        changed = true;
    }
    if (!m_watching) {
        changed = true;
    } else {
        alignas(struct inotify_event) char events[4096];
        for (;;) {
            const ssize_t n = ::read(m_watchFd, events, sizeof events);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break; // EAGAIN: the queue is empty
            changed = true;
            for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(struct inotify_event)) <= n;) {
                const auto *event = reinterpret_cast<const struct inotify_event *>(events + at);
                // The folder itself went away or was moved: watch again, and
                // look at the folder now in its place.
                if (event->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_Q_OVERFLOW)) {
                    m_watching = false;
                    if (m_dirFd >= 0)
                        ::close(m_dirFd);
                    m_dirFd = -1;
                }
                at += static_cast<ssize_t>(sizeof(struct inotify_event)) + event->len;
            }
        }
        if (!m_watching && m_watchFd >= 0) {
            ::close(m_watchFd);
            m_watchFd = -1;
        }
    }
    if (changed) {
        for (auto &h : m_hives)
            h.mustCheck = true;
    }
}

void RegistryStore::refreshIfChanged(HiveState &hive)
{
    noteFolderChanges();
    checkHive(hive);
}

namespace {

// The store whose load runs on this thread: its own accesses do not wait.
thread_local const RegistryStore *t_loadingStore = nullptr;

} // namespace

void RegistryStore::startLoading(std::function<void(RegistryStore &)> afterLoad)
{
    m_loadPending.store(true, std::memory_order_release);
    auto load = [this, afterLoad = std::move(afterLoad)] {
        t_loadingStore = this;
        loadBothNow();
        if (afterLoad)
            afterLoad(*this);
        t_loadingStore = nullptr;
    };
    try {
        m_loader = std::thread(load);
    } catch (const std::system_error &) {
        load(); // no thread to be had: done before anyone asks
    }
}

void RegistryStore::waitUntilLoaded()
{
    if (!m_loadPending.load(std::memory_order_acquire) || t_loadingStore == this)
        return;
    // The first caller joins; the others wait here until it has.
    std::call_once(m_loaderJoined, [this] {
        if (m_loader.joinable())
            m_loader.join();
    });
    m_loadPending.store(false, std::memory_order_release);
}

void RegistryStore::loadBoth()
{
    waitUntilLoaded();
    loadBothNow();
}

void RegistryStore::loadBothNow()
{
    std::unique_lock<std::shared_mutex> exclusive(m_mutex);
    noteFolderChanges();
    // Opened here: the two checks below would race to open it.
    directoryFd();
    // The two files are independent: the user's hive is parsed on a thread of
    // its own while this one parses the machine's.
    std::thread currentUser;
    try {
        currentUser = std::thread([this] { checkHive(m_hives[1]); });
    } catch (const std::system_error &) {
        checkHive(m_hives[1]); // no thread to be had: one after the other
    }
    checkHive(m_hives[0]);
    if (currentUser.joinable())
        currentUser.join();
}

void RegistryStore::checkHive(HiveState &hive)
{
    // A hive in error is looked at on every access, so that the error ends with its cause.
    if (!hive.mustCheck && hive.loaded && hive.status == kSuccess)
        return;
    refresh(hive);
    // A hive that is a link, or one of several names of its file, can change
    // through a name outside the watched folder: it is looked at every time.
    struct stat own;
    const int dir = directoryFd();
    const bool ownFile = dir >= 0
        && (::fstatat(dir, hive.fileName.c_str(), &own, AT_SYMLINK_NOFOLLOW) != 0
                ? errno == ENOENT
                : S_ISREG(own.st_mode) && own.st_nlink == 1);
    hive.mustCheck = !(hive.loaded && hive.status == kSuccess && ownFile);
}

void RegistryStore::refresh(HiveState &hive)
{
    struct stat st;
    const int dir = directoryFd();
    const int r = dir >= 0 ? ::fstatat(dir, hive.fileName.c_str(), &st, 0) : ::stat(hive.file.c_str(), &st);
    if (r != 0) {
        if (errno == ENOENT) {
            if (hive.loaded && hive.missing)
                return;
            // No file is a hive nobody wrote yet.
            if (hive.fd >= 0)
                ::close(hive.fd);
            hive.fd = -1;
            hive.root = std::make_unique<RegNode>();
            hive.missing = true;
            hive.status = kSuccess;
            hive.problem.clear();
            hive.loaded = true;
            ++m_generation;
            return;
        }
        hive.status = kRegistryIoFailed;
        hive.problem = "cannot read " + hive.file;
        // Load again once the file can be looked at, even if it is the same
        // file: otherwise the "same file" check below would keep this error.
        hive.loaded = false;
        return;
    }
    if (hive.loaded && !hive.missing && st.st_dev == hive.dev && st.st_ino == hive.ino
        && st.st_size == hive.size && mtimeOf(st) == hive.mtimeNs)
        return;
    load(hive, &hive == &m_hives[0] ? Hive::LocalMachine : Hive::CurrentUser);
}

void RegistryStore::load(HiveState &hive, Hive which)
{
    ++m_generation;
    hive.loaded = true;
    hive.root = std::make_unique<RegNode>();
    if (hive.fd >= 0)
        ::close(hive.fd);
    hive.fd = ::open(hive.file.c_str(), O_RDONLY | O_CLOEXEC);
    if (hive.fd < 0) {
        hive.missing = errno == ENOENT;
        hive.status = hive.missing ? kSuccess : kRegistryIoFailed;
        hive.problem = hive.missing ? std::string() : "cannot open " + hive.file;
        return;
    }
    struct stat st;
    ::fstat(hive.fd, &st);
    hive.missing = false;
    hive.dev = st.st_dev;
    hive.ino = st.st_ino;
    hive.size = st.st_size;
    hive.mtimeNs = mtimeOf(st);

    std::vector<std::uint8_t> bytes;
    hive.status = readHiveFile(hive.fd, hive.file, &bytes, &hive.problem);
    if (hive.status == kSuccess)
        hive.status = loadHive(bytes, hive.file, which, hive.root.get(), &hive.problem);
    if (hive.status != kSuccess)
        return;
    hive.problem.clear();
}

Status RegistryStore::readHiveFile(int fd, const std::string &file, std::vector<std::uint8_t> *bytes,
                                   std::string *problem)
{
    bytes->clear();
    struct stat st;
    if (::fstat(fd, &st) == 0 && st.st_size > 0)
        bytes->reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t buf[65536];
    while (true) {
        const ssize_t n = ::pread(fd, buf, sizeof buf, static_cast<off_t>(bytes->size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            *problem = "cannot read " + file;
            return kRegistryIoFailed;
        }
        if (n == 0)
            break;
        bytes->insert(bytes->end(), buf, buf + n);
    }

    // The end marker proves the file was written whole.
    std::size_t end = bytes->size();
    while (end > 0 && ((*bytes)[end - 1] == '\n' || (*bytes)[end - 1] == '\r' || (*bytes)[end - 1] == ' '))
        --end;
    const std::string marker = endMarker();
    if (end < marker.size()
        || !std::equal(marker.begin(), marker.end(), bytes->begin() + static_cast<std::ptrdiff_t>(end - marker.size()))) {
        *problem = file + " is cut off (no \"" + marker + "\" line)";
        return kRegistryCorrupt;
    }
    return kSuccess;
}

namespace {

bool samePath(const std::vector<std::wstring> &path, const std::vector<std::wstring> &folded)
{
    if (path.size() != folded.size())
        return false;
    for (std::size_t i = 0; i < folded.size(); ++i) {
        if (fold(path[i]) != folded[i])
            return false;
    }
    return true;
}

// The lines of a UTF-8 hive file that matter for one key: the version line,
// then every section of that key, each with its value lines. Sections start at
// a line whose first character is "[", as in a parse: in a file that parses, a
// continued hex value never holds one. False when a key line does not parse,
// deletes or names the other hive, each of which makes the whole file fail
// to load.
bool sectionsOfKey(const std::vector<std::uint8_t> &bytes, Hive hive, const std::vector<std::wstring> &folded,
                   std::vector<std::uint8_t> *out)
{
    bool versionSeen = false;
    bool inKey = false;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = start;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        std::size_t first = start;
        while (first < end) {
            if (bytes[first] == ' ' || bytes[first] == '\t') {
                ++first;
            } else if (end - first >= 3 && bytes[first] == 0xEF && bytes[first + 1] == 0xBB && bytes[first + 2] == 0xBF) {
                first += 3; // a byte order mark, which a parse skips too
            } else {
                break;
            }
        }
        const auto begin = bytes.begin() + static_cast<std::ptrdiff_t>(start);
        const auto finish = bytes.begin() + static_cast<std::ptrdiff_t>(end);
        if (!versionSeen) {
            if (first < end) {
                versionSeen = true;
                out->insert(out->end(), begin, finish);
                out->push_back('\n');
            }
        } else if (first < end && bytes[first] == '[') {
            RegKeyRef key;
            bool deletion = false;
            std::string why;
            if (!RegImport::parseKeyLine(fromUtf8(std::string(begin + static_cast<std::ptrdiff_t>(first - start), finish)),
                                         &key, &deletion, &why)
                || deletion || key.hive != hive)
                return false;
            inKey = samePath(key.path, folded);
        }
        if (versionSeen && inKey) {
            out->insert(out->end(), begin, finish);
            out->push_back('\n');
        }
        // CR LF ends one line, as in a parse: a value continued on the next
        // line must not find an empty one there.
        start = end + (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n' ? 2 : 1);
    }
    return true;
}

} // namespace

std::unique_ptr<RegNode> RegistryStore::peekKey(Hive hive, const std::vector<std::wstring> &path) const
{
    const std::string &file = m_hives[hive == Hive::LocalMachine ? 0 : 1].file;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    std::vector<std::uint8_t> bytes;
    std::string problem;
    const Status read = readHiveFile(fd, file, &bytes, &problem);
    ::close(fd);
    if (read != kSuccess)
        return nullptr;

    std::vector<std::wstring> folded;
    folded.reserve(path.size());
    for (const std::wstring &component : path)
        folded.push_back(fold(component));
    RegImport parser;
    const auto ofKey = [&folded](const RegOperation &, const RegKeyRef &key) { return samePath(key.path, folded); };
    // A UTF-8 file (what this store writes) is cut down to the key's sections
    // first; a UTF-16 one is parsed whole.
    const bool utf16 = bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE;
    std::vector<std::uint8_t> sections;
    if (!utf16) {
        if (!sectionsOfKey(bytes, hive, folded, &sections))
            return nullptr;
        bytes.swap(sections);
    }
    if (parseHive(bytes, file, hive, ofKey, parser, &problem) != kSuccess)
        return nullptr;
    RegNode localMachine;
    RegNode currentUser;
    parser.moveInto(&localMachine, &currentUser);
    RegNode *node = findNode(hive == Hive::LocalMachine ? &localMachine : &currentUser, path);
    if (!node)
        return nullptr;
    return std::make_unique<RegNode>(std::move(*node));
}

bool RegistryStore::save(HiveState &hive, Hive which, std::string *error)
{
    std::wstring text = L"Windows Registry Editor Version 5.00\n";
    text += L"; Registry hive " + hiveRootName(which)
            + L" of this emulated Windows machine. Changes to it take effect at once; keep the last line.\n";
    RegExport::appendHive(text, hiveRootName(which), *hive.root);
    text += L"\n";
    const std::string body = RegExport::toUtf8File(text) + endMarker() + "\n";
    if (!fileops::writeFileAtomic(hive.file, body.data(), body.size(), error))
        return false;
    // Adopt the file we just wrote so the next access does not parse it again.
    if (hive.fd >= 0)
        ::close(hive.fd);
    hive.fd = ::open(hive.file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (hive.fd < 0 || ::fstat(hive.fd, &st) != 0) {
        hive.loaded = false;
        return true;
    }
    hive.missing = false;
    hive.dev = st.st_dev;
    hive.ino = st.st_ino;
    hive.size = st.st_size;
    hive.mtimeNs = mtimeOf(st);
    return true;
}

bool RegistryStore::folderEventsQueued() const
{
    // Looks without taking the events: they are read, and acted upon, only
    // under the exclusive lock.
    int queued = 0;
    return ::ioctl(m_watchFd, FIONREAD, &queued) != 0 || queued > 0;
}

Status RegistryStore::read(Hive hive, const ReadFn &fn)
{
    waitUntilLoaded();
    {
        // Readers of a hive that is known to be current share the lock, so
        // that threads reading different keys do not wait for each other.
        std::shared_lock<std::shared_mutex> shared(m_mutex);
        const HiveState &s = state(hive);
        if (m_watching && !s.mustCheck && s.loaded && s.status == kSuccess && !folderEventsQueued())
            return fn(s.root.get(), m_generation);
    }
    std::unique_lock<std::shared_mutex> exclusive(m_mutex);
    HiveState &s = state(hive);
    refreshIfChanged(s);
    if (s.status != kSuccess)
        return s.status;
    return fn(s.root.get(), m_generation);
}

Status RegistryStore::modify(const ModifyFn &fn)
{
    waitUntilLoaded();
    std::unique_lock<std::shared_mutex> exclusive(m_mutex);
    if (!fileops::makeDirs(m_dir))
        return kRegistryIoFailed;
    FileLock lock(m_dir + "/.lock");
    if (!lock.ok())
        return kRegistryIoFailed;
    for (auto &h : m_hives) {
        refresh(h);
        if (h.status != kSuccess)
            return h.status;
    }
    unsigned dirty = 0;
    const Status status = fn(m_hives[0].root.get(), m_hives[1].root.get(), &dirty);
    if (dirty == 0)
        return status;
    ++m_generation;
    for (int i = 0; i < 2; ++i) {
        if (!(dirty & (1u << i)))
            continue;
        std::string error;
        if (!save(m_hives[i], i == 0 ? Hive::LocalMachine : Hive::CurrentUser, &error)) {
            // Forget the changes: the next access reloads what is on disk.
            for (int j = 0; j < 2; ++j) {
                if (dirty & (1u << j))
                    m_hives[j].loaded = false;
            }
            return kRegistryIoFailed;
        }
    }
    return status;
}

std::string RegistryStore::problem(Hive hive)
{
    waitUntilLoaded();
    std::unique_lock<std::shared_mutex> exclusive(m_mutex);
    HiveState &s = state(hive);
    refresh(s);
    return s.problem;
}

} // namespace platform::emulated
