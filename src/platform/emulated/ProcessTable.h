#pragma once

#include <cstdint>
#include <mutex>
#include <sys/types.h>
#include <unordered_map>
#include <unordered_set>

namespace platform::emulated {

// The children this process started through shellExecute. Only they are ever
// reaped here (waitpid on their own ids), so children of QProcess and others
// are left alone. The first to see a child's end records its exit code; every
// handle to it reads the record after that.
class ProcessTable
{
public:
    static ProcessTable &instance();

    void addChild(pid_t pid);
    // A child that has not been reaped yet (an ended, reaped id may belong to a new process).
    bool isChild(pid_t pid);
    // Reaps the child without blocking when it has ended. true with its exit code when it has.
    bool pollChild(pid_t pid, std::uint32_t *code);
    // The code TerminateProcess asked for, reported instead of the kill signal.
    void noteTerminated(pid_t pid, std::uint32_t code);
    bool terminatedCode(pid_t pid, std::uint32_t *code);
    // Reaps ended children nobody waits for, so they do not linger as zombies.
    void reapEnded();

private:
    std::mutex m_mutex;
    std::unordered_set<pid_t> m_running;
    std::unordered_map<pid_t, std::uint32_t> m_ended;
    std::unordered_map<pid_t, std::uint32_t> m_terminated;
};

} // namespace platform::emulated
