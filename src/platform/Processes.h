#pragma once

#include "platform/Status.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// One entry of a process snapshot (CreateToolhelp32Snapshot / Process32NextW).
struct ProcessEntry
{
    std::uint32_t processId = 0;
    std::wstring exeFile; // file name only, as PROCESSENTRY32W::szExeFile
};

// All processes, or nothing when the snapshot could not be taken.
std::optional<std::vector<ProcessEntry>> processSnapshot();

// Access rights for ProcessHandle::open, numerically the Win32 ones.
namespace processAccess {
inline constexpr std::uint32_t Terminate = 0x0001;
inline constexpr std::uint32_t QueryLimitedInformation = 0x1000;
inline constexpr std::uint32_t Synchronize = 0x00100000;
} // namespace processAccess

// WaitForSingleObject results and the exit code of a running process.
inline constexpr std::uint32_t kWaitObject0 = 0;
inline constexpr std::uint32_t kWaitTimeout = 258;
inline constexpr std::uint32_t kWaitFailed = 0xFFFFFFFF;
inline constexpr std::uint32_t kStillActive = 259;

// An open process handle, closed when the object goes out of scope.
class ProcessHandle
{
public:
    ProcessHandle();
    ~ProcessHandle();
    ProcessHandle(ProcessHandle &&other) noexcept;
    ProcessHandle &operator=(ProcessHandle &&other) noexcept;
    ProcessHandle(const ProcessHandle &) = delete;
    ProcessHandle &operator=(const ProcessHandle &) = delete;

    // OpenProcess without handle inheritance. An invalid handle when refused.
    // Ask for what the next step needs only: QueryLimitedInformation to read
    // (protected processes refuse more) and Terminate in a handle of its own.
    static ProcessHandle open(std::uint32_t access, std::uint32_t processId);

    bool isValid() const;
    void close();

    // GetProcessId; 0 for an invalid handle.
    std::uint32_t processId() const;

    // QueryFullProcessImageNameW (Win32 path form). size: in, the buffer's size
    // in units; out, the path's length. kInsufficientBuffer when it does not fit.
    Status queryImageName(wchar_t *buffer, std::uint32_t *size) const;

    // TerminateProcess. On the emulated machine only processes whose image lies
    // inside the machine are ever terminated; others report failure.
    bool terminate(std::uint32_t exitCode) const;

    // WaitForSingleObject: kWaitObject0, kWaitTimeout or kWaitFailed.
    std::uint32_t wait(std::uint32_t timeoutMs) const;

    // GetExitCodeProcess: kStillActive while the process runs.
    bool exitCode(std::uint32_t *code) const;

    struct Impl;
    explicit ProcessHandle(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> d;
};

// SHELLEXECUTEINFOW fields that callers set; no owner window.
inline constexpr std::uint32_t kSeeMaskNoCloseProcess = 0x00000040;
inline constexpr std::uint32_t kSeeMaskNoAsync = 0x00000100;
// No error dialog when the program cannot be started (tests and tools that
// must never wait for a user).
inline constexpr std::uint32_t kSeeMaskFlagNoUi = 0x00000400;
inline constexpr int kSwShowNormal = 1;

struct ShellExecuteRequest
{
    std::uint32_t mask = 0;
    std::wstring verb;       // "open"; empty for the default verb
    std::wstring file;       // program path or a name found on PATH
    std::wstring parameters; // empty for none
    std::wstring directory;  // empty for none
    int show = kSwShowNormal;
};

// ShellExecuteExW. Returns true when the call succeeded; with
// kSeeMaskNoCloseProcess, process receives the started process (it may still be
// invalid, as on Windows when the program was handed to a running instance).
// lastError receives GetLastError() on failure (may be null).
bool shellExecute(const ShellExecuteRequest &request, ProcessHandle *process,
                  std::uint32_t *lastError);

// Sleep.
void sleepFor(std::uint32_t milliseconds);

} // namespace platform
