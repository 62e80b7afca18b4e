// The child process of the process contract tests:
//   contract_child <sleep milliseconds> <exit code>
// It sleeps, then exits with the code, so a test can watch it run, time out on
// it, find it in a snapshot and terminate it.
//   contract_child relaunch <sleep milliseconds> <exit code>
// starts a copy of itself with the other two arguments and exits with 0 at
// once, as uninstallers do that run from a copy in %TEMP%.
#include "platform/Paths.h"
#include "platform/Processes.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

std::wstring widened(const char *text)
{
    return std::wstring(text, text + std::strlen(text));
}

int relaunch(const char *self, const char *sleepMs, const char *exitCode)
{
    if (!platform::prepareProcessEnvironment(nullptr))
        return 90;
    platform::ShellExecuteRequest request;
    request.mask = platform::kSeeMaskFlagNoUi | platform::kSeeMaskNoAsync;
    request.verb = L"open";
    request.file = platform::windowsPath(widened(self));
    request.parameters = widened(sleepMs) + L" " + widened(exitCode);
    return platform::shellExecute(request, nullptr, nullptr) ? 0 : 91;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 3 && std::strcmp(argv[1], "relaunch") == 0)
        return relaunch(argv[0], argv[2], argv[3]);
    const unsigned long sleepMs = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 0;
    const int exitCode = argc > 2 ? std::atoi(argv[2]) : 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(sleepMs));
    return exitCode;
}
