// The tree operations on both backends: what they count, what they remove, and
// that nothing outside the tree goes, not even while another thread keeps
// swapping a folder inside it for a link (on Windows also for a junction).

#include "ContractSupport.h"

#include "platform/FileTree.h"
#include "platform/Paths.h"
#include "platform/Processes.h"

#ifdef _WIN32
#include "WindowsHost.h"
#endif

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#ifndef _WIN32
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;
using namespace platform;

namespace {

enum class LinkKind { Symlink, Junction };

bool writeFile(const fs::path &path, const std::string &content)
{
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary);
    out << content;
    return bool(out);
}

// Files outside the tree under test, checked with their content afterwards.
class Canaries
{
public:
    bool plant(const fs::path &path)
    {
        const std::string content = "canary " + path.filename().string();
        m_files.emplace_back(path, content);
        return writeFile(path, content);
    }

    std::vector<std::string> damaged() const
    {
        std::vector<std::string> out;
        for (const auto &[path, content] : m_files) {
            std::ifstream in(path, std::ios::binary);
            const std::string found((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (!in.good() && !in.eof())
                out.push_back(path.string());
            else if (found != content)
                out.push_back(path.string());
        }
        return out;
    }

private:
    std::vector<std::pair<fs::path, std::string>> m_files;
};

bool makeLink(LinkKind kind, const fs::path &target, const fs::path &link, std::string *why)
{
#ifdef _WIN32
    unsigned long code = 0;
    const bool made = kind == LinkKind::Symlink ? contract::createFolderSymlink(link.wstring(), target.wstring(), &code)
                                                : contract::createJunction(link.wstring(), target.wstring(), &code);
    if (!made)
        *why = std::string(kind == LinkKind::Symlink ? "symbolic links" : "junctions") + ": error "
               + std::to_string(code);
    return made;
#else
    std::error_code error;
    if (kind == LinkKind::Junction)
        return false;
    fs::create_directory_symlink(target, link, error);
    if (error)
        *why = "symbolic links: " + error.message();
    return !error;
#endif
}

bool entryExists(const fs::path &path)
{
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

std::wstring text(const fs::path &path)
{
    return path.wstring();
}

// The read-only state the system keeps for a file or folder: the attribute on
// Windows, the absence of write permission elsewhere.
bool setReadOnly(const fs::path &path, bool readOnly)
{
#ifdef _WIN32
    return contract::setReadOnly(path.wstring(), readOnly);
#else
    std::error_code error;
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    readOnly ? fs::perm_options::remove : fs::perm_options::add, error);
    return !error;
#endif
}

bool isReadOnly(const fs::path &path)
{
#ifdef _WIN32
    return contract::isReadOnly(path.wstring());
#else
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && (status.st_mode & 0222) == 0;
#endif
}

// An entry inside a folder that no removal can take while this object lives:
// on Windows a file that a handle holds without delete sharing, as a program
// holds a file it uses; elsewhere a file marked immutable (for root, who is
// refused nothing else) or a folder its owner may not open.
class UndeletableEntry
{
public:
    UndeletableEntry() = default;
    UndeletableEntry(const UndeletableEntry &) = delete;
    UndeletableEntry &operator=(const UndeletableEntry &) = delete;
    ~UndeletableEntry() { release(); }

    bool create(const fs::path &folder, std::string *why)
    {
        m_path = folder / "in-use.dat";
#ifdef _WIN32
        if (!writeFile(m_path, "in use"))
            return false;
        m_held = contract::holdOpen(m_path.wstring(), contract::Hold::InUse);
        *why = "cannot hold a file open";
        return m_held != 0;
#else
        if (::geteuid() == 0) {
            if (!writeFile(m_path, "in use"))
                return false;
            const int fd = ::open(m_path.c_str(), O_RDONLY);
            int flags = 0;
            const bool sealed = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0
                && (flags |= FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
            if (fd >= 0)
                ::close(fd);
            m_immutable = sealed;
            *why = "this file system has no immutable files";
            return sealed;
        }
        if (!writeFile(m_path / "inside.txt", "in use"))
            return false;
        m_sealedFolder = ::chmod(m_path.c_str(), 0) == 0;
        *why = "cannot take a folder's permissions away";
        return m_sealedFolder;
#endif
    }

    void release()
    {
#ifdef _WIN32
        contract::release(m_held);
        m_held = 0;
#else
        if (m_immutable) {
            const int fd = ::open(m_path.c_str(), O_RDONLY);
            int flags = 0;
            if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~FS_IMMUTABLE_FL;
                ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
            }
            if (fd >= 0)
                ::close(fd);
            m_immutable = false;
        }
        if (m_sealedFolder)
            ::chmod(m_path.c_str(), 0755);
        m_sealedFolder = false;
#endif
    }

private:
    fs::path m_path;
#ifdef _WIN32
    std::uintptr_t m_held = 0;
#else
    bool m_immutable = false;
    bool m_sealedFolder = false;
#endif
};

class FileTreeContract : public testing::Test
{
protected:
    void SetUp() override
    {
        m_root = fs::path(hostPath(contract::kMachineFolder + L"\\" + contract::currentTestName()));
        removeTree(text(m_root));
        std::error_code error;
        fs::create_directories(m_root, error);
        ASSERT_FALSE(error) << error.message();
    }

    void TearDown() override
    {
        removeTree(text(m_root));
        std::error_code error;
        fs::remove_all(m_root, error);
    }

    fs::path m_root;
};

} // namespace

#ifdef _WIN32
// Not a check: the calls the Windows backend relies on, as this system answers
// them, for the record of what Wine lacks and where the code falls back.
TEST_F(FileTreeContract, ReportsWhichFileCallsThisSystemAnswers)
{
    std::printf("%s", contract::fileCallSupport(text(m_root / "probe")).c_str());
}
#endif

TEST_F(FileTreeContract, MeasureCountsFilesAndNeverGoesThroughLinks)
{
    ASSERT_TRUE(writeFile(m_root / "Outside" / "big.bin", std::string(5000, 'x')));
    ASSERT_TRUE(writeFile(m_root / "Tree" / "a.tmp", std::string(100, 'a')));
    ASSERT_TRUE(writeFile(m_root / "Tree" / ".hidden", std::string(20, 'h')));
    ASSERT_TRUE(writeFile(m_root / "Tree" / "sub" / "deeper" / "b.tmp", std::string(3000, 'b')));
    // Without links (Wine makes none) the rest is still checked.
    std::string why;
    const bool links = makeLink(LinkKind::Symlink, m_root / "Outside", m_root / "Tree" / "sub" / "to-outside", &why);

    const TreeCount tree = measureTree(text(m_root / "Tree"));
    EXPECT_EQ(tree.status, kSuccess);
    EXPECT_EQ(tree.bytes, 3120u);
    EXPECT_EQ(tree.entries, 3u);
    EXPECT_EQ(tree.failures, 0u);

    const TreeCount file = measureTree(text(m_root / "Tree" / "a.tmp"));
    EXPECT_EQ(file.bytes, 100u);
    if (links) {
        EXPECT_EQ(measureTree(text(m_root / "Tree" / "sub" / "to-outside")).bytes, 0u);
        EXPECT_EQ(measureTree(text(m_root / "Tree" / "sub" / "to-outside") + L"/").bytes, 0u);
    }
    const TreeCount missing = measureTree(text(m_root / "Nothing"));
    EXPECT_EQ(missing.bytes, 0u);
    EXPECT_TRUE(missing.status == kFileNotFound || missing.status == kPathNotFound) << missing.status;
    if (!links)
        GTEST_SKIP() << "checked without links: this system cannot create " << why;
}

// A capped measurement counts exactly the limit, the same files every time,
// and the whole tree when it is smaller.
TEST_F(FileTreeContract, MeasureUpToALimitCountsThatManyFiles)
{
    const fs::path tree = m_root / "Tree";
    for (int i = 0; i < 60; ++i)
        ASSERT_TRUE(writeFile(tree / ("d" + std::to_string(i % 4)) / ("sub" + std::to_string(i % 3)) /
                                  ("f" + std::to_string(i) + ".bin"),
                              std::string(10, 'x')));
    ASSERT_TRUE(writeFile(tree / "top.bin", std::string(10, 't')));

    const TreeCount capped = measureTreeUpTo(text(tree), 25);
    EXPECT_EQ(capped.status, kSuccess);
    EXPECT_EQ(capped.entries, 25u);
    EXPECT_EQ(capped.bytes, 250u);
    const TreeCount again = measureTreeUpTo(text(tree), 25);
    EXPECT_EQ(again.entries, capped.entries);
    EXPECT_EQ(again.bytes, capped.bytes);

    const TreeCount whole = measureTreeUpTo(text(tree), 1000);
    EXPECT_EQ(whole.entries, 61u);
    EXPECT_EQ(whole.bytes, 610u);
    EXPECT_EQ(measureTreeUpTo(text(tree / "top.bin"), 5).bytes, 10u);
}

// The latest write among the files, wherever they sit in the tree: not a
// folder's own time, not what a link points to.
TEST_F(FileTreeContract, MeasureFindsTheNewestFileWrite)
{
    using namespace std::chrono;
    const auto daysAgo = [](int days) { return fs::file_time_type::clock::now() - hours(24 * days); };
    const auto millisecondsAgo = [](int days) {
        return duration_cast<milliseconds>((system_clock::now() - hours(24 * days)).time_since_epoch()).count();
    };
    const fs::path tree = m_root / "Tree";
    ASSERT_TRUE(writeFile(tree / "old.dat", "old"));
    ASSERT_TRUE(writeFile(tree / "sub" / "deeper" / "newest.dat", "new"));
    ASSERT_TRUE(writeFile(tree / "sub" / "middle.dat", "mid"));
    ASSERT_TRUE(writeFile(m_root / "Outside" / "today.dat", "today"));
    fs::last_write_time(tree / "old.dat", daysAgo(90));
    fs::last_write_time(tree / "sub" / "deeper" / "newest.dat", daysAgo(7));
    fs::last_write_time(tree / "sub" / "middle.dat", daysAgo(30));
    fs::create_directories(tree / "touched-folder");
    std::string why;
    const bool links = makeLink(LinkKind::Symlink, m_root / "Outside", tree / "sub" / "to-outside", &why);

    const TreeCount measured = measureTree(text(tree), 2, [](std::function<void()> task) {
        std::thread(std::move(task)).detach();
        return true;
    });
    EXPECT_NEAR(double(measured.newestWrite), double(millisecondsAgo(7)), 5000.0);
    EXPECT_NEAR(double(measureTree(text(tree / "old.dat")).newestWrite), double(millisecondsAgo(90)), 5000.0);
    EXPECT_EQ(measureTree(text(tree / "touched-folder")).newestWrite, 0);
    if (!links)
        GTEST_SKIP() << "checked without links: this system cannot create " << why;
}

// Links to a folder and to a file, deeper down too, and a dangling link: all
// go as themselves; what they point to stays.
TEST_F(FileTreeContract, EmptyAndRemoveTakeLinksAsThemselves)
{
    Canaries canaries;
    ASSERT_TRUE(canaries.plant(m_root / "Documents" / "keep.txt"));
    ASSERT_TRUE(canaries.plant(m_root / "Documents" / "nested" / "keep.txt"));
    ASSERT_TRUE(canaries.plant(m_root / "beside.txt"));
    const fs::path temp = m_root / "Temp";
    ASSERT_TRUE(writeFile(temp / "a.tmp", std::string(500, 'a')));
    ASSERT_TRUE(writeFile(temp / "sub" / "deeper" / "b.tmp", std::string(50, 'b')));
    std::string why;
    const bool links = makeLink(LinkKind::Symlink, m_root / "Documents", temp / "folder-link", &why);
    const fs::path linkedTemp = m_root / "LinkedTemp";
    if (links) {
        ASSERT_TRUE(makeLink(LinkKind::Symlink, m_root / "Documents", temp / "sub" / "deeper" / "folder-link", &why));
        ASSERT_TRUE(makeLink(LinkKind::Symlink, m_root / "Nowhere", temp / "dangling", &why));
        // A link as the folder to empty is refused and left alone.
        ASSERT_TRUE(makeLink(LinkKind::Symlink, m_root / "Documents", linkedTemp, &why));
        EXPECT_EQ(emptyFolder(text(linkedTemp)).status, kNotADirectory);
        EXPECT_EQ(emptyFolder(text(linkedTemp) + L"/").status, kNotADirectory);
        EXPECT_TRUE(canaries.damaged().empty());
    }
    EXPECT_EQ(emptyFolder(text(m_root / "beside.txt")).status, kNotADirectory);

    const TreeCount emptied = emptyFolder(text(temp));
    EXPECT_EQ(emptied.status, kSuccess);
    EXPECT_EQ(emptied.bytes, 550u);
    EXPECT_EQ(emptied.failures, 0u);
    EXPECT_EQ(emptied.entries, links ? 7u : 4u); // 2 files, 2 folders, 3 links
    EXPECT_TRUE(fs::is_directory(temp));
    EXPECT_TRUE(fs::is_empty(temp));
    EXPECT_TRUE(canaries.damaged().empty()) << canaries.damaged().front();

    // removeTree: a link, a dangling link and a folder as the path.
    if (links) {
        ASSERT_TRUE(makeLink(LinkKind::Symlink, m_root / "Nowhere", m_root / "MRT.log", &why));
        EXPECT_EQ(removeTree(text(m_root / "MRT.log")).entries, 1u);
        EXPECT_FALSE(entryExists(m_root / "MRT.log"));
        EXPECT_EQ(removeTree(text(linkedTemp)).entries, 1u);
        EXPECT_FALSE(entryExists(linkedTemp));
    }
    EXPECT_EQ(removeTree(text(temp)).entries, 1u);
    EXPECT_FALSE(entryExists(temp));
    EXPECT_TRUE(canaries.damaged().empty());
    if (!links)
        GTEST_SKIP() << "checked without links: this system cannot create " << why;
    EXPECT_TRUE(canaries.damaged().empty());
}

// A folder above the target swapped for a link: within the link-free tail the
// operation is refused; above it the path is trusted as given.
TEST_F(FileTreeContract, LinkAboveTheTargetRefusesWithinTheLinkFreeTail)
{
    Canaries canaries;
    ASSERT_TRUE(canaries.plant(m_root / "Work" / "Cache" / "keep.txt"));
    ASSERT_TRUE(writeFile(m_root / "User Data" / "Default" / "Cache" / "junk.tmp", "junk"));
    std::string why;
    if (!makeLink(LinkKind::Symlink, m_root / "Work", m_root / "User Data" / "Profile 9", &why))
        GTEST_SKIP() << "this system cannot create " << why;

    const std::wstring linked = text(m_root / "User Data" / "Profile 9" / "Cache");
    for (std::size_t tail : {2u, 3u}) {
        EXPECT_EQ(emptyFolder(linked, tail).status, kNotADirectory) << tail;
        EXPECT_EQ(removeTree(linked, tail).status, kNotADirectory) << tail;
        EXPECT_EQ(removeTree(linked + L"/keep.txt", tail + 1).status, kNotADirectory) << tail;
    }
    EXPECT_TRUE(canaries.damaged().empty());

    const TreeCount real = emptyFolder(text(m_root / "User Data" / "Default" / "Cache"), 3);
    EXPECT_EQ(real.status, kSuccess);
    EXPECT_EQ(real.bytes, 4u);
    EXPECT_TRUE(fs::is_empty(m_root / "User Data" / "Default" / "Cache"));
}

TEST_F(FileTreeContract, ReadOnlyEntriesAreRemoved)
{
    const fs::path tree = m_root / "Tree";
    ASSERT_TRUE(writeFile(tree / "locked" / "ro.txt", "read only"));
    ASSERT_TRUE(writeFile(tree / "plain.txt", "plain"));
    std::error_code error;
    fs::permissions(tree / "locked" / "ro.txt", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove, error);
    ASSERT_FALSE(error) << error.message();
    fs::permissions(tree / "locked", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove, error);

    const TreeCount removed = removeTree(text(tree));
    EXPECT_EQ(removed.failures, 0u);
    EXPECT_EQ(removed.bytes, 14u);
    EXPECT_FALSE(entryExists(tree));
}

// What stays is counted, each thing on its own: a file in use at the top of the
// folder, a file given alone, and a file in use inside a subfolder, which then
// keeps that subfolder and the folder given as well.
TEST_F(FileTreeContract, FilesInUseStayAndAreCounted)
{
    const fs::path tree = m_root / "Tree";
    ASSERT_TRUE(writeFile(tree / "a.txt", "a"));
    ASSERT_TRUE(writeFile(tree / "held.txt", "held"));
    ASSERT_TRUE(writeFile(tree / "z.txt", "zz"));
    {
        const contract::EntryInUse held(text(tree / "held.txt"), false);
        ASSERT_TRUE(held.isHeld());

        const TreeCount emptied = emptyFolder(text(tree));
        EXPECT_EQ(emptied.status, kSuccess);
        EXPECT_EQ(emptied.failures, 1u);
        EXPECT_EQ(emptied.entries, 2u);
        EXPECT_EQ(emptied.bytes, 3u);
        EXPECT_TRUE(entryExists(tree / "held.txt"));
        EXPECT_FALSE(entryExists(tree / "a.txt"));
        EXPECT_FALSE(entryExists(tree / "z.txt"));

        // A file is never emptied, in use or not: it is not a folder, and
        // being held must not turn that into another answer.
        const TreeCount notAFolder = emptyFolder(text(tree / "held.txt"));
        EXPECT_EQ(notAFolder.status, kNotADirectory);
        EXPECT_EQ(notAFolder.entries + notAFolder.failures, 0u);
        EXPECT_TRUE(entryExists(tree / "held.txt"));

        const TreeCount alone = removeTree(text(tree / "held.txt"));
        EXPECT_EQ(alone.status, kSuccess);
        EXPECT_EQ(alone.failures, 1u);
        EXPECT_EQ(alone.entries, 0u);
        EXPECT_EQ(alone.bytes, 0u);
        EXPECT_TRUE(entryExists(tree / "held.txt"));
    }

    const fs::path nested = m_root / "Nested";
    ASSERT_TRUE(writeFile(nested / "sub" / "held.txt", "held"));
    ASSERT_TRUE(writeFile(nested / "sub" / "b.txt", "bb"));
    ASSERT_TRUE(writeFile(nested / "c.txt", "ccc"));
    const contract::EntryInUse held(text(nested / "sub" / "held.txt"), false);
    ASSERT_TRUE(held.isHeld());
    const TreeCount removed = removeTree(text(nested));
    EXPECT_EQ(removed.status, kSuccess);
    EXPECT_EQ(removed.failures, 3u) << "the file, its folder and the folder given";
    EXPECT_EQ(removed.entries, 2u);
    EXPECT_EQ(removed.bytes, 5u);
    EXPECT_TRUE(entryExists(nested / "sub" / "held.txt"));
    EXPECT_FALSE(entryExists(nested / "sub" / "b.txt"));
    EXPECT_FALSE(entryExists(nested / "c.txt"));
}

// A folder that cannot be opened is counted wherever it stands: inside the
// tree, as the tree given, and while measuring.
TEST_F(FileTreeContract, FolderInUseIsCountedAndKept)
{
    const fs::path tree = m_root / "Tree";
    ASSERT_TRUE(writeFile(tree / "busy" / "inside.txt", "inside"));
    ASSERT_TRUE(writeFile(tree / "free.txt", "free"));
    const contract::EntryInUse busy(text(tree / "busy"), true);
    ASSERT_TRUE(busy.isHeld());

    const TreeCount measured = measureTree(text(tree));
    EXPECT_EQ(measured.failures, 1u);
    EXPECT_EQ(measured.bytes, 4u);

    const TreeCount measuredAlone = measureTree(text(tree / "busy"));
    EXPECT_EQ(measuredAlone.failures, 1u);
    EXPECT_EQ(measuredAlone.bytes, 0u);

    const TreeCount alone = removeTree(text(tree / "busy"));
    EXPECT_EQ(alone.status, kSuccess);
    EXPECT_EQ(alone.failures, 1u);
    EXPECT_EQ(alone.entries, 0u);

    const TreeCount emptied = emptyFolder(text(tree));
    EXPECT_EQ(emptied.status, kSuccess);
    EXPECT_EQ(emptied.failures, 1u);
    EXPECT_EQ(emptied.entries, 1u);
    EXPECT_TRUE(entryExists(tree / "busy" / "inside.txt"));
    EXPECT_FALSE(entryExists(tree / "free.txt"));
}

// Explorer marks a customised folder (one with a desktop.ini) read-only. When
// such a folder cannot go because something inside it is in use, it stays as
// it was, attribute included; what could go inside it went.
TEST_F(FileTreeContract, ReadOnlyFolderThatCannotBeRemovedKeepsItsAttribute)
{
    const fs::path tree = m_root / "Tree";
    const fs::path customised = tree / "Customised";
    ASSERT_TRUE(writeFile(customised / "plain.txt", "plain"));
    ASSERT_TRUE(writeFile(tree / "beside.txt", "beside"));
    UndeletableEntry inUse;
    std::string why;
    if (!inUse.create(customised, &why))
        GTEST_SKIP() << why;
    ASSERT_TRUE(setReadOnly(customised, true));
    if (!isReadOnly(customised))
        GTEST_SKIP() << "this system keeps no read-only state on folders";

    const TreeCount emptied = emptyFolder(text(customised));
    EXPECT_EQ(emptied.status, kSuccess);
    EXPECT_EQ(emptied.bytes, 5u);
    EXPECT_GE(emptied.failures, 1u);
    EXPECT_FALSE(entryExists(customised / "plain.txt"));
    EXPECT_TRUE(isReadOnly(customised)) << "emptying took the read-only state away";

    // Windows lets anyone write into a read-only folder; the emulated
    // machine's mode bits stop an ordinary user, so the state is lifted
    // for the write alone.
    ASSERT_TRUE(setReadOnly(customised, false));
    ASSERT_TRUE(writeFile(customised / "plain.txt", "plain"));
    ASSERT_TRUE(setReadOnly(customised, true));
    const TreeCount removed = removeTree(text(tree));
    EXPECT_EQ(removed.bytes, 11u);
    EXPECT_GE(removed.failures, 2u); // what is in use, and the folders holding it
    EXPECT_FALSE(entryExists(customised / "plain.txt"));
    EXPECT_FALSE(entryExists(tree / "beside.txt"));
    EXPECT_TRUE(entryExists(customised));
    EXPECT_TRUE(isReadOnly(customised)) << "a failed removal took the read-only state away";

    inUse.release();
    setReadOnly(customised, false);
}

// A console, an installer or a program whose current directory is a folder
// holds that folder open without delete sharing (Windows does that for every
// process's current directory). The folder is still measured and emptied; a
// folder that then cannot go itself counts as a failure, never as removed.
TEST_F(FileTreeContract, FolderThatIsAnotherProgramsCurrentDirectoryIsEmptied)
{
    const fs::path tree = m_root / "Tree";
    const fs::path busy = tree / "Busy";
    ASSERT_TRUE(writeFile(busy / "a.txt", "abc"));
    ASSERT_TRUE(writeFile(busy / "sub" / "b.txt", "de"));
    // The program runs from inside the machine, where it may be terminated.
    const fs::path program = m_root / "bin" / contract::childFileName();
    std::error_code error;
    fs::create_directories(program.parent_path(), error);
    fs::copy_file(fs::path(contract::childProgram()), program, error);
    ASSERT_FALSE(error) << error.message();
    ShellExecuteRequest request;
    request.mask = kSeeMaskNoCloseProcess | kSeeMaskNoAsync | kSeeMaskFlagNoUi;
    request.verb = L"open";
    request.file = windowsPath(text(program));
    request.parameters = L"60000 0";
    request.directory = windowsPath(text(busy));
    ProcessHandle child;
    std::uint32_t lastError = 0;
    ASSERT_TRUE(shellExecute(request, &child, &lastError)) << lastError;
#ifdef _WIN32
    // How Windows holds it, whether or not this system does it for the child.
    const std::uintptr_t held = contract::holdOpen(text(busy), contract::Hold::CurrentDirectory);
    EXPECT_NE(held, 0u);
#endif

    const TreeCount measured = measureTree(text(tree));
    EXPECT_EQ(measured.bytes, 5u);
    EXPECT_EQ(measured.entries, 2u);
    EXPECT_EQ(measured.failures, 0u);

    const TreeCount emptied = emptyFolder(text(busy));
    EXPECT_EQ(emptied.status, kSuccess);
    EXPECT_EQ(emptied.bytes, 5u);
    EXPECT_EQ(emptied.failures, 0u);
    EXPECT_TRUE(fs::is_directory(busy));
    EXPECT_TRUE(fs::is_empty(busy));

    ASSERT_TRUE(writeFile(busy / "c.txt", "fghi"));
    const TreeCount removed = removeTree(text(tree));
    EXPECT_EQ(removed.bytes, 4u);
    EXPECT_FALSE(entryExists(busy / "c.txt"));
    if (entryExists(busy))
        EXPECT_GE(removed.failures, 2u) << "a folder that stayed was counted as removed";
    else
        EXPECT_EQ(removed.failures, 0u);

#ifdef _WIN32
    contract::release(held);
#endif
    EXPECT_TRUE(child.terminate(1));
    EXPECT_EQ(child.wait(15000), kWaitObject0);
}

// A starting path whose folder cannot be opened is not a path that is gone:
// the operation reports why, and whatever is there stays.
TEST_F(FileTreeContract, StartingPathThatCannotBeOpenedIsAFailure)
{
    struct Case
    {
        const char *name;
        fs::path folder;
        bool applies;
    };
    const fs::path held = m_root / "Held";
    std::vector<Case> cases;
#ifdef _WIN32
    // Held by another program that shares it with nobody.
    ASSERT_TRUE(writeFile(held / "Cache" / "junk.tmp", "junk"));
    const std::uintptr_t exclusive = contract::holdOpen(text(held / "Cache"), contract::Hold::Exclusive);
    cases.push_back({"held without sharing", held / "Cache", exclusive != 0});
#else
    // Denied to its owner (root is denied nothing).
    ASSERT_TRUE(writeFile(held / "Cache" / "junk.tmp", "junk"));
    cases.push_back({"denied", held / "Cache", ::geteuid() != 0 && ::chmod((held / "Cache").c_str(), 0) == 0});
#endif
#ifdef _WIN32
    // Wine reports a name longer than its file system allows as not found.
    const bool nameTooLongIsSeen = !contract::runningUnderWine();
#else
    const bool nameTooLongIsSeen = true;
#endif
    cases.push_back({"name too long", m_root / std::string(300, 'n'), nameTooLongIsSeen});

    for (const Case &test : cases) {
        if (!test.applies)
            continue;
        const std::wstring file = text(test.folder / "junk.tmp");
        for (const TreeCount &count : {removeTree(file), emptyFolder(text(test.folder / "sub")), measureTree(file)}) {
            EXPECT_NE(count.status, kSuccess) << test.name;
            EXPECT_NE(count.status, kFileNotFound) << test.name;
            EXPECT_NE(count.status, kPathNotFound) << test.name;
            EXPECT_EQ(count.entries, 0u) << test.name;
        }
    }
#ifdef _WIN32
    contract::release(exclusive);
#else
    ::chmod((held / "Cache").c_str(), 0755);
#endif
    EXPECT_TRUE(entryExists(held / "Cache" / "junk.tmp"));
}

// Depth costs heap, not stack, and more folders than the process may hold
// open at once: the walk gives handles back on the way down and finds its
// folders again on the way up.
TEST_F(FileTreeContract, DeepTreeIsMeasuredAndRemoved)
{
#ifdef _WIN32
    // Created by path, which Windows limits to 32,767 characters.
    constexpr int kDepth = 300; // Wine resolves every path component anew
    const fs::path tree = m_root / "Deep";
    std::wstring path = L"\\\\?\\" + text(tree);
    for (int level = -1; level < kDepth; ++level) {
        if (level >= 0)
            path += L"\\d";
        std::error_code error;
        fs::create_directory(path, error);
        ASSERT_FALSE(error) << level << ": " << error.message();
    }
    ASSERT_TRUE(writeFile(fs::path(path + L"\\bottom.txt"), "bottom"));
#else
    constexpr int kDepth = 20000;
    const fs::path tree = m_root / "Deep";
    ASSERT_EQ(::mkdir(tree.c_str(), 0755), 0);
    int fd = ::open(tree.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    for (int level = 0; level < kDepth; ++level) {
        ASSERT_EQ(::mkdirat(fd, "d", 0755), 0) << level;
        const int next = ::openat(fd, "d", O_RDONLY | O_DIRECTORY);
        ::close(fd);
        fd = next;
        ASSERT_GE(fd, 0) << level;
    }
    const int file = ::openat(fd, "bottom.txt", O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(file, 0);
    ASSERT_EQ(::write(file, "bottom", 6), 6);
    ::close(file);
    ::close(fd);
#endif
    const TreeCount measured = measureTree(text(tree));
    EXPECT_EQ(measured.bytes, 6u);
    EXPECT_EQ(measured.failures, 0u);

    const TreeCount emptied = emptyFolder(text(tree));
    EXPECT_EQ(emptied.failures, 0u);
    EXPECT_EQ(emptied.entries, std::uint64_t(kDepth) + 1);
    EXPECT_TRUE(fs::is_empty(tree));
}

class FileTreeRace : public FileTreeContract, public testing::WithParamInterface<LinkKind>
{
};

// The attack on an elevated cleaner: while a folder inside the tree is being
// measured and emptied, another thread keeps renaming it away and putting a
// link to the user's documents in its place. Whatever the timing, nothing
// behind the link may go.
TEST_P(FileTreeRace, FolderSwappedForALinkLeadsNowhere)
{
    const LinkKind kind = GetParam();
    const fs::path documents = m_root / "Documents";
    const fs::path temp = m_root / "Temp";
    const fs::path victim = temp / "victim";
    const fs::path aside = temp / "victim.aside";
    Canaries canaries;
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(canaries.plant(documents / ("doc" + std::to_string(i) + ".txt")));
    ASSERT_TRUE(canaries.plant(documents / "Work" / "Cache" / "keep.txt"));

    std::string why;
    if (!makeLink(kind, documents, m_root / "probe", &why))
        GTEST_SKIP() << "this system cannot create " << why;
    ASSERT_TRUE(removeTree(text(m_root / "probe")).failures == 0);
    ASSERT_TRUE(canaries.damaged().empty());

    std::atomic<bool> stop{false};
    std::atomic<int> swaps{0};
    std::thread swapper([&] {
        while (!stop.load()) {
            std::error_code error;
            fs::rename(victim, aside, error);
            if (!error && makeLink(kind, documents, victim, &why)) {
                ++swaps;
                std::this_thread::yield();
                // The link goes as a link (never through it), the folder comes back.
                fs::remove(victim, error);
                fs::rename(aside, victim, error);
            }
            std::this_thread::yield();
        }
    });

    for (int round = 0; round < 20; ++round) {
        for (int i = 0; i < 300; ++i)
            writeFile(victim / ("f" + std::to_string(i) + ".tmp"), "junk");
        writeFile(victim / "sub" / "x.tmp", "junk");
        std::vector<std::thread> helpers;
        (void)measureTree(text(temp), 2, [&helpers](std::function<void()> task) {
            helpers.emplace_back(std::move(task));
            return true;
        });
        for (std::thread &helper : helpers)
            helper.join();
        (void)emptyFolder(text(temp));
        if (!canaries.damaged().empty())
            break;
    }
    stop = true;
    swapper.join();

    const std::vector<std::string> damaged = canaries.damaged();
    EXPECT_TRUE(damaged.empty()) << damaged.size() << " canaries damaged, first " << damaged.front();
    EXPECT_TRUE(fs::is_directory(documents));
    EXPECT_GT(swaps.load(), 0);
}

INSTANTIATE_TEST_SUITE_P(Links, FileTreeRace,
#ifdef _WIN32
                         testing::Values(LinkKind::Symlink, LinkKind::Junction),
#else
                         testing::Values(LinkKind::Symlink),
#endif
                         [](const testing::TestParamInfo<LinkKind> &info) {
                             return info.param == LinkKind::Symlink ? "SymbolicLink" : "Junction";
                         });

#ifndef _WIN32
namespace {

// Files made through a folder's descriptor: fast enough for trees of
// thousands of entries.
bool makeFilesAt(int folder, const std::string &prefix, int first, int count)
{
    for (int i = first; i < first + count; ++i) {
        const int fd = ::openat(folder, (prefix + std::to_string(i)).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, "x", 1) != 1) {
            if (fd >= 0)
                ::close(fd);
            return false;
        }
        ::close(fd);
    }
    return true;
}

// Makes a subfolder whose name some other entry follows in the folder's
// listing, so that a walk has entries left there after coming back up from it.
std::string subfolderListedBeforeOthers(int folder)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = "down" + std::to_string(attempt);
        if (::mkdirat(folder, name.c_str(), 0755) != 0)
            return {};
        DIR *dir = ::fdopendir(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
        if (!dir)
            return {};
        ::rewinddir(dir);
        std::string last;
        while (const dirent *entry = ::readdir(dir)) {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                last = entry->d_name;
        }
        ::closedir(dir);
        if (last != name)
            return name;
        ::unlinkat(folder, name.c_str(), AT_REMOVEDIR);
    }
    return {};
}

// Wakes a thread on the first entry removed from a folder.
class FirstRemovalWatch
{
public:
    explicit FirstRemovalWatch(const fs::path &folder)
        : m_fd(::inotify_init1(IN_CLOEXEC))
    {
        if (m_fd >= 0 && ::inotify_add_watch(m_fd, folder.c_str(), IN_DELETE) < 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~FirstRemovalWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool isValid() const { return m_fd >= 0; }
    bool wait() const
    {
        pollfd ready{m_fd, POLLIN, 0};
        return ::poll(&ready, 1, 20000) == 1;
    }

private:
    int m_fd = -1;
};

// The descriptor numbers the next count opens will get.
std::vector<int> nextDescriptors(int count)
{
    std::vector<int> fds;
    for (int i = 0; i < count; ++i)
        fds.push_back(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    for (int fd : fds)
        ::close(fd);
    return fds;
}

} // namespace

// Listing a folder takes one descriptor more than opening it, so a limit just
// above what the walk holds lets a folder open and then fail to list: the
// folder given, or one inside it. Either is counted, and what it holds stays.
TEST_F(FileTreeContract, FolderThatCannotBeListedIsCounted)
{
    const fs::path tree = m_root / "Tree";
    ASSERT_TRUE(writeFile(tree / "sub" / "inside.txt", "inside"));
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    auto runLimited = [&](int opensAllowed, auto operation) {
        // The path's parent, the folder, then one more each step down.
        const std::vector<int> next = nextDescriptors(opensAllowed + 1);
        rlimit limited = saved;
        limited.rlim_cur = rlim_t(next.back());
        EXPECT_EQ(::setrlimit(RLIMIT_NOFILE, &limited), 0);
        const TreeCount count = operation();
        EXPECT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
        return count;
    };

    const TreeCount rootUnlisted = runLimited(2, [&] { return emptyFolder(text(tree)); });
    EXPECT_EQ(rootUnlisted.failures, 1u);
    EXPECT_EQ(rootUnlisted.entries, 0u);

    const TreeCount subUnlisted = runLimited(3, [&] { return emptyFolder(text(tree)); });
    EXPECT_EQ(subUnlisted.failures, 1u);
    EXPECT_EQ(subUnlisted.entries, 0u);
    EXPECT_TRUE(entryExists(tree / "sub" / "inside.txt"));

    const TreeCount removed = removeTree(text(tree));
    EXPECT_EQ(removed.failures, 0u);
    EXPECT_FALSE(entryExists(tree));
}

// Deeper than the walk keeps folders open, so on the way back up it finds each
// folder again through its child's "..". When another program moves a folder
// high above away meanwhile, the walk must end there: going on from the moved
// folder's new parent (or from the current folder) would delete the entries
// of the folders above by name in the wrong place.
TEST_F(FileTreeContract, FolderMovedAwayAboveADeepWalkEndsIt)
{
    constexpr int kDepth = 100;
    constexpr int kMoved = 20;
    const fs::path tree = m_root / "Tree";
    const fs::path elsewhere = m_root / "Elsewhere";
    const fs::path current = m_root / "Current";
    // The same names in every folder of the tree.
    auto canaryName = [](int i) { return "walk-canary-" + std::to_string(i); };

    int attemptsInTime = 0;
    for (int attempt = 0; attempt < 3 && attemptsInTime == 0; ++attempt) {
        removeTree(text(tree));
        removeTree(text(elsewhere));
        Canaries canaries;
        for (int i = 0; i < 30; ++i) {
            ASSERT_TRUE(canaries.plant(elsewhere / canaryName(i)));
            ASSERT_TRUE(canaries.plant(current / canaryName(i)));
            ASSERT_TRUE(canaries.plant(m_root / canaryName(i)));
        }
        fs::create_directories(tree);
        fs::path moved = tree;
        fs::path bottom = tree;
        int fd = ::open(tree.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        for (int level = 0; level < kDepth; ++level) {
            ASSERT_TRUE(makeFilesAt(fd, "walk-canary-", 0, 30));
            const std::string down = subfolderListedBeforeOthers(fd);
            ASSERT_FALSE(down.empty());
            const int next = ::openat(fd, down.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::close(fd);
            fd = next;
            ASSERT_GE(fd, 0);
            bottom /= down;
            if (level < kMoved)
                moved /= down;
        }
        // Enough at the bottom that the walk is still far below when the
        // folder moves.
        ASSERT_TRUE(makeFilesAt(fd, "bottom", 0, 5000));
        ::close(fd);

        FirstRemovalWatch watch(bottom);
        ASSERT_TRUE(watch.isValid());
        bool movedInTime = false;
        std::thread mover([&] {
            if (watch.wait())
                movedInTime = ::rename(moved.c_str(), (elsewhere / "d").c_str()) == 0;
        });
        const int savedCurrent = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(savedCurrent, 0);
        ASSERT_EQ(::chdir(current.c_str()), 0);
        const TreeCount emptied = emptyFolder(text(tree));
        EXPECT_EQ(::fchdir(savedCurrent), 0);
        ::close(savedCurrent);
        mover.join();

        const std::vector<std::string> damaged = canaries.damaged();
        ASSERT_TRUE(damaged.empty()) << damaged.size() << " canaries damaged, first " << damaged.front();
        if (movedInTime) {
            ++attemptsInTime;
            EXPECT_GE(emptied.failures, 1u) << "the way back up was lost";
        }
    }
    if (attemptsInTime == 0)
        GTEST_SKIP() << "the folder never moved while the walk was below it";
}

// The walk removes only the folder it emptied: an empty folder of another
// program that took the name meanwhile stays, and the removal counts as failed.
TEST_F(FileTreeContract, FolderThatTookTheNameStays)
{
    const fs::path tree = m_root / "Tree";
    const fs::path sub = tree / "sub";
    int attemptsInTime = 0;
    for (int attempt = 0; attempt < 3 && attemptsInTime == 0; ++attempt) {
        removeTree(text(tree));
        removeTree(text(m_root / "moved"));
        fs::create_directories(sub / "big");
        const int big = ::open((sub / "big").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(big, 0);
        ASSERT_TRUE(makeFilesAt(big, "f", 0, 5000));
        ::close(big);

        FirstRemovalWatch watch(sub / "big");
        ASSERT_TRUE(watch.isValid());
        bool swappedInTime = false;
        std::thread swapper([&] {
            if (watch.wait())
                swappedInTime = ::rename(sub.c_str(), (m_root / "moved").c_str()) == 0
                                && ::mkdir(sub.c_str(), 0755) == 0;
        });
        const TreeCount emptied = emptyFolder(text(tree));
        swapper.join();
        if (!swappedInTime)
            continue;
        ++attemptsInTime;
        EXPECT_TRUE(fs::is_directory(sub)) << "the other program's folder was removed";
        EXPECT_EQ(emptied.failures, 1u);
    }
    if (attemptsInTime == 0)
        GTEST_SKIP() << "the folder was never swapped while the walk was inside it";
}
#endif
