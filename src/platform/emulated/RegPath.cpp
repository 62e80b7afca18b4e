/*
 * Turns registry key names into component lists and back, and refuses names that break the length,
 * character or depth rules. parseRootedKey maps the root to a hive, hands what follows the first
 * backslash to splitKeyPath, then puts the prefix of a root that is itself a subkey in front. The
 * functions share no state, and output parameters may already be written when a call fails.
 */
#include "platform/emulated/RegPath.h"

#include "platform/emulated/WideText.h"

namespace platform::emulated {

namespace {
bool hasControlCharacter(const std::wstring &text)
{
    for (wchar_t ch : text) {
        // Where wchar_t is signed, a negative unit would compare below 0x20 without the cast and
        // pass for a control character.
        if (static_cast<std::uint32_t>(ch) < 0x20 || ch == 0x7F)
            return true;
    }
    return false;
}
} // namespace

Status splitKeyPath(const std::wstring &path, std::vector<std::wstring> *components)
{
    components->clear();
    if (path.empty())
        return kSuccess;
    if (path.front() == L'\\')
        return kBadPathName;
    std::wstring trimmed = path;
    // Only one backslash is dropped: "A\" gives {A}, while "A\\" leaves "A\", whose empty last
    // part is refused below.
    if (trimmed.back() == L'\\')
        trimmed.pop_back();
    std::size_t start = 0;
    while (true) {
        const std::size_t end = trimmed.find(L'\\', start);
        std::wstring part = trimmed.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
        if (part.empty() || part == L"." || part == L"..")
            return kBadPathName;
        if (part.size() > kMaxKeyNameLength || hasControlCharacter(part) || hasSplitSurrogatePair(part))
            return kInvalidParameter;
        components->push_back(std::move(part));
        if (end == std::wstring::npos)
            break;
        start = end + 1;
    }
    return kSuccess;
}

// An empty name passes, as it names the default value, and so does a backslash, which in a key
// path would separate components.
Status checkValueName(const std::wstring &name)
{
    if (name.size() > kMaxValueNameLength || hasControlCharacter(name) || hasSplitSurrogatePair(name))
        return kInvalidParameter;
    return kSuccess;
}

bool parseRootedKey(const std::wstring &name, Hive *hive, std::vector<std::wstring> *components,
                    std::string *error)
{
    const std::size_t slash = name.find(L'\\');
    const std::wstring root = name.substr(0, slash);
    const std::wstring rest = slash == std::wstring::npos ? std::wstring() : name.substr(slash + 1);
    std::vector<std::wstring> prefix;
    if (equalsIgnoreCase(root, L"HKEY_LOCAL_MACHINE") || equalsIgnoreCase(root, L"HKLM")) {
        *hive = Hive::LocalMachine;
    } else if (equalsIgnoreCase(root, L"HKEY_CURRENT_USER") || equalsIgnoreCase(root, L"HKCU")) {
        *hive = Hive::CurrentUser;
    } else if (equalsIgnoreCase(root, L"HKEY_CLASSES_ROOT") || equalsIgnoreCase(root, L"HKCR")) {
        *hive = Hive::LocalMachine;
        prefix = {L"SOFTWARE", L"Classes"};
    } else {
        if (error)
            *error = "unsupported registry root \"" + toUtf8(root) + "\"";
        return false;
    }
    if (slash != std::wstring::npos && rest.empty()) {
        components->assign(prefix.begin(), prefix.end());
        return true;
    }
    const Status status = splitKeyPath(rest, components);
    if (status != kSuccess) {
        if (error) {
            *error = status == kBadPathName ? "bad key path \"" + toUtf8(name) + "\""
                                            : "key name too long or holding control characters";
        }
        return false;
    }
    components->insert(components->begin(), prefix.begin(), prefix.end());
    // Checked after the prefix is in, so it counts too: under HKEY_CLASSES_ROOT 510 components
    // make 512 and pass, 511 are refused.
    if (components->size() > kMaxKeyDepth) {
        if (error)
            *error = "key deeper than " + std::to_string(kMaxKeyDepth) + " levels";
        return false;
    }
    return true;
}

std::wstring hiveRootName(Hive hive)
{
    return hive == Hive::LocalMachine ? L"HKEY_LOCAL_MACHINE" : L"HKEY_CURRENT_USER";
}

// Reverses splitKeyPath except for a trailing backslash; an empty list, the hive root, gives an
// empty string.
std::wstring joinKeyPath(const std::vector<std::wstring> &components)
{
    std::wstring out;
    for (const auto &c : components) {
        if (!out.empty())
            out += L'\\';
        out += c;
    }
    return out;
}

} // namespace platform::emulated
