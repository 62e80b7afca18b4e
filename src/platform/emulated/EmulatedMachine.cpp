#include "platform/emulated/EmulatedMachine.h"

#include "platform/Paths.h"
#include "platform/emulated/DemoDescription.h"
#include "platform/emulated/FileOps.h"
#include "platform/emulated/FontConfigWarmUp.h"
#include "platform/emulated/MachineBuilder.h"
#include "platform/emulated/MachineEnvironment.h"
#include "platform/emulated/MachineState.h"
#include "platform/emulated/RegImport.h"
#include "platform/emulated/RegTree.h"
#include "platform/emulated/RegistryStore.h"
#include "platform/emulated/SessionPrograms.h"
#include "platform/emulated/StandinInstaller.h"
#include "platform/emulated/UserHives.h"
#include "platform/emulated/WideText.h"

#include <cstdlib>
#include <memory>

#ifndef NIMBREL_DEMO_DESCRIPTION_DIR
#define NIMBREL_DEMO_DESCRIPTION_DIR ""
#endif

namespace platform::emulated {

namespace {

// Returns false so that callers can report and leave in one statement. A null error is allowed and
// drops the message.
bool fail(std::wstring *error, const std::string &why)
{
    if (error)
        *error = fromUtf8(why);
    return false;
}

// Resolves a relative folder against the current directory: "demo" in /home/u becomes
// /home/u/demo. The file system root is refused, which matters because buildDemoMachine() may
// remove the whole tree at this path.
bool absoluteRoot(const std::string &given, std::string *root, std::wstring *error)
{
    if (given.empty())
        return fail(error, "no machine folder given");
    std::string path = given;
    if (path[0] != '/')
        path = fileops::currentDirectory() + "/" + path;
    if (!fileops::normalizeAbsolute(path, root) || *root == "/")
        return fail(error, "unusable machine folder " + given);
    return true;
}

std::string describe(const std::string &root)
{
    return "\"" + root + "\"";
}

} // namespace

namespace {

// root is absolute; the registry is read through store from now on.
bool attach(const std::string &root, std::shared_ptr<RegistryStore> store, std::wstring *error)
{
    if (!MachineBuilder::readStamp(root, nullptr))
        return fail(error, describe(root) + " is not a Nimbrel machine");
    auto machine = std::make_shared<Machine>();
    machine->root = root;
    machine->realRoot = fileops::realPath(root);
    // Falls back to the path as given, so realRoot is never empty.
    if (machine->realRoot.empty())
        machine->realRoot = root;
    machine->registry = std::move(store);
    // Published only once every field is filled; a failed attach leaves the previous machine
    // current.
    MachineState::set(std::move(machine));
    return true;
}

// What prepareMachine does before the processor key; root is absolute.
bool prepareFolders(const std::string &root, std::wstring *error)
{
    std::string why;
    if (!MachineBuilder::readStamp(root, nullptr)) {
        if (!MachineBuilder::isMissingOrEmpty(root))
            return fail(error, describe(root) + " is neither empty nor a Nimbrel machine; refusing to use it");
        if (!MachineBuilder::buildSkeleton(root, &why) || !MachineBuilder::writeStamp(root, std::string(), std::string(), &why))
            return fail(error, why);
    }
    if (!MachineBuilder::ensureUserFolders(root, &why) || !StandinInstaller::install(root, &why))
        return fail(error, why);
    return true;
}

bool refreshProcessorKey(RegistryStore &store, std::wstring *error)
{
    std::string why;
    if (!MachineBuilder::refreshProcessorKey(store, &why))
        return fail(error, why);
    return true;
}

} // namespace

bool attachMachine(const std::string &given, std::wstring *error)
{
    std::string root;
    if (!absoluteRoot(given, &root, error))
        return false;
    return attach(root, std::make_shared<RegistryStore>(root + "/registry"), error);
}

bool prepareMachine(const std::string &given, std::wstring *error)
{
    std::string root;
    if (!absoluteRoot(given, &root, error) || !prepareFolders(root, error))
        return false;
    // This store lives only for the call; the current machine of the process is not changed.
    RegistryStore store(root + "/registry");
    return refreshProcessorKey(store, error);
}

namespace {

// What refreshing the processor name after the last started load found;
// written by the loading thread, read once the load has been waited for.
struct ProcessorKeyRefresh
{
    bool done = false;
    std::wstring error;
};
std::shared_ptr<ProcessorKeyRefresh> g_processorKeyRefresh;

} // namespace

bool startUsingMachine(const std::string &given, std::wstring *error)
{
    std::string root;
    if (!absoluteRoot(given, &root, error) || !prepareFolders(root, error))
        return false;
    // The store that looks at the processor key stays the machine's: the
    // hive it has read is not parsed a second time on the next access.
    auto store = std::make_shared<RegistryStore>(root + "/registry");
    if (!attach(root, store, error))
        return false;
    MachineEnvironment::apply(root);
    // The environment is fixed before anything else runs, so the user's TEMP
    // is read from the hive's file alone; the hives load meanwhile, and the
    // processor name is refreshed before anybody else can read it.
    const std::unique_ptr<RegNode> environment = store->peekKey(Hive::CurrentUser, {L"Environment"});
    MachineEnvironment::applyUserTemp(environment.get());
    auto refresh = std::make_shared<ProcessorKeyRefresh>();
    g_processorKeyRefresh = refresh;
    store->startLoading([refresh](RegistryStore &loaded) {
        refresh->done = refreshProcessorKey(loaded, &refresh->error);
    });
    return true;
}

bool finishUsingMachine(std::wstring *error)
{
    const auto machine = MachineState::current();
    if (!machine)
        return fail(error, "no machine is active");
    machine->registry->waitUntilLoaded();
    if (!g_processorKeyRefresh || !g_processorKeyRefresh->done) {
        if (error)
            *error = g_processorKeyRefresh ? g_processorKeyRefresh->error : L"the machine was not started";
        MachineState::set(nullptr);
        return false;
    }
    return true;
}

bool useMachine(const std::string &given, std::wstring *error)
{
    return startUsingMachine(given, error) && finishUsingMachine(error);
}

bool attachStandinMachine(std::wstring *error)
{
    if (const char *env = std::getenv("NIMBREL_MACHINE"); env && *env)
        return attachMachine(env, error);
    // <root>/drive_c/Windows/System32/<program>
    std::string folder = fileops::parentOf(fileops::executablePath());
    // The first parentOf() gave System32; three more steps pass Windows and drive_c and end at the
    // root. The loop stops early when a path has no parent left.
    for (int i = 0; i < 3 && !folder.empty(); ++i)
        folder = fileops::parentOf(folder);
    if (folder.empty() || !MachineBuilder::readStamp(folder, nullptr))
        return fail(error, "no machine: NIMBREL_MACHINE is not set and this program does not live in a machine's System32");
    return attachMachine(folder, error);
}

std::vector<std::string> environmentNames()
{
    return MachineEnvironment::names();
}

// Needs a current machine. The bytes are parsed in full before the store is touched, so malformed
// input changes nothing.
bool importRegistry(const std::vector<std::uint8_t> &bytes, std::string *error)
{
    const auto machine = MachineState::current();
    if (!machine) {
        if (error)
            *error = "no machine is active";
        return false;
    }
    RegImport import;
    if (!import.parse(bytes)) {
        if (error)
            *error = import.error().toString();
        return false;
    }
    const Status status = machine->registry->modify([&](RegNode *hklm, RegNode *hkcu, unsigned *dirty) {
        *dirty = import.applyTo(hklm, hkcu);
        return kSuccess;
    });
    if (status != kSuccess) {
        if (error) {
            // One change can cover both hives, so the message comes from the machine hive first
            // and from the user hive when that one reports nothing.
            std::string problem = machine->registry->problem(Hive::LocalMachine);
            if (problem.empty())
                problem = machine->registry->problem(Hive::CurrentUser);
            *error = "the registry could not be written (error " + std::to_string(status) + ") " + problem;
        }
        return false;
    }
    return true;
}

bool importUserRegistry(const std::string &sid, const std::vector<std::uint8_t> &bytes, std::string *error)
{
    const auto machine = MachineState::current();
    if (!machine) {
        if (error)
            *error = "no machine is active";
        return false;
    }
    const std::wstring wideSid(sid.begin(), sid.end());
    if (!UserHives::isSid(wideSid)) {
        if (error)
            *error = "not a SID: " + sid;
        return false;
    }
    RegImport import;
    if (!import.parse(bytes)) {
        if (error)
            *error = import.error().toString();
        return false;
    }
    for (const RegOperation &op : import.operations()) {
        if (import.keys()[op.key].hive != Hive::CurrentUser) {
            if (error)
                *error = "line " + std::to_string(op.line) + ": a user's hive holds HKEY_CURRENT_USER keys only";
            return false;
        }
    }
    const auto store = UserHives::open(*machine, UserHives::fileSid(wideSid), true);
    const Status status = store ? store->modify([&](RegNode *hklm, RegNode *hkcu, unsigned *dirty) {
        *dirty = import.applyTo(hklm, hkcu) & 2u;
        return kSuccess;
    })
                                : kRegistryIoFailed;
    if (status != kSuccess) {
        if (error)
            *error = "the hive of " + sid + " could not be written (error " + std::to_string(status) + ") "
                     + (store ? store->problem(Hive::CurrentUser) : std::string());
        return false;
    }
    return true;
}

bool buildDemoMachine(const std::string &given, const std::string &descriptionDir, std::wstring *error)
{
    std::string root;
    if (!absoluteRoot(given, &root, error))
        return false;
    // Taken before the files are read: one changed meanwhile makes the next
    // start look again.
    const std::string files = DemoDescription::fingerprint(descriptionDir);
    DemoDescription description;
    std::string why;
    if (!description.load(descriptionDir, &why))
        return fail(error, why);
    if (!MachineBuilder::isMissingOrEmpty(root)) {
        // Only ever clear a folder that this program made.
        if (!MachineBuilder::readStamp(root, nullptr))
            return fail(error, describe(root) + " is neither empty nor a Nimbrel machine; refusing to replace it");
        if (!fileops::removeTree(root))
            return fail(error, "cannot remove the old machine at " + describe(root));
    }
    if (!MachineBuilder::buildSkeleton(root, &why) || !StandinInstaller::install(root, &why)
        || !description.applyTo(root, &why) || !MachineBuilder::writeStamp(root, description.hash(), files, &why))
        return fail(error, why);
    return true;
}

std::string demoDescriptionDirectory()
{
    if (const char *env = std::getenv("NIMBREL_DEMO_DESCRIPTION"); env && *env)
        return env;
    return NIMBREL_DEMO_DESCRIPTION_DIR;
}

std::string standinSourceDirectory()
{
    return StandinInstaller::sourceDirectory();
}

} // namespace platform::emulated

namespace platform {

void startLogonPrograms()
{
    if (const auto machine = emulated::MachineState::current())
        emulated::SessionPrograms::startMissing(machine->root);
}

namespace {

bool startProcessMachine(std::wstring *error)
{
    using namespace emulated;
    if (const char *env = std::getenv("NIMBREL_MACHINE"); env && *env)
        return startUsingMachine(env, error);

    // The per-user demo machine, rebuilt when its description changed.
    std::string base;
    if (const char *xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && xdg[0] == '/') {
        base = xdg;
    } else if (const char *home = std::getenv("HOME"); home && *home) {
        base = std::string(home) + "/.local/share";
    } else {
        if (error)
            *error = L"neither NIMBREL_MACHINE nor HOME is set";
        return false;
    }
    const std::string root = base + "/Nimbrel/demo-machine";
    const std::string descriptionDir = demoDescriptionDirectory();
    std::string stamped;
    std::string stampedFiles;
    const bool isMachine = MachineBuilder::readStamp(root, &stamped, &stampedFiles);
    // The description's files untouched since the machine was built: it is
    // current, and reading and hashing them (a few milliseconds at every
    // start) can wait for a change.
    const std::string files = descriptionDir.empty() ? std::string() : DemoDescription::fingerprint(descriptionDir);
    DemoDescription description;
    std::string why;
    const bool untouched = isMachine && !stamped.empty() && !files.empty() && files == stampedFiles;
    if (!untouched && !descriptionDir.empty() && description.load(descriptionDir, &why)) {
        if (!isMachine || stamped != description.hash()) {
            if (!buildDemoMachine(root, descriptionDir, error))
                return false;
        } else {
            // The same texts with other times (a fresh checkout): noted, so
            // that the next start need not read them. A stamp that cannot be
            // written only costs that next start the reading.
            MachineBuilder::writeStamp(root, stamped, files, &why);
        }
    }
    // Without a description (an installed build) the machine is the skeleton.
    return startUsingMachine(root, error);
}

} // namespace

bool beginProcessEnvironment(std::wstring *error)
{
    if (!startProcessMachine(error))
        return false;
    // The program draws text next; tests and tools that only prepare may not.
    emulated::FontConfigWarmUp::start();
    return true;
}

bool finishProcessEnvironment(std::wstring *error)
{
    emulated::FontConfigWarmUp::finish();
    return emulated::finishUsingMachine(error);
}

bool prepareProcessEnvironment(std::wstring *error)
{
    return startProcessMachine(error) && emulated::finishUsingMachine(error);
}

} // namespace platform
