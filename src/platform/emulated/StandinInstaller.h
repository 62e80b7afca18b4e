#pragma once

#include <string>

namespace platform::emulated {

// Puts the command stand-ins (reg, msiexec, taskkill ...) into a machine's
// Windows/System32, each under its bare name and with ".exe", as hard links
// (copies across file systems) - never symbolic links, so /proc/<pid>/exe of a
// running stand-in lies inside the machine and tells it which machine it serves.
class StandinInstaller
{
public:
    // Where the built stand-ins are: NIMBREL_STANDINS_DIR, else "standins" next
    // to the running executable, else the build tree's folder compiled in.
    static std::string sourceDirectory();

    // Installs or refreshes every executable of the source folder. A missing
    // source folder is not an error (a build without the tools has none).
    static bool install(const std::string &root, std::string *error);

    // Places one stand-in under another name (an uninstaller in Program Files).
    static bool installAs(const std::string &standinName, const std::string &targetHostPath, std::string *error);
};

} // namespace platform::emulated
