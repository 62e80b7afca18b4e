#include "platform/Paths.h"

// On Windows the program sees the machine it runs on: paths are opened as they
// are and there is no environment to prepare. Paths handed out for display and
// to the shell take the backslash form, since Qt hands out forward slashes and
// the shell's parser does not accept them everywhere.

namespace platform {

std::wstring hostPath(const std::wstring &windowsPath)
{
    return windowsPath;
}

std::wstring windowsPath(const std::wstring &hostPath)
{
    std::wstring path = hostPath;
    for (wchar_t &ch : path) {
        if (ch == L'/')
            ch = L'\\';
    }
    return path;
}

bool prepareProcessEnvironment(std::wstring *error)
{
    if (error)
        error->clear();
    return true;
}

bool beginProcessEnvironment(std::wstring *error)
{
    return prepareProcessEnvironment(error);
}

bool finishProcessEnvironment(std::wstring *error)
{
    if (error)
        error->clear();
    return true;
}

void startLogonPrograms()
{
}

std::wstring machineRoot()
{
    return {};
}

} // namespace platform
