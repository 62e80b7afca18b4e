#include "platform/emulated/PackageCatalog.h"

#include "platform/emulated/FileOps.h"
#include "platform/emulated/WideText.h"

#include <sstream>

namespace platform::emulated {

namespace {

std::wstring trimmed(const std::wstring &text)
{
    const auto begin = text.find_first_not_of(L" \t\r");
    if (begin == std::wstring::npos)
        return {};
    const auto end = text.find_last_not_of(L" \t\r");
    return text.substr(begin, end - begin + 1);
}

std::vector<std::wstring> splitList(const std::wstring &text, wchar_t separator)
{
    std::vector<std::wstring> items;
    std::wstring current;
    for (const wchar_t ch : text + separator) {
        if (ch != separator) {
            current.push_back(ch);
            continue;
        }
        const std::wstring item = trimmed(current);
        if (!item.empty())
            items.push_back(item);
        current.clear();
    }
    return items;
}

bool isYes(const std::wstring &value)
{
    return equalsIgnoreCase(value, L"yes") || value == L"1" || equalsIgnoreCase(value, L"true");
}

// Values are single lines: a line break inside one would start a new key.
std::wstring oneLine(const std::wstring &value)
{
    std::wstring line = value;
    for (auto &ch : line) {
        if (ch == L'\n')
            ch = L' ';
    }
    return line;
}

} // namespace

bool CatalogPackage::registeredFor(const std::wstring &user) const
{
    for (const auto &entry : users) {
        if (equalsIgnoreCase(entry, user))
            return true;
    }
    return false;
}

std::string PackageCatalog::filePath(const std::string &machineRoot)
{
    return machineRoot + "/appx/packages.txt";
}

bool PackageCatalog::load(const std::string &path, std::string *error)
{
    m_packages.clear();
    if (!fileops::exists(path))
        return true;
    std::string text;
    if (!fileops::readText(path, &text)) {
        *error = "cannot read " + path;
        return false;
    }
    return parse(text, error);
}

bool PackageCatalog::parse(const std::string &text, std::string *error)
{
    m_packages.clear();
    std::istringstream lines(text);
    std::string rawLine;
    int lineNumber = 0;
    while (std::getline(lines, rawLine)) {
        ++lineNumber;
        if (!rawLine.empty() && rawLine.back() == '\r')
            rawLine.pop_back();
        const std::wstring line = trimmed(fromUtf8(rawLine));
        if (line.empty() || line[0] == L'#')
            continue;
        const std::string where = "packages.txt line " + std::to_string(lineNumber);
        if (line.front() == L'[') {
            if (line.back() != L']' || line.size() < 3) {
                *error = where + ": a package block opens with [full name]";
                return false;
            }
            CatalogPackage package;
            package.fullName = line.substr(1, line.size() - 2);
            m_packages.push_back(package);
            continue;
        }
        const auto equals = line.find(L'=');
        if (equals == std::wstring::npos || m_packages.empty()) {
            *error = where + ": expected Key=Value inside a [full name] block";
            return false;
        }
        const std::wstring key = trimmed(line.substr(0, equals));
        const std::wstring value = trimmed(line.substr(equals + 1));
        CatalogPackage &package = m_packages.back();
        if (key == L"Name") {
            package.name = value;
        } else if (key == L"Version") {
            package.version = value;
        } else if (key == L"Flags") {
            for (const auto &flag : splitList(value, L' ')) {
                if (equalsIgnoreCase(flag, L"framework"))
                    package.framework = true;
                else if (equalsIgnoreCase(flag, L"resource"))
                    package.resource = true;
                else if (equalsIgnoreCase(flag, L"bundle"))
                    package.bundle = true;
                else {
                    *error = where + ": unknown flag";
                    return false;
                }
            }
        } else if (key == L"Signature") {
            package.signature = value;
        } else if (key == L"Location") {
            package.location = value;
        } else if (key == L"DisplayName") {
            package.displayName = value;
        } else if (key == L"PublisherDisplayName") {
            package.publisherDisplayName = value;
        } else if (key == L"Users") {
            package.users = splitList(value, L',');
        } else if (key == L"Provisioned") {
            package.provisioned = isYes(value);
        } else if (key == L"RemoveFails") {
            package.removeFails = isYes(value);
        } else if (key == L"RemoveError") {
            package.removeError = value;
            package.removeFails = package.removeFails || !value.empty();
        } else if (key == L"RemoveAllUsersFails") {
            package.removeAllUsersFails = isYes(value);
        } else if (key == L"RemoveAllUsersError") {
            package.removeAllUsersError = value;
            package.removeAllUsersFails = package.removeAllUsersFails || !value.empty();
        } else {
            *error = where + ": unknown key";
            return false;
        }
    }
    return true;
}

std::string PackageCatalog::serialize() const
{
    std::wstring text = L"# Packaged apps of this machine (see src/platform/emulated/PackageCatalog.h).\n";
    for (const auto &package : m_packages) {
        text += L"\n[" + oneLine(package.fullName) + L"]\n";
        text += L"Name=" + oneLine(package.name) + L"\n";
        text += L"Version=" + oneLine(package.version) + L"\n";
        std::wstring flags;
        if (package.framework)
            flags += L" framework";
        if (package.resource)
            flags += L" resource";
        if (package.bundle)
            flags += L" bundle";
        if (!flags.empty())
            text += L"Flags=" + flags.substr(1) + L"\n";
        if (!package.signature.empty())
            text += L"Signature=" + oneLine(package.signature) + L"\n";
        if (!package.location.empty())
            text += L"Location=" + oneLine(package.location) + L"\n";
        text += L"DisplayName=" + oneLine(package.displayName) + L"\n";
        text += L"PublisherDisplayName=" + oneLine(package.publisherDisplayName) + L"\n";
        std::wstring users;
        for (const auto &user : package.users)
            users += (users.empty() ? L"" : L",") + oneLine(user);
        text += L"Users=" + users + L"\n";
        if (package.provisioned)
            text += L"Provisioned=yes\n";
        if (package.removeFails)
            text += L"RemoveFails=yes\n";
        if (!package.removeError.empty())
            text += L"RemoveError=" + oneLine(package.removeError) + L"\n";
        if (package.removeAllUsersFails)
            text += L"RemoveAllUsersFails=yes\n";
        if (!package.removeAllUsersError.empty())
            text += L"RemoveAllUsersError=" + oneLine(package.removeAllUsersError) + L"\n";
    }
    return toUtf8(text);
}

bool PackageCatalog::save(const std::string &path, std::string *error) const
{
    if (!fileops::makeDirs(fileops::parentOf(path))) {
        *error = "cannot create the folder of " + path;
        return false;
    }
    const std::string text = serialize();
    return fileops::writeFileAtomic(path, text.data(), text.size(), error);
}

} // namespace platform::emulated
