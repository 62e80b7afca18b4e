#pragma once

#include <memory>
#include <string>

namespace platform::emulated {

class RegistryStore;

// The machine this process works on. Switching machines (tests do) swaps the
// whole record; handles opened before keep the store they were opened in.
struct Machine
{
    std::string root;     // as given, absolute and normalised
    std::string realRoot; // symbolic links resolved, to recognise /proc paths
    std::shared_ptr<RegistryStore> registry;

    std::string driveC() const { return root + "/drive_c"; }
    std::string realDriveC() const { return realRoot + "/drive_c"; }
};

class MachineState
{
public:
    // The active machine, or null before any machine was prepared or attached.
    static std::shared_ptr<const Machine> current();
    static void set(std::shared_ptr<const Machine> machine);
};

} // namespace platform::emulated
