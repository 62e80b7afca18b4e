// powershell stand-in: "powershell.exe -NoProfile -NonInteractive -Command <script>"
// for the four Appx command shapes of the Windows apps page (see
// PowerShellCommand.h), acting on the machine's package catalogue
// (<machine>/appx/packages.txt, see src/platform/emulated/PackageCatalog.h).
// Any other script is refused with an error and exit code 1, as PowerShell
// refuses a command it cannot parse or run.

#include "PowerShellCommand.h"

#include "common/StandinSupport.h"
#include "platform/emulated/EmulatedMachine.h"
#include "platform/emulated/MachineState.h"
#include "platform/emulated/PackageCatalog.h"
#include "platform/emulated/WideText.h"

#include <algorithm>

namespace {

using platform::emulated::CatalogPackage;
using platform::emulated::equalsIgnoreCase;
using platform::emulated::fromUtf8;

const std::wstring kUser = fromUtf8(platform::emulated::kUserName);

// An empty text fails without a word on the error stream.
int fail(const std::wstring &text)
{
    if (!text.empty())
        standin::printError(text);
    return 1;
}

// A package keeps its catalogue entry while any user has it or a provisioned
// copy is left.
void dropUnused(std::vector<CatalogPackage> *packages)
{
    // remove_if only moves the entries to keep to the front; erase then cuts off the rest. This
    // invalidates pointers into the list, so it must not run while a package found by
    // findByFullName is still in use.
    packages->erase(std::remove_if(packages->begin(), packages->end(),
                                   [](const CatalogPackage &p) { return p.users.empty() && !p.provisioned; }),
                    packages->end());
}

// A package that exists only as a provisioned copy has no users and counts as not found. The
// pointer refers into the vector and holds only until its entries are moved or removed.
CatalogPackage *findByFullName(std::vector<CatalogPackage> &packages, const std::wstring &fullName)
{
    for (auto &package : packages) {
        if (equalsIgnoreCase(package.fullName, fullName) && !package.users.empty())
            return &package;
    }
    return nullptr;
}

// Serves both removal commands, so a package unknown to the catalogue and one the user does not
// have give the same message.
std::wstring notFound(const std::wstring &fullName)
{
    return L"Remove-AppxPackage : Deployment failed with HRESULT: 0x80073CF1, Package was not found.\n"
           L"Windows cannot remove " + fullName + L" because the current user does not have that package installed.";
}

// Changes the catalogue in memory only and returns the exit code. *changed is set just where
// something was altered, and main saves the file on that sign alone.
int execute(const PowerShellCommand &command, platform::emulated::PackageCatalog &catalog, bool *changed)
{
    auto &packages = catalog.packages();
    switch (command.kind) {
    case PowerShellCommand::Kind::RemovePackage: {
        CatalogPackage *package = findByFullName(packages, command.value);
        // The package must be registered for the current user; it is not enough that another user
        // has it.
        if (!package || !package->registeredFor(kUser))
            return fail(notFound(command.value));
        // The catalogue can mark a package as one whose removal fails. That is tested after the
        // lookup, so a missing package still reports not found, and before any change, so nothing
        // is saved.
        if (package->removeFails)
            return fail(package->removeError);
        package->users.erase(std::remove_if(package->users.begin(), package->users.end(),
                                            [](const std::wstring &user) { return equalsIgnoreCase(user, kUser); }),
                             package->users.end());
        *changed = true;
        return 0;
    }
    case PowerShellCommand::Kind::RemovePackageForAllUsers: {
        // Unlike the plain removal this does not ask whether the current user has the package; any
        // user is enough.
        CatalogPackage *package = findByFullName(packages, command.value);
        if (!package)
            return fail(notFound(command.value));
        // This failure has its own flag and text, so a package can refuse removal for all users
        // and still allow it for one, or the reverse. A provisioned copy is not touched here and
        // keeps the entry in the catalogue.
        if (package->removeAllUsersFails)
            return fail(package->removeAllUsersError);
        package->users.clear();
        *changed = true;
        return 0;
    }
    case PowerShellCommand::Kind::RemoveProvisioned:
        for (auto &package : packages) {
            // Packages without a provisioned copy are skipped, so a run that finds nothing leaves
            // *changed alone and still returns 0, as an empty pipeline does.
            if (package.provisioned && wildcardMatch(command.value, package.name)) {
                package.provisioned = false;
                *changed = true;
            }
        }
        return 0;
    case PowerShellCommand::Kind::ListFullNames:
        for (const auto &package : packages) {
            // The name may contain wildcards too. Packages without users are left out, and no
            // match prints nothing but still succeeds.
            if (!package.users.empty() && wildcardMatch(command.value, package.name))
                standin::printLine(package.fullName);
        }
        return 0;
    // main turns invalid commands away before calling execute; the case is here so that the switch
    // covers every kind.
    case PowerShellCommand::Kind::Invalid:
        break;
    }
    return fail(command.error);
}

} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::wstring> args = standin::arguments(argc, argv);
    std::size_t i = 0;
    // The two leading options may come in either order, be repeated or be absent.
    while (i < args.size() && (standin::isSwitch(args[i], L"NoProfile") || standin::isSwitch(args[i], L"NonInteractive")))
        ++i;
    // Requires -Command and at least one argument after it. The length is tested first, which also
    // covers an empty command line, where args[i] would not exist.
    if (i + 1 >= args.size() || !standin::isSwitch(args[i], L"Command"))
        return fail(L"powershell: this stand-in runs only -NoProfile -NonInteractive -Command <script>");
    // PowerShell joins everything after -Command into one script.
    std::wstring script = args[i + 1];
    // The pieces are joined with one space, so a script passed as Remove-AppxPackage, -Package,
    // 'x' reads the same as one passed as a single argument.
    for (std::size_t j = i + 2; j < args.size(); ++j)
        script += L" " + args[j];

    const PowerShellCommand command = PowerShellCommand::parse(script);
    // The script is judged before the machine is attached, so an unknown command is refused with
    // its own reason even where there is no machine.
    if (command.kind == PowerShellCommand::Kind::Invalid)
        return fail(command.error);
    if (!standin::attachMachine("powershell"))
        return 1;
    // MachineState::current() is used only after attachMachine has succeeded, as the path depends
    // on the root of the attached machine.
    const std::string path = platform::emulated::PackageCatalog::filePath(
        platform::emulated::MachineState::current()->root);
    platform::emulated::PackageCatalog catalog;
    std::string error;
    if (!catalog.load(path, &error))
        return fail(fromUtf8(error));
    bool changed = false;
    const int exitCode = execute(command, catalog, &changed);
    // Listings and failed removals leave the file unwritten. Unused entries are dropped just
    // before saving, when execute no longer holds a pointer into the list.
    if (changed) {
        dropUnused(&catalog.packages());
        // A failed save turns the result into a failure although execute succeeded, since the
        // change would otherwise be lost without notice.
        if (!catalog.save(path, &error))
            return fail(fromUtf8(error));
    }
    return exitCode;
}
