#include "platform/Paths.h"

// On Windows the program sees the machine it runs on: paths are used as they
// are and there is no environment to prepare.

namespace platform {

std::wstring hostPath(const std::wstring &windowsPath)
{
    return windowsPath;
}

std::wstring windowsPath(const std::wstring &hostPath)
{
    return hostPath;
}

bool prepareProcessEnvironment(std::wstring *error)
{
    if (error)
        error->clear();
    return true;
}

std::wstring machineRoot()
{
    return {};
}

} // namespace platform
