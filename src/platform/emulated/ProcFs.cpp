/*
 * Answers questions about processes from Linux's /proc, and opens pidfds. processIds supplies
 * candidates, which readStat and executableOf then examine one at a time. Nothing is cached, so a
 * process may end between two calls and each lookup has to be checked for failure.
 */
#include "platform/emulated/ProcFs.h"

#include "platform/emulated/FileOps.h"

#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#ifndef SYS_pidfd_open
// Lets the code build with system headers that lack the call's number; a kernel without the call
// refuses it at run time.
#define SYS_pidfd_open 434
#endif

namespace platform::emulated::procfs {

// Fills the result only after all checks have passed, so a failed read leaves it untouched.
bool readStat(pid_t pid, ProcessStat *stat)
{
    std::string text;
    if (!fileops::readText("/proc/" + std::to_string(pid) + "/stat", &text))
        return false;
    // The name in parentheses may hold spaces and parentheses itself.
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos || close + 2 >= text.size())
        return false;
    std::vector<std::string> fields; // from field 3 (state) on
    // Skips the parenthesis and the blank after it: in "42 (a) b) S 1 42 ..." the fields start at
    // "S".
    std::size_t pos = close + 2;
    while (pos < text.size() && fields.size() < 20) {
        std::size_t end = text.find(' ', pos);
        if (end == std::string::npos)
            end = text.size();
        fields.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    if (fields.size() < 20 || fields[0].empty())
        return false;
    // Index n holds field n + 3 of the line, so the start time, field 22, is at index 19; hence
    // the demand for twenty fields.
    stat->state = fields[0][0];
    stat->parent = static_cast<pid_t>(std::strtol(fields[1].c_str(), nullptr, 10));
    stat->group = static_cast<pid_t>(std::strtol(fields[2].c_str(), nullptr, 10));
    stat->start = std::strtoull(fields[19].c_str(), nullptr, 10);
    return true;
}

// A zombie keeps its /proc entry until it is reaped, so a readable stat alone does not mean the
// process still runs.
bool hasEnded(const ProcessStat &stat)
{
    return stat.state == 'Z' || stat.state == 'X';
}

std::string readLink(const std::string &path)
{
    char buf[4096];
    const ssize_t n = ::readlink(path.c_str(), buf, sizeof buf - 1);
    if (n <= 0)
        return std::string();
    // readlink writes no terminator; the returned length marks the end.
    std::string target(buf, static_cast<std::size_t>(n));
    const std::string deleted = " (deleted)";
    if (target.size() > deleted.size()
        && target.compare(target.size() - deleted.size(), deleted.size(), deleted) == 0)
        target.erase(target.size() - deleted.size());
    return target;
}

std::string executableOf(pid_t pid)
{
    return readLink("/proc/" + std::to_string(pid) + "/exe");
}

std::vector<pid_t> processIds()
{
    std::vector<pid_t> ids;
    DIR *dir = ::opendir("/proc");
    if (!dir)
        return ids;
    while (dirent *entry = ::readdir(dir)) {
        char *end = nullptr;
        const unsigned long pid = std::strtoul(entry->d_name, &end, 10);
        // The whole name must be a number, which drops entries such as "self" and "meminfo".
        if (end && *end == '\0' && pid != 0)
            ids.push_back(static_cast<pid_t>(pid));
    }
    ::closedir(dir);
    return ids;
}

int openPidfd(pid_t pid)
{
    const long fd = ::syscall(SYS_pidfd_open, pid, 0);
    if (fd >= 0)
        ::fcntl(static_cast<int>(fd), F_SETFD, FD_CLOEXEC);
    return fd < 0 ? -1 : static_cast<int>(fd);
}

std::uint64_t ticksSinceBoot()
{
    // This clock also counts time spent suspended, as the start times in /proc do.
    struct timespec ts;
    ::clock_gettime(CLOCK_BOOTTIME, &ts);
    const auto hz = static_cast<std::uint64_t>(::sysconf(_SC_CLK_TCK));
    // With 100 ticks a second, 12.345 s gives 1200 + 34 = 1234.
    return static_cast<std::uint64_t>(ts.tv_sec) * hz
        + static_cast<std::uint64_t>(ts.tv_nsec) / (1000000000ull / hz);
}

} // namespace platform::emulated::procfs
