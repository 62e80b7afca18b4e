#pragma once

#include <string>

namespace platform::emulated {

class RegistryStore;

// Lays out a fresh machine: the drive C: skeleton of a Windows 11 installation
// with the user "demo", the registry keys every Windows has (services among
// them), the notepad icon and the stamp. Everything else comes from a test's
// fixture or the demo description.
class MachineBuilder
{
public:
    static const char *stampFileName();

    // True when the folder carries the machine stamp; hash receives the demo
    // description hash recorded in it ("" for machines not built from one),
    // files the description's file fingerprint it was built from ("" when
    // none was recorded).
    static bool readStamp(const std::string &root, std::string *hash, std::string *files = nullptr);
    static bool writeStamp(const std::string &root, const std::string &hash, const std::string &files,
                           std::string *error);
    static bool isMissingOrEmpty(const std::string &folder);

    static bool buildSkeleton(const std::string &root, std::string *error);
    // Folders a running program expects (the user's profile, Temp, runtime).
    static bool ensureUserFolders(const std::string &root, std::string *error);
    // HARDWARE\DESCRIPTION\System\CentralProcessor\0 from /proc/cpuinfo, written
    // when it differs (Windows rebuilds HARDWARE at every boot as well).
    static bool refreshProcessorKey(RegistryStore &store, std::string *error);

    static std::string processorName();
};

} // namespace platform::emulated
