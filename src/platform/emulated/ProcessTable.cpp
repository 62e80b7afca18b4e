/*
 * Remembers how child processes ended, since waitpid reports an ended child only once. addChild
 * registers a pid, pollChild or reapEnded moves it from m_running to m_ended, and its code stays
 * available until the pid is registered again. A code given to noteTerminated counts for pollChild
 * only if it arrives before the child is reaped. One mutex guards all of this state.
 */
#include "platform/emulated/ProcessTable.h"

#include <cerrno>
#include <sys/wait.h>
#include <vector>

namespace platform::emulated {

ProcessTable &ProcessTable::instance()
{
    static ProcessTable table;
    return table;
}

void ProcessTable::addChild(pid_t pid)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_running.insert(pid);
    // The system reuses pids; a code left from an earlier process would make the new child look
    // ended at once.
    m_ended.erase(pid);
    m_terminated.erase(pid);
}

bool ProcessTable::isChild(pid_t pid)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_running.count(pid) != 0;
}

// Returns at once; false means either still running or not a known child. The lock is held across
// waitpid so that two threads cannot both try to reap the same child.
bool ProcessTable::pollChild(pid_t pid, std::uint32_t *code)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (auto it = m_ended.find(pid); it != m_ended.end()) {
        *code = it->second;
        return true;
    }
    if (!m_running.count(pid))
        return false;
    int status = 0;
    pid_t r;
    do {
        r = ::waitpid(pid, &status, WNOHANG);
    } while (r < 0 && errno == EINTR);
    if (r == 0)
        return false;
    std::uint32_t exitCode = 1;
    if (r == pid) {
        if (WIFEXITED(status)) {
            exitCode = static_cast<std::uint32_t>(WEXITSTATUS(status));
        } else if (WIFSIGNALED(status)) {
            // A noted code replaces the signal's own: SIGKILL (9) gives 137 without one. A child
            // that exits by itself keeps its own status.
            auto t = m_terminated.find(pid);
            exitCode = t != m_terminated.end() ? t->second : 128u + static_cast<std::uint32_t>(WTERMSIG(status));
        }
    }
    // r < 0 (ECHILD): someone else reaped it; report a failure code.
    m_running.erase(pid);
    m_ended[pid] = exitCode;
    *code = exitCode;
    return true;
}

void ProcessTable::noteTerminated(pid_t pid, std::uint32_t code)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_terminated[pid] = code;
}

bool ProcessTable::terminatedCode(pid_t pid, std::uint32_t *code)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    auto it = m_terminated.find(pid);
    if (it == m_terminated.end())
        return false;
    *code = it->second;
    return true;
}

void ProcessTable::reapEnded()
{
    std::vector<pid_t> pids;
    {
        // Works on a copy, because pollChild takes the same mutex and erases from m_running.
        std::lock_guard<std::mutex> guard(m_mutex);
        pids.assign(m_running.begin(), m_running.end());
    }
    for (pid_t pid : pids) {
        std::uint32_t code;
        pollChild(pid, &code);
    }
}

} // namespace platform::emulated
