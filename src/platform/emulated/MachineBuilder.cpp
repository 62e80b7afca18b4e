#include "platform/emulated/MachineBuilder.h"

#include "platform/emulated/EmulatedMachine.h"
#include "platform/emulated/FileOps.h"
#include "platform/emulated/IconFile.h"
#include "platform/emulated/PathMapping.h"
#include "platform/emulated/RegImport.h"
#include "platform/emulated/RegTree.h"
#include "platform/emulated/RegistryStore.h"
#include "platform/emulated/WideText.h"

#include <dirent.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace platform::emulated {

namespace {

constexpr char kStampTitle[] = "Nimbrel emulated Windows machine";

const char *const kSkeletonFolders[] = {
    "Windows",
    "Windows/System32",
    "Windows/System32/drivers",
    "Windows/SysWOW64",
    "Windows/Temp",
    "Program Files",
    "Program Files/Common Files",
    "Program Files (x86)",
    "Program Files (x86)/Common Files",
    "ProgramData",
    "ProgramData/Microsoft/Windows/Start Menu/Programs/Startup",
    "Users/Public",
    "Users/Public/Desktop",
    "Users/Public/Documents",
};

const char *const kUserFolders[] = {
    "",
    "Desktop",
    "Documents",
    "Downloads",
    "Music",
    "Pictures",
    "Videos",
    "AppData/Roaming",
    "AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Startup",
    "AppData/Local",
    "AppData/Local/Temp",
    "AppData/LocalLow",
};

// Keys and values present on every Windows installation that the product or
// its tests rely on being there.
constexpr wchar_t kSkeletonRegistry[] = LR"REG(Windows Registry Editor Version 5.00

[HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion]
"ProgramFilesDir"="C:\\Program Files"
"ProgramFilesDir (x86)"="C:\\Program Files (x86)"
"CommonFilesDir"="C:\\Program Files\\Common Files"

[HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall]
[HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Run]
[HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\RunOnce]
[HKEY_LOCAL_MACHINE\SOFTWARE\WOW6432Node\Microsoft\Windows\CurrentVersion\Uninstall]
[HKEY_LOCAL_MACHINE\SOFTWARE\WOW6432Node\Microsoft\Windows\CurrentVersion\Run]

[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Services\EventLog]
"DisplayName"="Windows Event Log"
"ImagePath"=hex(2):25,00,53,00,79,00,73,00,74,00,65,00,6d,00,52,00,6f,00,6f,00,74,00,25,00,5c,00,53,00,79,00,73,00,74,00,65,00,6d,00,33,00,32,00,5c,00,73,00,76,00,63,00,68,00,6f,00,73,00,74,00,2e,00,65,00,78,00,65,00,20,00,2d,00,6b,00,20,00,4c,00,6f,00,63,00,61,00,6c,00,53,00,65,00,72,00,76,00,69,00,63,00,65,00,4e,00,65,00,74,00,77,00,6f,00,72,00,6b,00,52,00,65,00,73,00,74,00,72,00,69,00,63,00,74,00,65,00,64,00,20,00,2d,00,70,00,00,00
"Type"=dword:00000020
"Start"=dword:00000002

[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Services\PlugPlay]
"DisplayName"="Plug and Play"
"ImagePath"=hex(2):25,00,53,00,79,00,73,00,74,00,65,00,6d,00,52,00,6f,00,6f,00,74,00,25,00,5c,00,73,00,79,00,73,00,74,00,65,00,6d,00,33,00,32,00,5c,00,73,00,76,00,63,00,68,00,6f,00,73,00,74,00,2e,00,65,00,78,00,65,00,20,00,2d,00,6b,00,20,00,44,00,63,00,6f,00,6d,00,4c,00,61,00,75,00,6e,00,63,00,68,00,20,00,2d,00,70,00,00,00
"Type"=dword:00000020
"Start"=dword:00000003

[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Services\RpcSs]
"DisplayName"="Remote Procedure Call (RPC)"
"ImagePath"=hex(2):25,00,53,00,79,00,73,00,74,00,65,00,6d,00,52,00,6f,00,6f,00,74,00,25,00,5c,00,73,00,79,00,73,00,74,00,65,00,6d,00,33,00,32,00,5c,00,73,00,76,00,63,00,68,00,6f,00,73,00,74,00,2e,00,65,00,78,00,65,00,20,00,2d,00,6b,00,20,00,72,00,70,00,63,00,73,00,73,00,20,00,2d,00,70,00,00,00
"Type"=dword:00000020
"Start"=dword:00000002

[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Services\Spooler]
"DisplayName"="Print Spooler"
"ImagePath"=hex(2):25,00,53,00,79,00,73,00,74,00,65,00,6d,00,52,00,6f,00,6f,00,74,00,25,00,5c,00,53,00,79,00,73,00,74,00,65,00,6d,00,33,00,32,00,5c,00,73,00,70,00,6f,00,6f,00,6c,00,73,00,76,00,2e,00,65,00,78,00,65,00,00,00
"Type"=dword:00000010
"Start"=dword:00000002

[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Services\Tcpip]
"DisplayName"="TCP/IP Protocol Driver"
"ImagePath"=hex(2):53,00,79,00,73,00,74,00,65,00,6d,00,33,00,32,00,5c,00,64,00,72,00,69,00,76,00,65,00,72,00,73,00,5c,00,74,00,63,00,70,00,69,00,70,00,2e,00,73,00,79,00,73,00,00,00
"Type"=dword:00000001
"Start"=dword:00000000

[HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run]
[HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\RunOnce]
)REG";

} // namespace

const char *MachineBuilder::stampFileName()
{
    return "nimbrel-machine.txt";
}

bool MachineBuilder::readStamp(const std::string &root, std::string *hash, std::string *files)
{
    std::string text;
    if (!fileops::readText(root + "/" + stampFileName(), &text))
        return false;
    if (text.compare(0, sizeof kStampTitle - 1, kStampTitle) != 0)
        return false;
    if (hash)
        hash->clear();
    if (files)
        files->clear();
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (hash && line.compare(0, 12, "description ") == 0)
            *hash = line.substr(12);
        if (files && line.compare(0, 6, "files ") == 0)
            *files = line.substr(6);
    }
    return true;
}

bool MachineBuilder::writeStamp(const std::string &root, const std::string &hash, const std::string &files,
                                std::string *error)
{
    std::string text = std::string(kStampTitle) + "\nformat 1\nuser " + kUserName + "\n";
    if (!hash.empty())
        text += "description " + hash + "\n";
    if (!files.empty())
        text += "files " + files + "\n";
    return fileops::writeFileAtomic(root + "/" + stampFileName(), text.data(), text.size(), error);
}

bool MachineBuilder::isMissingOrEmpty(const std::string &folder)
{
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        return !fileops::exists(folder);
    bool empty = true;
    while (dirent *entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            empty = false;
            break;
        }
    }
    ::closedir(dir);
    return empty;
}

bool MachineBuilder::ensureUserFolders(const std::string &root, std::string *error)
{
    const std::string profile = root + "/drive_c/Users/" + kUserName;
    for (const char *folder : kUserFolders) {
        const std::string path = *folder ? profile + "/" + folder : profile;
        if (!fileops::makeDirs(path)) {
            if (error)
                *error = "cannot create " + path;
            return false;
        }
    }
    const std::string runtime = root + "/runtime";
    if (!fileops::makeDirs(runtime) || ::chmod(runtime.c_str(), 0700) != 0) {
        if (error)
            *error = "cannot create " + runtime;
        return false;
    }
    return true;
}

bool MachineBuilder::buildSkeleton(const std::string &root, std::string *error)
{
    if (!fileops::makeDirs(root)) {
        if (error)
            *error = "cannot create the machine folder " + root;
        return false;
    }
    for (const char *folder : kSkeletonFolders) {
        const std::string path = root + "/drive_c/" + folder;
        if (!fileops::makeDirs(path)) {
            if (error)
                *error = "cannot create " + path;
            return false;
        }
    }
    if (!ensureUserFolders(root, error))
        return false;

    const std::string noSuchDrive = root + "/" + kNoSuchDrive;
    const std::string note = "Paths on drives other than C: map below this file, so they can never exist.\n";
    if (!fileops::writeFile(noSuchDrive, note.data(), note.size())) {
        if (error)
            *error = "cannot create " + noSuchDrive;
        return false;
    }

    // notepad.exe carries its icon in the machine's icon folder (fileIcon reads it there).
    const std::string notepad = root + "/drive_c/Windows/notepad.exe";
    const std::string notepadBody = "MZ emulated notepad\n";
    const std::string notepadIcon = IconFile::resourceIconPath(root, "Windows/notepad.exe", 0);
    const std::vector<std::uint8_t> ico = IconFile::makeSampleIcon();
    if (!fileops::writeFile(notepad, notepadBody.data(), notepadBody.size())
        || !fileops::makeDirs(fileops::parentOf(notepadIcon))
        || !fileops::writeFile(notepadIcon, ico.data(), ico.size())) {
        if (error)
            *error = "cannot create " + notepad;
        return false;
    }
    if (!fileops::makeDirs(root + "/shell")) {
        if (error)
            *error = "cannot create " + root + "/shell";
        return false;
    }

    RegistryStore store(root + "/registry");
    RegImport skeleton;
    if (!skeleton.parseText(kSkeletonRegistry)) {
        if (error)
            *error = "skeleton registry: " + skeleton.error().toString();
        return false;
    }
    const Status status = store.modify([&](RegNode *hklm, RegNode *hkcu, unsigned *dirty) {
        *dirty = skeleton.applyTo(hklm, hkcu) | 3u; // write both files, so both hives exist on disk
        return kSuccess;
    });
    if (status != kSuccess) {
        if (error)
            *error = "cannot write the registry of " + root + ": " + store.problem(Hive::LocalMachine);
        return false;
    }
    return refreshProcessorKey(store, error);
}

std::string MachineBuilder::processorName()
{
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        std::string key = line.substr(0, colon);
        while (!key.empty() && (key.back() == ' ' || key.back() == '\t'))
            key.pop_back();
        if (key == "model name" || key == "Processor") {
            std::string value = line.substr(colon + 1);
            while (!value.empty() && value.front() == ' ')
                value.erase(0, 1);
            if (!value.empty())
                return value;
        }
    }
    return "Unknown processor";
}

bool MachineBuilder::refreshProcessorKey(RegistryStore &store, std::string *error)
{
    const std::wstring name = fromUtf8(processorName());
    std::vector<std::uint8_t> bytes = toUtf16Le(name);
    bytes.push_back(0);
    bytes.push_back(0);
    const std::vector<std::wstring> path = {L"HARDWARE", L"DESCRIPTION", L"System", L"CentralProcessor", L"0"};

    bool same = false;
    store.read(Hive::LocalMachine, [&](RegNode *root, std::uint64_t) {
        const RegNode *node = findNode(root, path);
        const RegValueData *value = node ? node->value(L"ProcessorNameString") : nullptr;
        same = value && value->type == 1 && value->data == bytes;
        return kSuccess;
    });
    if (same)
        return true;
    const Status status = store.modify([&](RegNode *hklm, RegNode *, unsigned *dirty) {
        RegNode *node = ensureNode(hklm, path);
        node->setValue(L"ProcessorNameString", 1, bytes);
        *dirty |= 1;
        return kSuccess;
    });
    if (status != kSuccess && error)
        *error = "cannot write the processor key: " + store.problem(Hive::LocalMachine);
    return status == kSuccess;
}

} // namespace platform::emulated
