/*
 * Reads processor times, memory, disk space, processor count and uptime from Linux and converts
 * them to Windows units. Nothing is kept between calls, so processor load has to be worked out
 * from two systemTimes() readings. The functions that fill a struct return false on a null pointer
 * or an unreadable source, and write to it just after every check has passed. Disk space depends
 * on the current machine; the other figures are the host's.
 */
#include "platform/SystemInfo.h"

#include "platform/Paths.h"
#include "platform/emulated/FileOps.h"
#include "platform/emulated/MachineState.h"
#include "platform/emulated/WideText.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <sys/statvfs.h>
#include <unistd.h>

namespace platform {

bool systemTimes(ProcessorTimes *times)
{
    if (!times)
        return false;
    std::ifstream in("/proc/stat");
    std::string label;
    unsigned long long user = 0, nice = 0, system = 0, idle = 0, iowait = 0, irq = 0, softirq = 0;
    // The first line, labelled cpu, holds the sums over all processors since boot.
    if (!(in >> label >> user >> nice >> system >> idle >> iowait >> irq >> softirq) || label != "cpu")
        return false;
    const long hz = ::sysconf(_SC_CLK_TCK);
    if (hz <= 0)
        return false;
    // Clock ticks to FILETIME units (100 ns). Windows counts idle inside kernel time.
    const auto toFiletime = [hz](unsigned long long ticks) {
        // At 100 ticks a second, 250 ticks become 25000000 units, or 2.5 s. Multiplying first
        // keeps the fractions of a second.
        return static_cast<std::uint64_t>(ticks) * 10000000ULL / static_cast<std::uint64_t>(hz);
    };
    times->idle = toFiletime(idle + iowait);
    // Busy time is therefore kernel + user - idle; iowait is in both idle and kernel and cancels
    // out.
    times->kernel = toFiletime(system + irq + softirq + idle + iowait);
    times->user = toFiletime(user + nice);
    return true;
}

bool memoryStatus(MemoryStatus *status)
{
    if (!status)
        return false;
    std::ifstream in("/proc/meminfo");
    std::string line;
    std::uint64_t totalKb = 0, availKb = 0;
    bool haveTotal = false, haveAvail = false;
    while (std::getline(in, line)) {
        unsigned long long value = 0;
        if (std::sscanf(line.c_str(), "MemTotal: %llu kB", &value) == 1) {
            totalKb = value;
            haveTotal = true;
        } else if (std::sscanf(line.c_str(), "MemAvailable: %llu kB", &value) == 1) {
            availKb = value;
            haveAvail = true;
        }
    }
    // A total of 0 would also be the divisor below.
    if (!haveTotal || !haveAvail || totalKb == 0)
        return false;
    status->totalPhys = totalKb * 1024;
    status->availPhys = availKb * 1024;
    // Available memory is capped at the total so the unsigned subtraction cannot wrap. With
    // 8000000 kB in total and 6000000 available the load is 25.
    status->memoryLoad = static_cast<std::uint32_t>((totalKb - (availKb > totalKb ? totalKb : availKb)) * 100 / totalKb);
    return true;
}

bool diskFreeSpace(const std::wstring &path, DiskSpace *space)
{
    if (!space)
        return false;
    // Only drive C: exists on the emulated machine; it is the machine folder's file system.
    if (path.size() < 2 || path[1] != L':' || (path[0] != L'C' && path[0] != L'c'))
        return false;
    const auto machine = emulated::MachineState::current();
    if (!machine)
        return false;
    const std::string host = emulated::toUtf8(hostPath(path));
    if (!emulated::fileops::isDirectory(host))
        return false;
    struct statvfs st;
    if (::statvfs(host.c_str(), &st) != 0)
        return false;
    // The block counts are in fragment units; the block size stands in when the fragment size is
    // 0.
    const std::uint64_t unit = st.f_frsize ? st.f_frsize : st.f_bsize;
    space->total = static_cast<std::uint64_t>(st.f_blocks) * unit;
    space->totalFree = static_cast<std::uint64_t>(st.f_bfree) * unit;
    // Leaves out blocks reserved for the superuser, so it can be lower than totalFree.
    space->freeToCaller = static_cast<std::uint64_t>(st.f_bavail) * unit;
    return true;
}

std::uint32_t logicalProcessorCount()
{
    const long n = ::sysconf(_SC_NPROCESSORS_ONLN);
    return n > 0 ? static_cast<std::uint32_t>(n) : 1;
}

std::uint64_t millisecondsSinceStart()
{
    struct timespec ts;
    // CLOCK_BOOTTIME includes time spent suspended; the fallback does not.
    if (::clock_gettime(CLOCK_BOOTTIME, &ts) != 0)
        ::clock_gettime(CLOCK_MONOTONIC, &ts);
    // Counts from system boot, not from this process's start: 12 s and 345678901 ns give 12345.
    return static_cast<std::uint64_t>(ts.tv_sec) * 1000 + static_cast<std::uint64_t>(ts.tv_nsec) / 1000000;
}

} // namespace platform
