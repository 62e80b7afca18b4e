// sc on the emulated machine, over its service configuration (the registry's
// SYSTEM\CurrentControlSet\Services, as on Windows):
//
//   sc create <name> binPath= <command line> [DisplayName= <text>] [start= demand|auto|disabled]
//   sc stop <name>      ends the processes running the service's program
//   sc delete <name>    removes the service's key
//
// Output lines and exit codes are Windows's: 1060 for an unknown service,
// 1062 for stopping one that does not run.

#include "common/StandinSupport.h"
#include "platform/Paths.h"
#include "platform/Processes.h"
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "platform/emulated/WideText.h"

#include <string>
#include <vector>

namespace {

using platform::Hive;
using platform::RegAccess;
using platform::RegKey;
using platform::emulated::equalsIgnoreCase;

constexpr wchar_t kServicesKey[] = L"SYSTEM\\CurrentControlSet\\Services";
constexpr int kServiceDoesNotExist = 1060;
constexpr int kServiceNotActive = 1062;
constexpr int kServiceExists = 1073;

int failed(const wchar_t *call, int code, const wchar_t *text)
{
    standin::printError(std::wstring(L"[SC] ") + call + L" FAILED " + std::to_wstring(code) + L":\n\n" + text);
    return code;
}

bool isSafeServiceName(const std::wstring &name)
{
    return !name.empty() && name.size() <= 256 && name.find_first_of(L"\\/") == std::wstring::npos;
}

std::wstring readString(const RegKey &key, const wchar_t *name)
{
    std::uint32_t size = 0;
    platform::RegType type = platform::RegType::None;
    if (key.queryValue(name, &type, nullptr, &size) != platform::kSuccess || size == 0)
        return std::wstring();
    std::vector<std::uint8_t> data(size);
    if (key.queryValue(name, &type, data.data(), &size) != platform::kSuccess)
        return std::wstring();
    std::wstring text = platform::emulated::fromUtf16Le(data.data(), size);
    const std::size_t nul = text.find(L'\0');
    return nul == std::wstring::npos ? text : text.substr(0, nul);
}

// The program of a service command line: the quoted part, else everything up
// to and including the first ".exe"; environment variables expanded.
std::wstring programOf(const std::wstring &commandLine)
{
    std::wstring program;
    if (!commandLine.empty() && commandLine[0] == L'"') {
        const std::size_t close = commandLine.find(L'"', 1);
        program = commandLine.substr(1, close == std::wstring::npos ? std::wstring::npos : close - 1);
    } else {
        const std::wstring folded = platform::emulated::fold(commandLine);
        const std::size_t exe = folded.find(L".EXE");
        program = exe == std::wstring::npos ? commandLine : commandLine.substr(0, exe + 4);
    }
    wchar_t expanded[1024];
    const std::uint32_t needed = platform::expandEnvironmentStrings(program, expanded, 1024);
    if (needed > 0 && needed <= 1024)
        program = expanded;
    return program;
}

int create(const std::vector<std::wstring> &args)
{
    const std::wstring &name = args[1];
    std::wstring binPath, displayName = name;
    std::uint32_t start = 3;
    for (std::size_t i = 2; i + 1 < args.size(); i += 2) {
        const std::wstring option = platform::emulated::fold(args[i]);
        if (option == L"BINPATH=") {
            binPath = args[i + 1];
        } else if (option == L"DISPLAYNAME=") {
            displayName = args[i + 1];
        } else if (option == L"START=") {
            const std::wstring value = platform::emulated::fold(args[i + 1]);
            start = value == L"AUTO" ? 2 : value == L"DISABLED" ? 4 : 3;
        }
    }
    if (binPath.empty()) {
        standin::printError(L"[SC] CreateService FAILED: binPath= is missing.");
        return 1;
    }
    RegKey existing;
    if (RegKey::open(Hive::LocalMachine, std::wstring(kServicesKey) + L"\\" + name, RegAccess::Read, existing)
        == platform::kSuccess)
        return failed(L"CreateService", kServiceExists, L"The specified service already exists.");
    RegKey key;
    if (RegKey::create(Hive::LocalMachine, std::wstring(kServicesKey) + L"\\" + name, key) != platform::kSuccess)
        return failed(L"CreateService", 5, L"Access is denied.");
    platform::setStringValue(key, L"DisplayName", displayName);
    platform::setStringValue(key, L"ImagePath", binPath, platform::RegType::ExpandString);
    platform::setDwordValue(key, L"Type", 0x10);
    platform::setDwordValue(key, L"Start", start);
    platform::setDwordValue(key, L"ErrorControl", 1);
    platform::setStringValue(key, L"ObjectName", L"LocalSystem");
    standin::printLine(L"[SC] CreateService SUCCESS");
    return 0;
}

int stop(const std::wstring &name, const RegKey &service)
{
    const std::wstring program = programOf(readString(service, L"ImagePath"));
    const auto snapshot = platform::processSnapshot();
    bool stopped = false;
    for (const platform::ProcessEntry &entry : snapshot ? *snapshot : std::vector<platform::ProcessEntry>()) {
        const platform::ProcessHandle process = platform::ProcessHandle::open(
            platform::processAccess::Terminate | platform::processAccess::QueryLimitedInformation, entry.processId);
        wchar_t image[1024];
        std::uint32_t size = 1024;
        if (!process.isValid() || process.queryImageName(image, &size) != platform::kSuccess)
            continue;
        if (equalsIgnoreCase(std::wstring(image, size), program) && process.terminate(0))
            stopped = true;
    }
    if (!stopped)
        return failed(L"ControlService", kServiceNotActive, L"The service has not been started.");
    standin::printLine(L"\nSERVICE_NAME: " + name);
    standin::printLine(L"        TYPE               : 10  WIN32_OWN_PROCESS");
    standin::printLine(L"        STATE              : 1  STOPPED");
    return 0;
}

int remove(const std::wstring &name)
{
    RegKey services;
    if (RegKey::open(Hive::LocalMachine, kServicesKey, RegAccess::AllAccess, services) != platform::kSuccess)
        return failed(L"OpenSCManager", 5, L"Access is denied.");
    if (services.deleteTree(name) != platform::kSuccess)
        return failed(L"DeleteService", 5, L"Access is denied.");
    standin::printLine(L"[SC] DeleteService SUCCESS");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (!standin::attachMachine("sc"))
        return 1;
    const std::vector<std::wstring> args = standin::arguments(argc, argv);
    if (args.size() < 2) {
        standin::printError(L"DESCRIPTION:\n        SC is a command line program used for communicating with the\n"
                            L"        Service Control Manager and services.\nUSAGE:\n"
                            L"        sc <server> [command] [service name] <option1> <option2>...");
        return 1;
    }
    const std::wstring command = platform::emulated::fold(args[0]);
    const std::wstring &name = args[1];
    if (!isSafeServiceName(name))
        return failed(L"OpenService", kServiceDoesNotExist,
                      L"The specified service does not exist as an installed service.");
    if (command == L"CREATE")
        return create(args);

    RegKey service;
    if (RegKey::open(Hive::LocalMachine, std::wstring(kServicesKey) + L"\\" + name, RegAccess::Read, service)
        != platform::kSuccess)
        return failed(L"OpenService", kServiceDoesNotExist,
                      L"The specified service does not exist as an installed service.");
    if (command == L"STOP")
        return stop(name, service);
    if (command == L"DELETE") {
        service.close();
        return remove(name);
    }
    standin::printError(L"[SC] Unknown command: " + args[0]);
    return 1;
}
