#include "TempMachine.h"

#include "platform/Paths.h"
#include "platform/emulated/FileOps.h"
#include "platform/emulated/MachineState.h"
#include "platform/emulated/PathMapping.h"
#include "platform/emulated/WideText.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>
#include <sys/stat.h>

using namespace platform;
namespace fileops = platform::emulated::fileops;

namespace {
std::string host(const std::wstring &windows)
{
    return emulated::toUtf8(hostPath(windows));
}

// Folders of every kind of name below Program Files, and the paths that must
// map onto them (or keep their own spelling).
void makeCaseFolders(const std::string &c)
{
    ASSERT_TRUE(fileops::makeDirs(c + "/Program Files/Vendor App"));
    ASSERT_TRUE(fileops::makeDirs(c + "/Program Files/\xC3\x9Cn\xC3\xAF" "code"));
    // U+017F, the long s, upper-cases to "S".
    ASSERT_TRUE(fileops::makeDirs(c + "/Program Files/\xC5\xBF" "etup"));
}

void expectCaseMapping(const TempMachine &machine)
{
    const std::string c = machine.root() + "/drive_c";
    struct Case
    {
        const char *name;
        std::wstring windows;
        std::string expected;
    };
    const Case cases[] = {
        {"backslashes", L"C:\\Windows\\Temp", c + "/Windows/Temp"},
        {"forward slashes, other case", L"c:/windows/TEMP/new.log", c + "/Windows/Temp/new.log"},
        {"drive root", L"C:\\", c},
        {"drive without separator", L"C:", c},
        {"trailing separator", L"C:\\Users\\DEMO\\", c + "/Users/demo"},
        {"doubled separators", L"C:\\\\Program Files\\\\vendor app", c + "/Program Files/Vendor App"},
        {"missing part keeps its spelling", L"C:\\PROGRAM FILES\\Missing\\Sub", c + "/Program Files/Missing/Sub"},
        {"shorter than an entry", L"C:\\Program Files\\vendor ap", c + "/Program Files/vendor ap"},
        {"longer than an entry", L"C:\\Program Files\\vendor apps", c + "/Program Files/vendor apps"},
        {"letters beyond ASCII in other case", L"C:\\Program Files\\\u00FCN\u00CFCODE", c + "/Program Files/\xC3\x9Cn\xC3\xAF" "code"},
        {"an entry beyond ASCII for an ASCII name", L"C:\\Program Files\\SETUP", c + "/Program Files/\xC5\xBF" "etup"},
        {"parent step inside the drive", L"C:\\Windows\\..\\Users\\demo", c + "/Users/demo"},
        {"long path prefix", L"\\\\?\\C:\\Windows", c + "/Windows"},
        {"host path inside the machine", emulated::fromUtf8(c + "/Users/demo/AppData"), c + "/Users/demo/AppData"},
        {"host path with backslashes", emulated::fromUtf8(c) + L"/Users\\demo", c + "/Users/demo"},
        {"host path to the registry", emulated::fromUtf8(machine.root() + "/registry"), machine.root() + "/registry"},
    };
    for (const auto &item : cases) {
        SCOPED_TRACE(item.name);
        EXPECT_EQ(host(item.windows), item.expected);
    }
}

} // namespace

TEST(PathMapping, DriveCPathsMapIntoTheMachineMatchingCase)
{
    TempMachine machine;
    ASSERT_TRUE(machine.isValid()) << machine.error();
    makeCaseFolders(machine.root() + "/drive_c");
    expectCaseMapping(machine);
}

// What is read of a folder left alone for a while is kept, and read again as
// soon as a name in it changes: the same answers from the kept names (twice),
// a renamed folder found under its new name only, and a folder made a moment
// ago found at once.
TEST(PathMapping, NamesOfASettledFolderAreKeptUntilItChanges)
{
    TempMachine machine;
    ASSERT_TRUE(machine.isValid()) << machine.error();
    const std::string c = machine.root() + "/drive_c";
    makeCaseFolders(c);
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    expectCaseMapping(machine);
    expectCaseMapping(machine);

    ASSERT_EQ(std::rename((c + "/Program Files/Vendor App").c_str(), (c + "/Program Files/Vendor Tool").c_str()), 0);
    EXPECT_EQ(host(L"C:\\Program Files\\VENDOR TOOL"), c + "/Program Files/Vendor Tool");
    EXPECT_EQ(host(L"C:\\Program Files\\vendor app"), c + "/Program Files/vendor app");
    ASSERT_TRUE(fileops::makeDirs(c + "/Program Files/Zed"));
    EXPECT_EQ(host(L"C:\\Program Files\\zed"), c + "/Program Files/Zed");
}

TEST(PathMapping, EverythingElseMapsWhereNothingCanExist)
{
    TempMachine machine;
    ASSERT_TRUE(machine.isValid()) << machine.error();
    const std::string nowhere = machine.root() + "/no-such-drive";
    const std::wstring cases[] = {
        L"D:\\Data",
        L"Z:\\etc\\passwd",
        L"relative\\file.txt",
        L"\\\\server\\share\\x",
        L"C:relative",
        L"C:\\..\\..\\etc",
        L"C:\\Windows\\..\\..\\..\\etc\\passwd",
        L"/etc/passwd",
        emulated::fromUtf8(machine.root() + "/drive_c/../../outside"),
        L"",
    };
    for (const auto &windows : cases) {
        SCOPED_TRACE(emulated::toUtf8(windows));
        const std::string mapped = host(windows);
        EXPECT_EQ(mapped.compare(0, nowhere.size(), nowhere), 0) << mapped;
        // The mapped place can never be created: a plain file is in the way.
        EXPECT_FALSE(fileops::makeDirs(mapped));
        EXPECT_FALSE(fileops::exists(mapped));
    }
}

TEST(PathMapping, WindowsPathsOfHostPaths)
{
    TempMachine machine;
    ASSERT_TRUE(machine.isValid()) << machine.error();
    const std::wstring c = emulated::fromUtf8(machine.root() + "/drive_c");
    EXPECT_EQ(windowsPath(c), L"C:\\");
    EXPECT_EQ(windowsPath(c + L"/Program Files/App/app.exe"), L"C:\\Program Files\\App\\app.exe");
    EXPECT_EQ(windowsPath(c + L"/Users/./demo/../demo"), L"C:\\Users\\demo");
    EXPECT_EQ(windowsPath(L"/usr/bin/env"), L"Z:\\usr\\bin\\env");
    // Inside the machine folder but not on drive C: a host path like any other.
    std::wstring rootBackslashed = emulated::fromUtf8(machine.root());
    for (auto &ch : rootBackslashed) {
        if (ch == L'/')
            ch = L'\\';
    }
    EXPECT_EQ(windowsPath(emulated::fromUtf8(machine.root()) + L"/registry"), L"Z:" + rootBackslashed + L"\\registry");
    // Round trip.
    EXPECT_EQ(hostPath(windowsPath(c + L"/Windows/Temp")), c + L"/Windows/Temp");
}

// Drive C: is the folder drive_c of this machine, not every name that starts
// the same: neither drive_c2 beside it nor a machine root's namesake sibling.
TEST(PathMapping, DriveCIsTheFolderNotItsPrefix)
{
    TempMachine machine;
    ASSERT_TRUE(machine.isValid()) << machine.error();
    const auto current = emulated::MachineState::current();
    ASSERT_TRUE(current);
    const std::string root = machine.root();
    for (const std::string &folder : {root + "/drive_c2/Windows", root + "2/drive_c/Windows"})
        ASSERT_TRUE(fileops::makeDirs(folder)) << folder;

    EXPECT_TRUE(emulated::isInsideDriveC(*current, root + "/drive_c/Windows"));
    EXPECT_FALSE(emulated::isInsideDriveC(*current, root + "/drive_c2/Windows"));
    EXPECT_FALSE(emulated::isInsideDriveC(*current, root + "2/drive_c/Windows"));
    EXPECT_FALSE(emulated::isInsideDriveC(*current, root + "/drive_c/../drive_c2/Windows"));

    EXPECT_EQ(windowsPath(emulated::fromUtf8(root + "/drive_c2/Windows")).substr(0, 2), L"Z:");
    EXPECT_EQ(windowsPath(emulated::fromUtf8(root + "2/drive_c/Windows")).substr(0, 2), L"Z:");
    EXPECT_EQ(host(emulated::fromUtf8(root + "/drive_c2/Windows")), root + "/drive_c2/Windows");
    EXPECT_EQ(host(emulated::fromUtf8(root + "2/drive_c/Windows")).rfind(root + "/" + emulated::kNoSuchDrive + "/", 0), 0u);
    fileops::removeTree(root + "2");

    // Windows reads a path up to its first NUL; what follows reaches no host path.
    const std::wstring withNul = std::wstring(L"C:\\Windows") + L'\0' + L"\\..\\..\\x";
    EXPECT_EQ(host(withNul), host(L"C:\\Windows"));
}
