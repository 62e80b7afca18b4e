#pragma once

#include <string>
#include <vector>

namespace platform::emulated {

class RegNode;

// The process environment of a program running on an emulated machine.
// Variables Windows programs read keep their Windows form ("C:\\Windows");
// the ones Qt and the C library open directly (HOME, TMPDIR, TEMP, APPDATA,
// XDG_*) are host paths inside the machine, so nothing reaches the real home or /tmp.
class MachineEnvironment
{
public:
    static void apply(const std::string &root);
    // TEMP and TMP as the machine's user set them (environmentKey, the key
    // HKEY_CURRENT_USER\Environment), expanded as Windows expands them
    // ("%USERPROFILE%\\Temp") and mapped into the machine; TMPDIR follows TMP,
    // then TEMP, as GetTempPath does. Runs once the machine is attached;
    // values not set there, or no key, keep the defaults of apply().
    static void applyUserTemp(const RegNode *environmentKey);
    static std::vector<std::string> names();
};

} // namespace platform::emulated
