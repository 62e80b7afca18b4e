#include "ProgramFolder.h"

#include "platform/Paths.h"
#include "platform/emulated/FileOps.h"
#include "platform/emulated/WideText.h"

#include <vector>

namespace programfolder {

namespace {

using platform::emulated::equalsIgnoreCase;

std::vector<std::wstring> components(const std::wstring &path)
{
    std::vector<std::wstring> parts;
    std::wstring current;
    for (wchar_t ch : path) {
        if (ch == L'\\' || ch == L'/') {
            if (!current.empty())
                parts.push_back(current);
            current.clear();
        } else {
            current.push_back(ch);
        }
    }
    if (!current.empty())
        parts.push_back(current);
    return parts;
}

bool isOneOf(const std::wstring &name, std::initializer_list<const wchar_t *> names)
{
    for (const wchar_t *candidate : names) {
        if (equalsIgnoreCase(name, candidate))
            return true;
    }
    return false;
}

} // namespace

bool isOwnFolder(const std::wstring &windowsPath)
{
    const std::vector<std::wstring> parts = components(windowsPath);
    if (parts.size() < 2 || !equalsIgnoreCase(parts[0], L"C:"))
        return false;
    for (const std::wstring &part : parts) {
        if (part == L"." || part == L"..")
            return false;
    }
    const std::wstring &top = parts[1];
    if (equalsIgnoreCase(top, L"Windows"))
        return false;
    if (isOneOf(top, {L"Program Files", L"Program Files (x86)"})) {
        // C:\Program Files and its Common Files are shared.
        return parts.size() >= 3 && !equalsIgnoreCase(parts[2], L"Common Files");
    }
    if (equalsIgnoreCase(top, L"ProgramData"))
        return parts.size() >= 3;
    if (equalsIgnoreCase(top, L"Users")) {
        // C:\Users\<name>\<known folder or AppData>\<root> and above are shared.
        if (parts.size() < 4)
            return false;
        if (isOneOf(parts[3], {L"Desktop", L"Documents", L"Downloads", L"Pictures", L"Music",
                               L"Videos", L"OneDrive"}))
            return false;
        if (equalsIgnoreCase(parts[3], L"AppData")) {
            if (parts.size() < 6)
                return false;
            // ...\AppData\Local\Programs is shared as well.
            if (parts.size() == 6 && equalsIgnoreCase(parts[5], L"Programs"))
                return false;
        }
        return true;
    }
    return true;
}

bool remove(const std::wstring &windowsPath)
{
    if (!isOwnFolder(windowsPath))
        return false;
    const std::string host = platform::emulated::toUtf8(platform::hostPath(windowsPath));
    if (!platform::emulated::fileops::exists(host))
        return true;
    platform::emulated::fileops::removeTree(host);
    return !platform::emulated::fileops::exists(host);
}

} // namespace programfolder
