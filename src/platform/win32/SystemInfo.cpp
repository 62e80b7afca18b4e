/*
 * Wraps Win32 queries for processor times, memory, disk space, processor count and uptime in plain
 * integer types. The functions with an out parameter return false when it is null or the call
 * fails, and write the caller's struct only after success.
 */
#include "platform/SystemInfo.h"

#include <windows.h>

namespace platform {

static std::uint64_t ticks(const FILETIME &time)
{
    // Widened before the shift, since shifting a 32-bit DWORD by 32 is undefined. High 1 and low 5
    // give 4294967301.
    return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

bool systemTimes(ProcessorTimes *times)
{
    FILETIME idle{};
    FILETIME kernel{};
    FILETIME user{};
    if (!times || !GetSystemTimes(&idle, &kernel, &user))
        return false;
    times->idle = ticks(idle);
    // Windows counts idle time within kernel time, so busy time is kernel + user - idle.
    times->kernel = ticks(kernel);
    times->user = ticks(user);
    return true;
}

bool memoryStatus(MemoryStatus *status)
{
    static_assert(sizeof(MEMORYSTATUSEX) == 64);
    MEMORYSTATUSEX memory{};
    // GlobalMemoryStatusEx fails unless dwLength is set first.
    memory.dwLength = sizeof(memory);
    if (!status || !GlobalMemoryStatusEx(&memory))
        return false;
    status->memoryLoad = memory.dwMemoryLoad;
    status->totalPhys = memory.ullTotalPhys;
    status->availPhys = memory.ullAvailPhys;
    return true;
}

bool diskFreeSpace(const std::wstring &path, DiskSpace *space)
{
    ULARGE_INTEGER freeToCaller{};
    ULARGE_INTEGER total{};
    ULARGE_INTEGER totalFree{};
    if (!space || !GetDiskFreeSpaceExW(path.c_str(), &freeToCaller, &total, &totalFree))
        return false;
    space->freeToCaller = freeToCaller.QuadPart;
    space->total = total.QuadPart;
    space->totalFree = totalFree.QuadPart;
    return true;
}

std::uint32_t logicalProcessorCount()
{
    // GetSystemInfo counts the calling thread's processor group only, at most
    // 64 processors; machines with more have several groups.
    const DWORD count = GetActiveProcessorCount(ALL_PROCESSOR_GROUPS);
    // Zero means failure; the single-group count then serves instead.
    if (count != 0)
        return count;
    SYSTEM_INFO info{};
    GetSystemInfo(&info);
    return info.dwNumberOfProcessors;
}

std::uint64_t millisecondsSinceStart()
{
    return GetTickCount64();
}

} // namespace platform
