// taskkill on the emulated machine: "/F /IM <image name>" (repeatable) and
// "/F /PID <id>", through the platform's process snapshot and termination, so
// only processes whose program lies inside this machine are ever ended; any
// other process of that name is reported as refused, as Windows reports a
// process the caller may not end.
//
// Exit codes as on Windows: 0 when every process found was ended, 128 when no
// process matched, 1 when some could not be ended.

#include "common/StandinSupport.h"
#include "platform/Processes.h"
#include "platform/emulated/WideText.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kExitNotFound = 128;

struct Request
{
    bool force = false;
    std::vector<std::wstring> images;
    std::vector<std::uint32_t> ids;
};

bool parse(const std::vector<std::wstring> &args, Request *request)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (standin::isSwitch(args[i], L"F")) {
            request->force = true;
        } else if (standin::isSwitch(args[i], L"T")) {
            // The tree switch: the emulated machine ends the named processes only.
        } else if (standin::isSwitch(args[i], L"IM") && i + 1 < args.size()) {
            request->images.push_back(args[++i]);
        } else if (standin::isSwitch(args[i], L"PID") && i + 1 < args.size()) {
            const std::string digits = platform::emulated::toUtf8(args[++i]);
            char *end = nullptr;
            const unsigned long id = std::strtoul(digits.c_str(), &end, 10);
            if (digits.empty() || !end || *end)
                return false;
            request->ids.push_back(static_cast<std::uint32_t>(id));
        } else {
            return false;
        }
    }
    return !request->images.empty() || !request->ids.empty();
}

// Ends one process; prints the line taskkill prints for it.
bool endProcess(const platform::ProcessEntry &entry)
{
    const platform::ProcessHandle process = platform::ProcessHandle::open(
        platform::processAccess::Terminate | platform::processAccess::QueryLimitedInformation, entry.processId);
    const std::wstring id = std::to_wstring(entry.processId);
    if (process.isValid() && process.terminate(1)) {
        standin::printLine(L"SUCCESS: The process \"" + entry.exeFile + L"\" with PID " + id
                           + L" has been terminated.");
        return true;
    }
    standin::printError(L"ERROR: The process \"" + entry.exeFile + L"\" with PID " + id
                        + L" could not be terminated.\nReason: Access is denied.");
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (!standin::attachMachine("taskkill"))
        return 1;
    Request request;
    if (!parse(standin::arguments(argc, argv), &request)) {
        standin::printError(L"ERROR: Invalid syntax. Type \"TASKKILL /?\" for usage.");
        return 1;
    }
    if (!request.force) {
        // Without /F Windows asks the program's windows to close; programs of
        // the emulated machine have none.
        standin::printError(L"ERROR: The process could not be terminated.\n"
                            L"Reason: This process can only be terminated forcefully (with /F option).");
        return 1;
    }
    const auto snapshot = platform::processSnapshot();
    if (!snapshot) {
        standin::printError(L"ERROR: The process list could not be read.");
        return 1;
    }
    bool anyFound = false;
    bool allEnded = true;
    auto handle = [&](const std::wstring &what, auto matches) {
        bool found = false;
        for (const platform::ProcessEntry &entry : *snapshot) {
            if (!matches(entry))
                continue;
            found = true;
            allEnded = endProcess(entry) && allEnded;
        }
        if (!found)
            standin::printError(L"ERROR: The process \"" + what + L"\" not found.");
        anyFound = anyFound || found;
    };
    for (const std::wstring &image : request.images) {
        handle(image, [&image](const platform::ProcessEntry &entry) {
            return platform::emulated::equalsIgnoreCase(entry.exeFile, image);
        });
    }
    for (std::uint32_t id : request.ids) {
        handle(std::to_wstring(id), [id](const platform::ProcessEntry &entry) { return entry.processId == id; });
    }
    if (!anyFound)
        return kExitNotFound;
    return allEnded ? 0 : 1;
}
