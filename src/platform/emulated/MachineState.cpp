#include "platform/emulated/MachineState.h"

#include <mutex>

namespace platform::emulated {

namespace {
std::mutex &stateMutex()
{
    static std::mutex m;
    return m;
}
std::shared_ptr<const Machine> &slot()
{
    // Never destroyed: the machine still active when the process ends would
    // otherwise free its whole registry tree in an exit handler, which on a
    // large machine is a good part of a short command's run. Its files are
    // written as they change, so nothing is lost.
    static auto *machine = new std::shared_ptr<const Machine>();
    return *machine;
}
} // namespace

std::shared_ptr<const Machine> MachineState::current()
{
    std::lock_guard<std::mutex> guard(stateMutex());
    return slot();
}

void MachineState::set(std::shared_ptr<const Machine> machine)
{
    std::lock_guard<std::mutex> guard(stateMutex());
    slot() = std::move(machine);
}

} // namespace platform::emulated
