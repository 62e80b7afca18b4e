#include "platform/emulated/PathMapping.h"

#include "platform/Paths.h"
#include "platform/emulated/FileOps.h"
#include "platform/emulated/MachineState.h"
#include "platform/emulated/WideText.h"

#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <vector>

namespace platform::emulated {

namespace {

std::vector<std::wstring> splitAny(const std::wstring &path)
{
    std::vector<std::wstring> parts;
    std::wstring current;
    for (wchar_t ch : path) {
        if (ch == L'\\' || ch == L'/') {
            parts.push_back(current);
            current.clear();
        } else {
            current.push_back(ch);
        }
    }
    parts.push_back(current);
    return parts;
}

std::string unmapped(const std::string &root, const std::wstring &original)
{
    // Keep a readable trace of what was asked for; the file in the way makes it unreachable.
    std::string tail;
    for (const auto &part : splitAny(original)) {
        if (part.empty() || part == L"." || part == L"..")
            continue;
        std::wstring clean;
        for (wchar_t ch : part)
            clean.push_back(ch == L':' ? L'_' : ch);
        tail += "/" + toUtf8(clean);
    }
    return root + "/" + kNoSuchDrive + (tail.empty() ? std::string("/unnamed") : tail);
}

bool isAsciiName(const std::wstring &name)
{
    for (wchar_t ch : name) {
        if (static_cast<std::uint32_t>(ch) >= 0x80)
            return false;
    }
    return true;
}

// An entry name in plain ASCII against a wanted name in plain ASCII: the fold
// of such names is ASCII's own, so the lengths and the letters settle it.
bool asciiEntryEquals(const char *entryName, const std::wstring &name)
{
    auto upper = [](wchar_t ch) { return ch >= L'a' && ch <= L'z' ? wchar_t(ch - 32) : ch; };
    std::size_t i = 0;
    for (; entryName[i] != '\0'; ++i) {
        if (i == name.size() || upper(wchar_t(entryName[i])) != upper(name[i]))
            return false;
    }
    return i == name.size();
}

bool isAsciiEntry(const char *entryName)
{
    for (const char *c = entryName; *c != '\0'; ++c) {
        if (static_cast<unsigned char>(*c) >= 0x80)
            return false;
    }
    return true;
}

// The actual name of an entry of folder that equals name ignoring case.
bool findEntryIgnoringCase(const std::string &folder, const std::wstring &name, std::string *actual)
{
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        return false;
    // Most names are ASCII on both sides; only the others are decoded to be
    // compared (a few other characters fold to ASCII letters).
    const bool asciiName = isAsciiName(name);
    bool found = false;
    while (dirent *entry = ::readdir(dir)) {
        const char *entryName = entry->d_name;
        if (std::strcmp(entryName, ".") == 0 || std::strcmp(entryName, "..") == 0)
            continue;
        const bool equal = asciiName && isAsciiEntry(entryName)
                               ? asciiEntryEquals(entryName, name)
                               : equalsIgnoreCase(fromUtf8(entryName), name);
        if (equal) {
            *actual = entryName;
            found = true;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

std::string resolveUnderDriveC(const std::string &driveC, const std::vector<std::wstring> &components)
{
    std::string current = driveC;
    bool matching = true;
    for (const auto &component : components) {
        const std::string exact = toUtf8(component);
        if (matching) {
            if (fileops::exists(current + "/" + exact)) {
                current += "/" + exact;
                continue;
            }
            std::string actual;
            if (findEntryIgnoringCase(current, component, &actual)) {
                current += "/" + actual;
                continue;
            }
            matching = false; // nothing below a missing folder can match
        }
        current += "/" + exact;
    }
    return current;
}

bool hasPrefixFolder(const std::string &path, const std::string &folder)
{
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0
           && path[folder.size()] == '/';
}

std::string toSlashes(const std::wstring &path)
{
    std::wstring copy = path;
    for (auto &ch : copy) {
        if (ch == L'\\')
            ch = L'/';
    }
    return toUtf8(copy);
}

std::wstring toBackslashes(const std::string &path)
{
    std::wstring w = fromUtf8(path);
    for (auto &ch : w) {
        if (ch == L'/')
            ch = L'\\';
    }
    return w;
}

std::string mapWindows(const std::string &root, const std::string &realRoot, const std::wstring &given)
{
    // Windows reads a path up to its first NUL (the win32 backend passes
    // c_str()); the rest must not reach a host path either.
    const std::wstring input = given.substr(0, given.find(L'\0'));
    std::wstring path = input;
    const std::string driveC = root + "/drive_c";

    // A host path already inside the machine (Qt code hands these back to us).
    if (!path.empty() && path[0] == L'/') {
        std::string normal;
        if (!fileops::normalizeAbsolute(toSlashes(path), &normal))
            return unmapped(root, input);
        for (const std::string &base : {root, realRoot}) {
            if (base.empty())
                continue;
            const std::string baseDriveC = base + "/drive_c";
            if (normal == baseDriveC)
                return driveC;
            if (hasPrefixFolder(normal, baseDriveC)) {
                const std::wstring rest = fromUtf8(normal.substr(baseDriveC.size() + 1));
                std::vector<std::wstring> parts = splitAny(rest);
                return resolveUnderDriveC(driveC, parts);
            }
            if (normal == base || hasPrefixFolder(normal, base))
                return root + normal.substr(base.size());
        }
        return unmapped(root, input);
    }

    if (startsWithIgnoreCase(path, L"\\\\?\\") || startsWithIgnoreCase(path, L"\\??\\"))
        path.erase(0, 4);
    if (path.size() < 2 || path[1] != L':' || foldChar(path[0]) != L'C')
        return unmapped(root, input);
    if (path.size() > 2 && path[2] != L'\\' && path[2] != L'/')
        return unmapped(root, input); // "C:file" is relative to a current folder we do not have
    std::vector<std::wstring> components;
    for (auto &part : splitAny(path.substr(2))) {
        if (part.empty() || part == L".")
            continue;
        if (part == L"..") {
            if (components.empty())
                return unmapped(root, input);
            components.pop_back();
            continue;
        }
        components.push_back(part);
    }
    return resolveUnderDriveC(driveC, components);
}

} // namespace

std::string mapToHost(const Machine &machine, const std::wstring &windowsPath)
{
    return mapWindows(machine.root, machine.realRoot, windowsPath);
}

std::string mapToHost(const std::string &root, const std::wstring &windowsPath)
{
    return mapWindows(root, fileops::realPath(root), windowsPath);
}

std::wstring mapToWindows(const Machine &machine, const std::string &hostPathIn)
{
    std::string host = toSlashes(fromUtf8(hostPathIn.substr(0, hostPathIn.find('\0'))));
    if (host.empty() || host[0] != '/')
        host = fileops::currentDirectory() + "/" + host;
    std::string normal;
    if (!fileops::normalizeAbsolute(host, &normal))
        normal = "/";
    for (const std::string &base : {machine.root, machine.realRoot}) {
        if (base.empty())
            continue;
        const std::string driveC = base + "/drive_c";
        if (normal == driveC)
            return L"C:\\";
        if (hasPrefixFolder(normal, driveC))
            return L"C:\\" + toBackslashes(normal.substr(driveC.size() + 1));
    }
    return L"Z:" + toBackslashes(normal);
}

bool isInsideDriveC(const Machine &machine, const std::string &hostPath)
{
    std::string normal;
    if (!fileops::normalizeAbsolute(hostPath, &normal))
        return false;
    if (hasPrefixFolder(normal, machine.driveC()) || hasPrefixFolder(normal, machine.realDriveC()))
        return true;
    const std::string real = fileops::realPath(normal);
    return !real.empty() && hasPrefixFolder(real, machine.realDriveC());
}

} // namespace platform::emulated

namespace platform {

std::wstring hostPath(const std::wstring &windowsPath)
{
    const auto machine = emulated::MachineState::current();
    if (!machine)
        return L"/dev/null/nimbrel-no-machine";
    return emulated::fromUtf8(emulated::mapToHost(*machine, windowsPath));
}

std::wstring windowsPath(const std::wstring &hostPath)
{
    const auto machine = emulated::MachineState::current();
    if (!machine) {
        emulated::Machine none;
        return emulated::mapToWindows(none, emulated::toUtf8(hostPath));
    }
    return emulated::mapToWindows(*machine, emulated::toUtf8(hostPath));
}

std::wstring machineRoot()
{
    const auto machine = emulated::MachineState::current();
    return machine ? emulated::fromUtf8(machine->root) : std::wstring();
}

} // namespace platform
