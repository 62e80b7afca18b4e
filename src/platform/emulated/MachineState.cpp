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
    static std::shared_ptr<const Machine> machine;
    return machine;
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
