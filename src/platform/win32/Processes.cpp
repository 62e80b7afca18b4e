/*
 * Wraps the Win32 calls that list, open, wait for, end and launch processes, so that callers hold
 * a movable owner instead of a raw handle. Handles from OpenProcess and ShellExecuteExW both enter
 * through adoptProcess, which puts them in an Impl that closes them when destroyed. Queries on an
 * empty ProcessHandle return a failure value without calling Windows. The native handle leaves
 * this ownership only through takeNativeHandle.
 */
#include "platform/Processes.h"

#include "ComScope.h"
#include "NativeProcess.h"
#include "UniqueResource.h"

#include <windows.h>

#include <shellapi.h>
#include <tlhelp32.h>

#include "KernelHandles.h"

namespace platform {

static_assert(processAccess::Terminate == PROCESS_TERMINATE);
static_assert(processAccess::QueryLimitedInformation == PROCESS_QUERY_LIMITED_INFORMATION);
static_assert(processAccess::Synchronize == SYNCHRONIZE);
// These values go to Windows and come back from it without conversion, so a mismatch has to stop
// the build.
static_assert(kWaitObject0 == WAIT_OBJECT_0 && kWaitTimeout == WAIT_TIMEOUT
              && kWaitFailed == WAIT_FAILED && kStillActive == STILL_ACTIVE);
static_assert(kSeeMaskNoCloseProcess == SEE_MASK_NOCLOSEPROCESS
              && kSeeMaskNoAsync == SEE_MASK_NOASYNC && kSeeMaskFlagNoUi == SEE_MASK_FLAG_NO_UI
              && kSeeMaskDoEnvSubst == SEE_MASK_DOENVSUBST
              && kSwShowNormal == SW_SHOWNORMAL);
#ifdef _WIN64
static_assert(sizeof(SHELLEXECUTEINFOW) == 112 && sizeof(PROCESSENTRY32W) == 568);
#endif

using win32::KernelHandle;
using win32::SnapshotHandle;

// Returns nullopt when the snapshot cannot be taken; if reading its first entry fails, the result
// is an empty list instead.
std::optional<std::vector<ProcessEntry>> processSnapshot()
{
    const SnapshotHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot)
        return std::nullopt;

    std::vector<ProcessEntry> processes;
    PROCESSENTRY32W entry{};
    // Process32FirstW fails unless the structure states its own size first.
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snapshot.get(), &entry); more;
         more = Process32NextW(snapshot.get(), &entry)) {
        ProcessEntry process;
        process.processId = entry.th32ProcessID;
        process.exeFile = entry.szExeFile;
        processes.push_back(std::move(process));
    }
    return processes;
}

struct ProcessHandle::Impl
{
    KernelHandle process;
};

ProcessHandle::ProcessHandle() = default;
ProcessHandle::~ProcessHandle() = default;
ProcessHandle::ProcessHandle(ProcessHandle &&other) noexcept = default;
ProcessHandle &ProcessHandle::operator=(ProcessHandle &&other) noexcept = default;
ProcessHandle::ProcessHandle(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}

// A null handle gives an empty ProcessHandle with no Impl, so a failed OpenProcess shows up as
// isValid() being false.
static ProcessHandle adoptProcess(HANDLE handle)
{
    if (!handle)
        return ProcessHandle();
    auto impl = std::make_unique<ProcessHandle::Impl>();
    impl->process.reset(handle);
    return ProcessHandle(std::move(impl));
}

ProcessHandle ProcessHandle::open(std::uint32_t access, std::uint32_t processId)
{
    return adoptProcess(OpenProcess(access, FALSE, processId));
}

bool ProcessHandle::isValid() const
{
    return d && d->process.isValid();
}

void ProcessHandle::close()
{
    d.reset();
}

// Hands the handle to the caller, who must now close it. The Impl taken out is a temporary that
// lives until the end of the return expression, so release() empties it before its destructor
// could close the handle.
void *win32::takeNativeHandle(ProcessHandle &process)
{
    if (!process.isValid())
        return nullptr;
    return process.takeImpl()->process.release();
}

std::unique_ptr<ProcessHandle::Impl> ProcessHandle::takeImpl()
{
    return std::move(d);
}

std::uint32_t ProcessHandle::processId() const
{
    return isValid() ? GetProcessId(d->process.get()) : 0;
}

// On entry size is the buffer's capacity in characters; on success it becomes the path length
// without the terminator. A capacity of 260 and a 30-character path leave 30. On failure size
// keeps its old value.
Status ProcessHandle::queryImageName(wchar_t *buffer, std::uint32_t *size) const
{
    if (!isValid())
        return kInvalidHandle;
    if (!size)
        return kInvalidParameter;
    DWORD length = *size;
    if (!QueryFullProcessImageNameW(d->process.get(), 0, buffer, &length))
        return static_cast<Status>(GetLastError());
    *size = length;
    return kSuccess;
}

bool ProcessHandle::terminate(std::uint32_t exitCode) const
{
    return isValid() && TerminateProcess(d->process.get(), exitCode) != FALSE;
}

// Needs a handle opened with Synchronize access. Unlike ProcessTree::wait it handles no window
// messages while it blocks; a timeout of 0 only polls.
std::uint32_t ProcessHandle::wait(std::uint32_t timeoutMs) const
{
    if (!isValid())
        return kWaitFailed;
    return WaitForSingleObject(d->process.get(), timeoutMs);
}

// Success does not mean the process has ended: a running one yields true with kStillActive.
bool ProcessHandle::exitCode(std::uint32_t *code) const
{
    if (!isValid() || !code)
        return false;
    DWORD value = 0;
    if (!GetExitCodeProcess(d->process.get(), &value))
        return false;
    *code = value;
    return true;
}

bool shellExecute(const ShellExecuteRequest &request, ProcessHandle *process,
                  std::uint32_t *lastError)
{
    auto optional = [](const std::wstring &text) { return text.empty() ? nullptr : text.c_str(); };

    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = request.mask;
    info.hwnd = nullptr;
    info.lpVerb = optional(request.verb);
    info.lpFile = request.file.c_str();
    info.lpParameters = optional(request.parameters);
    info.lpDirectory = optional(request.directory);
    info.nShow = request.show;

    // Dropped before the launch, so a failed start leaves the caller with an empty handle, not the
    // previous process.
    if (process)
        process->close();
    // ShellExecuteEx may hand the work to COM objects (shell extensions,
    // associations), which its documentation says need an apartment-threaded
    // thread; uninstalls of a batch start from pool threads.
    const win32::ComScope com;
    if (!ShellExecuteExW(&info)) {
        const DWORD error = GetLastError();
        if (lastError)
            *lastError = error;
        return false;
    }
    if (lastError)
        *lastError = 0;

    // Take ownership even when the caller does not want the handle, so that a
    // SEE_MASK_NOCLOSEPROCESS request never leaks one.
    ProcessHandle started = adoptProcess(
        (request.mask & SEE_MASK_NOCLOSEPROCESS) != 0 ? info.hProcess : nullptr);
    // Can be empty although the launch succeeded: the mask did not ask for a handle, or no new
    // process was started, as when a running program opens the document.
    if (process)
        *process = std::move(started);
    return true;
}

void sleepFor(std::uint32_t milliseconds)
{
    Sleep(milliseconds);
}

} // namespace platform
