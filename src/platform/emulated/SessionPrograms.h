#pragma once

#include <string>

namespace platform::emulated {

// Programs that run on a machine the way Windows starts a user's background
// programs at logon: listed in <root>/session/running.txt (one Windows path a
// line, written by the demo description's "running" entries) and started when
// the program starts (platform::startLogonPrograms), unless that file already
// runs. They are
// started detached (their own session, standard streams on /dev/null), so
// they outlive the program that started them like any logon program, until
// they are terminated.
class SessionPrograms
{
public:
    static std::string listPath(const std::string &root);

    // Adds a program to the list.
    static bool add(const std::string &root, const std::wstring &windowsPath, std::string *error);

    // Starts every listed program of the active machine whose file is not
    // running yet.
    static void startMissing(const std::string &root);
};

} // namespace platform::emulated
