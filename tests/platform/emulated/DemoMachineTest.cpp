#include "TempMachine.h"

#include "platform/Paths.h"
#include "platform/Processes.h"
#include "platform/Registry.h"
#include "platform/emulated/EmulatedMachine.h"
#include "platform/emulated/FileOps.h"
#include "platform/emulated/WideText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace platform;
namespace fileops = platform::emulated::fileops;

namespace {

std::wstring readString(const RegKey &key, const wchar_t *name)
{
    std::uint8_t data[512] = {};
    std::uint32_t size = sizeof data - 2;
    if (key.queryValue(name, nullptr, data, &size) != kSuccess)
        return L"<missing>";
    return emulated::fromUtf16Le(data, size).c_str();
}

// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment
{
public:
    ~ScopedEnvironment()
    {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->second.first)
                ::setenv(it->first.c_str(), it->second.second.c_str(), 1);
            else
                ::unsetenv(it->first.c_str());
        }
    }
    void set(const std::string &name, const char *value)
    {
        const char *old = std::getenv(name.c_str());
        m_saved.push_back({name, {old != nullptr, old ? old : ""}});
        if (value)
            ::setenv(name.c_str(), value, 1);
        else
            ::unsetenv(name.c_str());
    }

private:
    std::vector<std::pair<std::string, std::pair<bool, std::string>>> m_saved;
};

} // namespace

TEST(DemoMachine, BuildsTheWindows11MachineOfTheDescription)
{
    const std::string root = TempMachine::makeTempFolder("demo") + "/machine";
    std::wstring error;
    ASSERT_TRUE(emulated::buildDemoMachine(root, NIMBREL_TEST_DEMO_DESCRIPTION, &error)) << emulated::toUtf8(error);
    ASSERT_TRUE(emulated::attachMachine(root, &error)) << emulated::toUtf8(error);

    RegKey version;
    ASSERT_EQ(RegKey::open(Hive::LocalMachine, L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", RegAccess::Read, version),
              kSuccess);
    EXPECT_EQ(readString(version, L"ProductName"), L"Windows 10 Pro");
    EXPECT_EQ(readString(version, L"DisplayVersion"), L"23H2");
    EXPECT_EQ(readString(version, L"CurrentBuildNumber"), L"22631");
    std::uint8_t ubr[4] = {};
    std::uint32_t size = 4;
    ASSERT_EQ(version.queryValue(L"UBR", nullptr, ubr, &size), kSuccess);
    EXPECT_EQ(ubr[0] | (ubr[1] << 8), 2861);

    RegKey packages;
    ASSERT_EQ(RegKey::open(Hive::LocalMachine,
                           L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Component Based Servicing\\Packages",
                           RegAccess::Read, packages),
              kSuccess);
    std::uint32_t count = 0, withKb = 0;
    ASSERT_EQ(packages.queryInfo(&count, nullptr), kSuccess);
    for (std::uint32_t i = 0; i < count; ++i) {
        wchar_t name[512];
        std::uint32_t length = 512;
        ASSERT_EQ(packages.enumKey(i, name, &length), kSuccess);
        withKb += std::wstring(name, length).find(L"KB") != std::wstring::npos;
    }
    EXPECT_GE(count, 20u);
    EXPECT_GT(withKb, 0u);
    EXPECT_LT(withKb, count);

    // Large files hold no data.
    struct stat st;
    ASSERT_EQ(::stat((root + "/drive_c/pagefile.sys").c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 8LL * 1024 * 1024 * 1024);
    EXPECT_LT(st.st_blocks * 512, 1024 * 1024);
    EXPECT_TRUE(fileops::isDirectory(root + "/drive_c/Users/demo/Saved Games"));
    // The processor key comes from this computer.
    RegKey cpu;
    ASSERT_EQ(RegKey::open(Hive::LocalMachine, L"HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0", RegAccess::Read, cpu),
              kSuccess);
    EXPECT_NE(readString(cpu, L"ProcessorNameString"), L"<missing>");
    fileops::removeTree(fileops::parentOf(root));
}

namespace {

// The processes whose executable is exactly this host path.
std::vector<std::uint32_t> processesRunning(const std::string &program)
{
    std::vector<std::uint32_t> ids;
    const auto snapshot = processSnapshot();
    for (const ProcessEntry &entry : snapshot ? *snapshot : std::vector<ProcessEntry>()) {
        char target[4096];
        const std::string link = "/proc/" + std::to_string(entry.processId) + "/exe";
        const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
        if (n > 0 && std::string(target, static_cast<std::size_t>(n)) == program)
            ids.push_back(entry.processId);
    }
    return ids;
}

} // namespace

// The demo's background agent runs only once the program asks for its logon
// programs, once however often it asks, and is ended like any program of the machine.
TEST(DemoMachine, LogonProgramsStartOnceAndOnlyWhenAsked)
{
    const std::string root = TempMachine::makeTempFolder("logon") + "/machine";
    std::wstring error;
    ASSERT_TRUE(emulated::buildDemoMachine(root, NIMBREL_TEST_DEMO_DESCRIPTION, &error)) << emulated::toUtf8(error);
    ASSERT_TRUE(emulated::attachMachine(root, &error)) << emulated::toUtf8(error);
    const std::string agent = emulated::toUtf8(hostPath(L"C:\\Program Files\\Northwind\\Sync Agent\\NwSync.exe"));
    ASSERT_TRUE(fileops::exists(agent));
    EXPECT_TRUE(processesRunning(agent).empty()) << "building a machine starts nothing";

    startLogonPrograms();
    for (int i = 0; i < 100 && processesRunning(agent).empty(); ++i)
        sleepFor(50);
    startLogonPrograms();
    sleepFor(300);
    const std::vector<std::uint32_t> running = processesRunning(agent);
    ASSERT_EQ(running.size(), 1u);

    const ProcessHandle process =
        ProcessHandle::open(processAccess::Terminate | processAccess::Synchronize, running.front());
    ASSERT_TRUE(process.terminate(1));
    EXPECT_EQ(process.wait(5000), kWaitObject0);
    fileops::removeTree(fileops::parentOf(root));
}

TEST(DemoMachine, RegeneratedOnlyWhenTheDescriptionChanges)
{
    const std::string base = TempMachine::makeTempFolder("regen");
    const std::string description = base + "/description";
    ASSERT_TRUE(fileops::copyTree(NIMBREL_TEST_DEMO_DESCRIPTION, description));
    // Written a while ago: files changed in the last seconds are read at every start.
    const auto setTime = [](const std::string &path, std::time_t when) {
        const timespec times[2] = {{when, 0}, {when, 0}};
        return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
    };
    ASSERT_TRUE(fileops::exists(description + "/base.reg"));
    for (const auto &entry : std::filesystem::recursive_directory_iterator(description))
        ASSERT_TRUE(setTime(entry.path().string(), std::time(nullptr) - 1000)) << entry.path();
    ScopedEnvironment env;
    env.set("NIMBREL_MACHINE", nullptr);
    env.set("XDG_DATA_HOME", (base + "/data").c_str());
    env.set("NIMBREL_DEMO_DESCRIPTION", description.c_str());
    for (const auto &name : emulated::environmentNames()) {
        if (name != "NIMBREL_MACHINE")
            env.set(name, std::getenv(name.c_str()));
    }

    std::wstring error;
    ASSERT_TRUE(prepareProcessEnvironment(&error)) << emulated::toUtf8(error);
    const std::string root = base + "/data/Nimbrel/demo-machine";
    EXPECT_EQ(emulated::toUtf8(machineRoot()), root);
    const std::string marker = root + "/drive_c/Users/demo/Documents/made-while-running.txt";
    ASSERT_TRUE(fileops::writeFile(marker, "x", 1));
    // prepare pointed these into the machine; a new process would start without them
    const auto startAgain = [&] {
        ::setenv("XDG_DATA_HOME", (base + "/data").c_str(), 1);
        ::unsetenv("NIMBREL_MACHINE");
        return prepareProcessEnvironment(&error);
    };

    ASSERT_TRUE(startAgain()) << emulated::toUtf8(error);
    EXPECT_TRUE(fileops::exists(marker)) << "an unchanged description must not rebuild the machine";

    // The same texts with other times, as a fresh checkout leaves them: read
    // once to see that nothing changed, noted in the stamp, not rebuilt.
    std::string stampBefore;
    ASSERT_TRUE(fileops::readText(root + "/nimbrel-machine.txt", &stampBefore));
    ASSERT_TRUE(setTime(description + "/base.reg", std::time(nullptr) - 100));
    ASSERT_TRUE(startAgain()) << emulated::toUtf8(error);
    EXPECT_TRUE(fileops::exists(marker)) << "a description touched but not changed must not rebuild the machine";
    std::string stampAfter;
    ASSERT_TRUE(fileops::readText(root + "/nimbrel-machine.txt", &stampAfter));
    EXPECT_NE(stampAfter, stampBefore) << "the new times are noted";

    const std::string extra = "file \"C:\\Users\\demo\\Documents\\new in description.txt\" text \"hi\"\n";
    ASSERT_TRUE(fileops::writeFile(description + "/zz-test.files", extra.data(), extra.size()));
    ASSERT_TRUE(startAgain()) << emulated::toUtf8(error);
    EXPECT_FALSE(fileops::exists(marker));
    EXPECT_TRUE(fileops::exists(root + "/drive_c/Users/demo/Documents/new in description.txt"));
    fileops::removeTree(base);
}

TEST(DemoMachine, NeverTakesOverAFolderThatIsNotAMachine)
{
    const std::string folder = TempMachine::makeTempFolder("foreign");
    ASSERT_TRUE(fileops::writeFile(folder + "/precious.txt", "data", 4));
    std::wstring error;
    EXPECT_FALSE(emulated::buildDemoMachine(folder, NIMBREL_TEST_DEMO_DESCRIPTION, &error));
    EXPECT_FALSE(emulated::prepareMachine(folder, &error));
    EXPECT_NE(emulated::toUtf8(error).find("neither empty nor a Nimbrel machine"), std::string::npos);
    std::string content;
    ASSERT_TRUE(fileops::readText(folder + "/precious.txt", &content));
    EXPECT_EQ(content, "data");
    EXPECT_FALSE(fileops::exists(folder + "/drive_c"));
    fileops::removeTree(folder);
}

TEST(DemoMachine, DescriptionErrorsNameFileAndLine)
{
    const std::string base = TempMachine::makeTempFolder("baddesc");
    const std::string good = "dir \"C:\\Data\"\n";
    const std::string bad = good + "file \"C:\\Data\\x\" size lots\n";
    ASSERT_TRUE(fileops::makeDirs(base + "/description"));
    ASSERT_TRUE(fileops::writeFile(base + "/description/a.files", bad.data(), bad.size()));
    std::wstring error;
    EXPECT_FALSE(emulated::buildDemoMachine(base + "/machine", base + "/description", &error));
    EXPECT_NE(emulated::toUtf8(error).find("a.files line 2"), std::string::npos) << emulated::toUtf8(error);

    const std::string escape = "dir \"C:\\..\\..\\outside\"\n";
    ASSERT_TRUE(fileops::writeFile(base + "/description/a.files", escape.data(), escape.size()));
    EXPECT_FALSE(emulated::buildDemoMachine(base + "/machine", base + "/description", &error));
    EXPECT_FALSE(fileops::exists(base + "/outside"));
    fileops::removeTree(base);
}
