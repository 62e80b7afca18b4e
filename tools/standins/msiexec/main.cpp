// msiexec on the emulated machine: the product actions the uninstaller runs.
//
//   msiexec /X{code} [/quiet|/qn|/passive] [/norestart]   removes the product:
//       its uninstall entry (every hive and view it is registered in), its
//       InstallLocation folder and the files listed in
//       C:\Windows\Installer\{code}.files (one Windows path a line); exit 0.
//   msiexec /I{code} ...   on an installed product: a silent maintenance run,
//       exit 0, nothing changes.
//   An unknown product exits 1605 (ERROR_UNKNOWN_PRODUCT; a Linux parent sees
//   the low 8 bits, 69), a package path 1619, a command line without an action 1639.

#include "common/StandinSupport.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "platform/emulated/FileOps.h"
#include "platform/emulated/WideText.h"
#include "uninstaller/ProgramFolder.h"

#include <array>
#include <cwctype>
#include <sstream>
#include <string>
#include <vector>

namespace {

using platform::Hive;
using platform::RegAccess;
using platform::RegKey;

// A Linux parent receives just the low 8 bits of these codes: 1619 arrives as 83 and 1639 as 103,
// so the failures stay distinct from each other and from 0.
constexpr int kErrorUnknownProduct = 1605;
constexpr int kErrorPackageOpenFailed = 1619;
constexpr int kErrorInvalidCommandLine = 1639;

// The same uninstall key as 64-bit and as 32-bit programs see it on 64-bit Windows. Both are tried
// under each hive, because a product may be registered in one or in several of the four places.
const wchar_t *const kUninstallPaths[] = {
    L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall",
    L"SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall",
};

// A place where the product has an uninstall entry, kept as hive and parent path, not as an open
// key, so that uninstall can reopen the parent with the rights that deleting needs.
struct Location
{
    Hive hive;
    const wchar_t *path;
};

// Accepts {8-4-4-4-12} hexadecimal digits in either case. The length 38 is 32 digits, 4 dashes and
// 2 braces, and checking it first keeps each later index inside the text.
bool isProductCode(const std::wstring &text)
{
    static const int groups[] = {8, 4, 4, 4, 12};
    if (text.size() != 38 || text.front() != L'{' || text.back() != L'}')
        return false;
    std::size_t at = 1;
    for (int g = 0; g < 5; ++g) {
        for (int i = 0; i < groups[g]; ++i, ++at) {
            if (!std::iswxdigit(text[at]))
                return false;
        }
        // Only the first four groups are followed by a dash; the comparison also steps past it.
        // After the first group the index is 9, the dash, and the next group starts at 10.
        if (g < 4 && text[at++] != L'-')
            return false;
    }
    return true;
}

// Returns an empty string for a value that is absent, unreadable or does not fit the buffer, and
// uninstall then takes it that there is no folder to remove.
std::wstring readString(const RegKey &key, const wchar_t *name)
{
    std::array<std::uint8_t, 4096> data{};
    std::uint32_t size = data.size();
    platform::RegType type = platform::RegType::None;
    if (key.queryValue(name, &type, data.data(), &size) != platform::kSuccess)
        return {};
    std::wstring text = platform::emulated::fromUtf16Le(data.data(), size);
    // Registry strings usually carry their terminator in the stored size, so the text is cut at
    // the first null; otherwise the null would become part of the folder path.
    const std::size_t nul = text.find(L'\0');
    if (nul != std::wstring::npos)
        text.resize(nul);
    return text;
}

// An empty result means the product is not installed, which both the removal and the maintenance
// run turn into 1605.
std::vector<Location> registrations(const std::wstring &code)
{
    std::vector<Location> found;
    for (const Hive hive : {Hive::LocalMachine, Hive::CurrentUser}) {
        for (const wchar_t *path : kUninstallPaths) {
            RegKey entry;
            if (RegKey::open(hive, std::wstring(path) + L"\\" + code, RegAccess::Read, entry)
                == platform::kSuccess)
                found.push_back({hive, path});
        }
    }
    return found;
}

// Works through the product's file list and then deletes the list itself. Without a list there is
// nothing to do, and the uninstall still counts as successful.
void removeListedFiles(const std::wstring &code)
{
    const std::string list =
        platform::emulated::toUtf8(platform::hostPath(L"C:\\Windows\\Installer\\" + code + L".files"));
    std::string text;
    if (!platform::emulated::fileops::readText(list, &text))
        return;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // The list may have Windows line ends. getline removes only the line feed, and a leftover
        // carriage return would make the path name a file that does not exist.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        const std::string host = platform::emulated::toUtf8(
            platform::hostPath(platform::emulated::fromUtf8(line)));
        // Folders and paths that are already gone are passed over, so one stale line does not stop
        // the rest of the list.
        if (platform::emulated::fileops::isRegularFile(host))
            std::remove(host.c_str());
    }
    std::remove(list.c_str());
}

// The caller must have checked the code with isProductCode, since it is joined unchanged into
// registry paths and into the name of the .files list.
int uninstall(const std::wstring &code)
{
    const std::vector<Location> found = registrations(code);
    if (found.empty())
        return kErrorUnknownProduct;
    // A location whose parent key does not open is skipped and the remaining ones are still
    // handled.
    for (const Location &location : found) {
        RegKey parent;
        if (RegKey::open(location.hive, location.path, RegAccess::AllAccess, parent) != platform::kSuccess)
            continue;
        RegKey entry;
        if (parent.openSubKey(code, RegAccess::Read, entry) == platform::kSuccess) {
            // InstallLocation has to be read before deleteTree, because the entry that holds it
            // disappears there. The read handle is closed before the folder and the key are
            // removed.
            const std::wstring folder = readString(entry, L"InstallLocation");
            entry.close();
            if (!folder.empty())
                programfolder::remove(folder);
        }
        parent.deleteTree(code);
    }
    // Runs once per product, after the loop, because the list belongs to the code and not to a
    // single registration.
    removeListedFiles(code);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // attachMachine prints its own reason, so only the exit code is left to set. It must succeed
    // before any registry or file call below.
    if (!standin::attachMachine("msiexec"))
        return 1;
    const std::vector<std::wstring> args = standin::arguments(argc, argv);

    // Zero means that no action has been seen. A later action on the command line replaces an
    // earlier one.
    wchar_t action = 0;
    std::wstring target;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::wstring &arg = args[i];
        if (arg.size() >= 2 && (arg[0] == L'/' || arg[0] == L'-')) {
            const wchar_t letter = static_cast<wchar_t>(std::towupper(arg[1]));
            // Accepts the letter alone, with the code attached, or with a package file name
            // attached, recognised by its dot. The size test comes first so that arg[2] is read
            // only when it exists. Longer words such as /uninstall go on to the tests below.
            if ((letter == L'X' || letter == L'I') && (arg.size() == 2 || arg[2] == L'{'
                                                        || arg.find(L'.') != std::wstring::npos)) {
                action = letter;
                // "/X{code}" leaves "{code}" here. A bare "/X" leaves nothing, so the next
                // argument becomes the target and is stepped over.
                target = arg.substr(2);
                if (target.empty() && i + 1 < args.size())
                    target = args[++i];
                continue;
            }
            if (standin::isSwitch(arg, L"uninstall") || standin::isSwitch(arg, L"package")) {
                action = standin::isSwitch(arg, L"uninstall") ? L'X' : L'I';
                if (i + 1 < args.size())
                    target = args[++i];
                continue;
            }
            // Interface levels, restart options and logging change nothing here.
            if (letter == L'Q' || standin::isSwitch(arg, L"quiet") || standin::isSwitch(arg, L"passive")
                || standin::isSwitch(arg, L"norestart") || standin::isSwitch(arg, L"promptrestart")
                || standin::isSwitch(arg, L"forcerestart")) {
                continue;
            }
            // Every option starting with L counts as logging, whatever flags follow the letter, as
            // in "/l*v". The next argument is consumed too, or it would be refused as unexpected.
            if (letter == L'L') {
                if (i + 1 < args.size())
                    ++i; // the log file
                continue;
            }
            standin::printError(L"msiexec: unknown option " + arg);
            return kErrorInvalidCommandLine;
        }
        // PROPERTY=value pairs are accepted and ignored.
        if (arg.find(L'=') != std::wstring::npos)
            continue;
        standin::printError(L"msiexec: unexpected argument " + arg);
        return kErrorInvalidCommandLine;
    }

    // Catches a line with options only, and an action at the very end with no target after it.
    if (action == 0 || target.empty())
        return kErrorInvalidCommandLine;
    // From here on the target has the form of a product code, which registrations and uninstall
    // rely on.
    if (!isProductCode(target))
        return kErrorPackageOpenFailed; // a package file: nothing to install from here
    if (action == L'I')
        return registrations(target).empty() ? kErrorUnknownProduct : 0;
    return uninstall(target);
}
