#pragma once

#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

// What the emulated process calls read about other processes from /proc.
namespace platform::emulated::procfs {

struct ProcessStat
{
    pid_t parent = 0;
    pid_t group = 0;
    char state = 0;          // 'Z' and 'X' have ended
    std::uint64_t start = 0; // clock ticks since boot: tells a process from a later one with its id
};

bool readStat(pid_t pid, ProcessStat *stat);
bool hasEnded(const ProcessStat &stat);

// The target of /proc/<pid>/exe (or any link), " (deleted)" dropped; empty when unreadable.
std::string readLink(const std::string &path);
std::string executableOf(pid_t pid);

// Every process id /proc lists now.
std::vector<pid_t> processIds();

// pidfd_open with close-on-exec; -1 when refused.
int openPidfd(pid_t pid);

// The clock /proc start times count in, now.
std::uint64_t ticksSinceBoot();

} // namespace platform::emulated::procfs
