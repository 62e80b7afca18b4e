#pragma once

#include <cstdint>
#include <string>

namespace platform {

// GetSystemTimes, each FILETIME as an unsigned 100-ns count. The kernel time
// includes the idle time, as on Windows.
struct ProcessorTimes
{
    std::uint64_t idle = 0;
    std::uint64_t kernel = 0;
    std::uint64_t user = 0;
};
bool systemTimes(ProcessorTimes *times);

// GlobalMemoryStatusEx, the fields callers read.
struct MemoryStatus
{
    std::uint32_t memoryLoad = 0; // percent
    std::uint64_t totalPhys = 0;
    std::uint64_t availPhys = 0;
};
bool memoryStatus(MemoryStatus *status);

// GetDiskFreeSpaceExW on a Win32 path such as L"C:\\".
struct DiskSpace
{
    std::uint64_t freeToCaller = 0;
    std::uint64_t total = 0;
    std::uint64_t totalFree = 0;
};
bool diskFreeSpace(const std::wstring &path, DiskSpace *space);

// GetSystemInfo's dwNumberOfProcessors.
std::uint32_t logicalProcessorCount();

// GetTickCount64.
std::uint64_t millisecondsSinceStart();

} // namespace platform
