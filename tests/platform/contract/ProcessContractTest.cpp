#include "ContractSupport.h"
#ifdef _WIN32
#include "WindowsHost.h"
#endif

#include "platform/Paths.h"
#include "platform/Processes.h"
#include "platform/Status.h"
#include "platform/SystemInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>
#include <vector>

using namespace platform;

namespace {

constexpr std::uint32_t kWaitLimitMs = 15000;

// Copies the child program into a folder of the test's own on drive C: and
// starts it from there. On the emulated machine only programs inside the
// machine may be terminated, so the copy is what makes the termination tests
// possible; on Windows it is simply a known place.
class ChildProcessContract : public testing::Test
{
protected:
    void SetUp() override
    {
        const std::wstring source = contract::childProgram();
        ASSERT_FALSE(source.empty()) << "cannot tell where the child program is";
        m_folder = contract::kMachineFolder + L"\\" + contract::currentTestName();
        m_child = m_folder + L"\\" + contract::childFileName();

        const std::filesystem::path target(hostPath(m_child));
        std::error_code error;
        std::filesystem::create_directories(target.parent_path(), error);
        ASSERT_FALSE(error) << error.message();
        std::filesystem::copy_file(std::filesystem::path(source), target,
                                   std::filesystem::copy_options::overwrite_existing, error);
        ASSERT_FALSE(error) << error.message();
    }

    void TearDown() override
    {
        for (ProcessHandle &process : m_started) {
            if (process.isValid() && process.wait(0) == kWaitTimeout) {
                process.terminate(1);
                process.wait(kWaitLimitMs);
            }
        }
        m_started.clear();
        // Windows may keep the image locked for a moment after the exit.
        const std::filesystem::path folder(hostPath(m_folder));
        std::error_code error;
        for (int attempt = 0; attempt < 40; ++attempt) {
            std::filesystem::remove_all(folder, error);
            if (!error)
                break;
            sleepFor(50);
        }
        EXPECT_FALSE(error) << "cannot remove the test folder: " << error.message();
    }

    ShellExecuteRequest request(const std::wstring &parameters) const
    {
        ShellExecuteRequest request;
        request.mask = kSeeMaskNoCloseProcess | kSeeMaskNoAsync;
        request.verb = L"open";
        request.file = m_child;
        request.parameters = parameters;
        request.show = kSwShowNormal;
        return request;
    }

    // Starts the child and keeps its handle so that TearDown can stop it.
    ProcessHandle &start(const std::wstring &parameters, const std::wstring &file = {})
    {
        ShellExecuteRequest startRequest = request(parameters);
        if (!file.empty())
            startRequest.file = file;
        ProcessHandle process;
        std::uint32_t lastError = 12345;
        EXPECT_TRUE(shellExecute(startRequest, &process, &lastError))
            << "last error " << lastError;
        EXPECT_TRUE(process.isValid());
        m_started.push_back(std::move(process));
        return m_started.back();
    }

    // The processes of the snapshot that run the given image, opened for
    // reading only: protected processes refuse a handle that also asks for
    // termination, and then not even their image could be read. Other tests may
    // run copies of the child at the same time; the image path tells them apart.
    static std::vector<ProcessHandle> openByImage(const std::wstring &image)
    {
        std::vector<ProcessHandle> found;
        const std::optional<std::vector<ProcessEntry>> snapshot = processSnapshot();
        EXPECT_TRUE(snapshot.has_value());
        if (!snapshot)
            return found;
        for (const ProcessEntry &entry : *snapshot) {
            if (!contract::equalsIgnoringCase(entry.exeFile, contract::childFileName()))
                continue;
            ProcessHandle process =
                ProcessHandle::open(processAccess::QueryLimitedInformation, entry.processId);
            if (!process.isValid())
                continue;
            std::vector<wchar_t> buffer(260, 0);
            std::uint32_t size = 260;
            if (process.queryImageName(buffer.data(), &size) == kSuccess
                && contract::equalsIgnoringCase(std::wstring(buffer.data(), size), image)) {
                found.push_back(std::move(process));
            }
        }
        return found;
    }

    // The build tree's own copy of the child, as Windows paths name it.
    static std::wstring childOutsideTheMachine()
    {
        return windowsPath(contract::childProgram());
    }

    std::wstring m_folder;
    std::wstring m_child;
    std::vector<ProcessHandle> m_started;
};

} // namespace

TEST_F(ChildProcessContract, StartAndWaitReturnsTheChildsExitCode)
{
    for (const std::uint32_t code : {0u, 7u, 200u}) {
        ProcessHandle &child = start(L"0 " + std::to_wstring(code));
        ASSERT_TRUE(child.isValid());
        EXPECT_EQ(child.wait(kWaitLimitMs), kWaitObject0) << "exit code " << code;
        std::uint32_t exitCode = 1;
        ASSERT_TRUE(child.exitCode(&exitCode));
        EXPECT_EQ(exitCode, code);
    }
}

TEST_F(ChildProcessContract, TimeOutLeavesTheChildStillActive)
{
    ProcessHandle &child = start(L"30000 0");
    ASSERT_TRUE(child.isValid());
    const std::uint64_t before = millisecondsSinceStart();
    EXPECT_EQ(child.wait(300), kWaitTimeout);
    EXPECT_GE(millisecondsSinceStart() - before, 250u);
    std::uint32_t exitCode = 1;
    ASSERT_TRUE(child.exitCode(&exitCode));
    EXPECT_EQ(exitCode, kStillActive);
}

TEST_F(ChildProcessContract, ChildIsInTheSnapshotWithItsImagePathAndCanBeTerminated)
{
    ProcessHandle &child = start(L"30000 0");
    ASSERT_TRUE(child.isValid());

    std::vector<ProcessHandle> found = openByImage(m_child);
    ASSERT_EQ(found.size(), 1u) << "no process with the image " << testing::PrintToString(m_child);

    std::vector<wchar_t> tooSmall(5, L'#');
    std::uint32_t tooSmallSize = 5;
    EXPECT_EQ(found[0].queryImageName(tooSmall.data(), &tooSmallSize), kInsufficientBuffer);

    // Termination is asked for on its own, after the image said which process it is.
    EXPECT_FALSE(found[0].terminate(42)) << "a handle opened for reading terminated";
    const ProcessHandle terminator = ProcessHandle::open(processAccess::Terminate, found[0].processId());
    ASSERT_TRUE(terminator.isValid());
    EXPECT_TRUE(terminator.terminate(42));
    EXPECT_EQ(child.wait(kWaitLimitMs), kWaitObject0);
    std::uint32_t exitCode = 0;
    ASSERT_TRUE(child.exitCode(&exitCode));
    EXPECT_EQ(exitCode, 42u);
}

// One test, not two: parallel test processes would see each other's copies of
// the build tree's child, which only the image path could tell apart.
TEST_F(ChildProcessContract, ProgramOutsideDriveCKeepsItsHostPathAndIsNeverTerminatedWhenEmulated)
{
    const std::wstring outside = childOutsideTheMachine();
#ifdef _WIN32
    if (contract::runningUnderWine()) {
        EXPECT_EQ(outside.compare(0, 3, L"Z:\\"), 0) << testing::PrintToString(outside);
    }
#else
    EXPECT_EQ(outside.compare(0, 3, L"Z:\\"), 0) << testing::PrintToString(outside);
#endif
    ProcessHandle &child = start(L"1500 0", outside);
    ASSERT_TRUE(child.isValid());
    std::vector<ProcessHandle> found = openByImage(outside);
    ASSERT_EQ(found.size(), 1u) << testing::PrintToString(outside);

#ifndef _WIN32
    // The emulated machine guards the developer's own processes: whatever
    // lies outside the machine is never terminated, through any handle.
    EXPECT_FALSE(found[0].terminate(0));
    EXPECT_FALSE(child.terminate(0));
    EXPECT_EQ(child.wait(200), kWaitTimeout);
    EXPECT_EQ(child.wait(kWaitLimitMs), kWaitObject0);
    std::uint32_t exitCode = 1;
    ASSERT_TRUE(child.exitCode(&exitCode));
    EXPECT_EQ(exitCode, 0u);
#endif
}

TEST_F(ChildProcessContract, StartFailureReportsTheLastError)
{
    // Without the no-UI flag Windows (and Wine) would show an error dialog and
    // wait for someone to close it.
    ShellExecuteRequest missing = request(L"");
    missing.mask |= kSeeMaskFlagNoUi;
    missing.file = m_folder + L"\\missing.exe";
    ProcessHandle process;
    std::uint32_t lastError = 0;
    EXPECT_FALSE(shellExecute(missing, &process, &lastError));
    EXPECT_FALSE(process.isValid());
    EXPECT_EQ(lastError, static_cast<std::uint32_t>(kFileNotFound));
}

TEST(ProcessContract, SnapshotListsThisProcess)
{
    const std::optional<std::vector<ProcessEntry>> snapshot = processSnapshot();
    ASSERT_TRUE(snapshot.has_value());
    EXPECT_GT(snapshot->size(), 1u);
#ifdef _WIN32
    const std::wstring self = L"platform_contract.exe";
#else
    const std::wstring self = L"platform_contract";
#endif
    bool found = false;
    for (const ProcessEntry &entry : *snapshot)
        found = found || contract::equalsIgnoringCase(entry.exeFile, self);
    EXPECT_TRUE(found);
}

TEST(ProcessContract, HandleOfAMissingProcessIsInvalidAndRefusesEverything)
{
    // Process ids are multiples of 4 on Windows and far below this on Linux.
    const ProcessHandle process =
        ProcessHandle::open(processAccess::QueryLimitedInformation, 0x7FFFFFF0u);
    EXPECT_FALSE(process.isValid());
    std::vector<wchar_t> image(260, 0);
    std::uint32_t size = 260;
    EXPECT_NE(process.queryImageName(image.data(), &size), kSuccess);
    EXPECT_FALSE(process.terminate(0));
    EXPECT_EQ(process.wait(0), kWaitFailed);
    std::uint32_t code = 0;
    EXPECT_FALSE(process.exitCode(&code));
}
