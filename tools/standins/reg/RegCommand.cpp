/*
 * Carries out the reg command line against the emulated registry. run picks the operation and
 * passes on the remaining arguments; each handler reads its switches, resolves the key with
 * parseKey and returns 0 for success or 1 after printing an error. Querying, adding and deleting
 * work through RegKey handles, while export reads the stored tree directly and import hands the
 * whole file to importRegistry. Values cross between text and bytes in two places that must agree:
 * add encodes what the user typed, and dataText turns stored bytes back into text. Handlers check
 * their arguments before they touch the registry.
 */
#include "RegCommand.h"

#include "common/StandinSupport.h"

#include "platform/emulated/EmulatedMachine.h"
#include "platform/emulated/FileOps.h"
#include "platform/emulated/MachineState.h"
#include "platform/emulated/RegExport.h"
#include "platform/emulated/RegPath.h"
#include "platform/emulated/RegTree.h"
#include "platform/emulated/RegistryStore.h"
#include "platform/emulated/WideText.h"

#include <cstdio>
#include <cwchar>

using namespace platform;
using emulated::equalsIgnoreCase;

namespace {

constexpr wchar_t kSuccessText[] = L"The operation completed successfully.";
constexpr wchar_t kNotFoundText[] = L"ERROR: The system was unable to find the specified registry key or value.";

// The position in the table is the registry's type number, so the order must not change; parseType
// depends on it as well. Numbers past the table are shown in hexadecimal, for example 12 as 0xc.
std::wstring typeName(std::uint32_t type)
{
    static const wchar_t *const names[] = {L"REG_NONE",
                                           L"REG_SZ",
                                           L"REG_EXPAND_SZ",
                                           L"REG_BINARY",
                                           L"REG_DWORD",
                                           L"REG_DWORD_BIG_ENDIAN",
                                           L"REG_LINK",
                                           L"REG_MULTI_SZ",
                                           L"REG_RESOURCE_LIST",
                                           L"REG_FULL_RESOURCE_DESCRIPTOR",
                                           L"REG_RESOURCE_REQUIREMENTS_LIST",
                                           L"REG_QWORD"};
    if (type < sizeof names / sizeof names[0])
        return names[type];
    wchar_t buf[24];
    std::swprintf(buf, 24, L"0x%x", type);
    return buf;
}

// Accepts only the types that add can encode. Others, such as REG_LINK, can be shown by a query
// but are refused after /t. *type keeps its old value on failure.
bool parseType(const std::wstring &text, std::uint32_t *type)
{
    for (std::uint32_t t : {0u, 1u, 2u, 3u, 4u, 7u, 11u}) {
        if (equalsIgnoreCase(text, typeName(t))) {
            *type = t;
            return true;
        }
    }
    return false;
}

// Gives the data column of a query. Stored data need not fit its type, so a number of the wrong
// length is shown as plain hexadecimal bytes.
std::wstring dataText(std::uint32_t type, const std::vector<std::uint8_t> &data)
{
    auto asText = [&data]() {
        std::wstring text = emulated::fromUtf16Le(data.data(), data.size());
        return text;
    };
    switch (type) {
    case 1:
    case 2: {
        std::wstring text = asText();
        // Only the text before the first null is shown, which also removes the stored terminator.
        const std::size_t nul = text.find(L'\0');
        return nul == std::wstring::npos ? text : text.substr(0, nul);
    }
    case 7: {
        std::wstring text = asText();
        // Trailing nulls are terminators and are dropped; the ones left separate the strings and
        // are written as the two characters \0. The strings a and b come out as a\0b, the form add
        // accepts with its default separator.
        while (!text.empty() && text.back() == L'\0')
            text.pop_back();
        std::wstring out;
        for (wchar_t ch : text)
            out += ch == L'\0' ? std::wstring(L"\\0") : std::wstring(1, ch);
        return out;
    }
    case 4:
        if (data.size() == 4) {
            // The lowest byte comes first: 10 27 00 00 gives 0x2710. The top byte is made unsigned
            // before the shift, because shifting a signed int by 24 could reach its sign bit.
            const std::uint32_t v = data[0] | (data[1] << 8) | (data[2] << 16) | (static_cast<std::uint32_t>(data[3]) << 24);
            wchar_t buf[16];
            std::swprintf(buf, 16, L"0x%x", v);
            return buf;
        }
        break;
    case 11:
        if (data.size() == 8) {
            unsigned long long v = 0;
            // Runs from the highest byte down, so each step moves the earlier bytes up and adds
            // the next lower one.
            for (int i = 7; i >= 0; --i)
                v = (v << 8) | data[static_cast<std::size_t>(i)];
            wchar_t buf[24];
            std::swprintf(buf, 24, L"0x%llx", v);
            return buf;
        }
        break;
    default:
        break;
    }
    // Reached by binary data, by types without a case of their own and by numbers of unexpected
    // length. Each byte gives two digits, so 0A FF is printed as 0AFF.
    std::wstring hex;
    static const wchar_t digits[] = L"0123456789ABCDEF";
    for (std::uint8_t b : data) {
        hex += digits[b >> 4];
        hex += digits[b & 0xF];
    }
    return hex;
}

// Adds the null that registry strings are stored with, two bytes in UTF-16. "ab" becomes 61 00 62
// 00 00 00, and an empty text still gives two bytes.
std::vector<std::uint8_t> utf16z(const std::wstring &text)
{
    std::vector<std::uint8_t> bytes = emulated::toUtf16Le(text);
    bytes.push_back(0);
    bytes.push_back(0);
    return bytes;
}

// The whole text must be a number no greater than max. *value is written even when the result is
// false, so callers must look at the result first.
bool parseNumber(const std::wstring &text, unsigned long long max, unsigned long long *value)
{
    if (text.empty())
        return false;
    wchar_t *end = nullptr;
    // The base is given explicitly, so "010" is ten and not octal. A bare "0x" is too short to
    // count as hexadecimal and fails because parsing stops at the x.
    const bool hex = text.size() > 2 && text[0] == L'0' && (text[1] == L'x' || text[1] == L'X');
    *value = std::wcstoull(text.c_str(), &end, hex ? 16 : 10);
    // wcstoull accepts a minus sign and wraps the number around, so "-1" would turn into a huge
    // value without the test on the first character.
    return end && *end == L'\0' && *value <= max && text[0] != L'-';
}

// /v <name> and /ve (the unnamed default value): the value a command acts on.
// Moves i past the name it takes; false when args[i] is neither.
bool takeValueSwitch(const std::vector<std::wstring> &args, std::size_t &i, std::wstring *valueName,
                     bool *haveValue)
{
    // A /v at the end, with no name after it, is not taken; the callers then find no other meaning
    // for it and report a syntax error. The default value has an empty name, which is why
    // *haveValue is needed to tell "/ve" from no switch at all.
    if (standin::isSwitch(args[i], L"v") && i + 1 < args.size())
        *valueName = args[++i];
    else if (standin::isSwitch(args[i], L"ve"))
        valueName->clear();
    else
        return false;
    *haveValue = true;
    return true;
}

// /reg:32 and /reg:64 pick the registry view; false when the argument is neither.
bool takeViewSwitch(const std::wstring &argument, bool *view32)
{
    if (standin::isSwitch(argument, L"reg:32")) {
        *view32 = true;
        return true;
    }
    // The 64-bit view is what a command uses without a switch, so /reg:64 is accepted and changes
    // nothing.
    return standin::isSwitch(argument, L"reg:64");
}

} // namespace

int RegCommand::run(const std::vector<std::wstring> &args)
{
    // Both cases print the usage text, but only an explicit request for help counts as success.
    if (args.empty() || standin::isSwitch(args[0], L"?")) {
        standin::printLine(L"\nREG Operation [Parameter List]\n\n  Operation  == [ QUERY   | ADD    | DELETE  | IMPORT | EXPORT ]\n\n"
                           L"Return Code: (Except for REG COMPARE)\n\n  0 - Successful\n  1 - Failed\n");
        return args.empty() ? 1 : 0;
    }
    const std::wstring &operation = args[0];
    // The operation name is stripped, so in the handlers that take a key first, args[0] is the key
    // and switches start at index 1.
    const std::vector<std::wstring> rest(args.begin() + 1, args.end());
    if (equalsIgnoreCase(operation, L"QUERY"))
        return query(rest);
    if (equalsIgnoreCase(operation, L"ADD"))
        return add(rest);
    if (equalsIgnoreCase(operation, L"DELETE"))
        return remove(rest);
    if (equalsIgnoreCase(operation, L"IMPORT"))
        return importFile(rest);
    if (equalsIgnoreCase(operation, L"EXPORT"))
        return exportKey(rest);
    standin::printError(L"ERROR: Invalid syntax.\nType \"REG /?\" for usage.");
    return 1;
}

// Prints the message and returns 1, so that a handler can end with a single return statement.
int RegCommand::syntaxError(const wchar_t *operation, const std::wstring &detail)
{
    std::wstring text = L"ERROR: Invalid syntax.";
    if (!detail.empty())
        text += L" " + detail;
    text += L"\nType \"REG " + std::wstring(operation) + L" /?\" for usage.";
    standin::printError(text);
    return 1;
}

int RegCommand::invalidKeyName(const wchar_t *operation)
{
    standin::printError(L"ERROR: Invalid key name.\nType \"REG " + std::wstring(operation)
                        + L" /?\" for usage.");
    return 1;
}

int RegCommand::notFound()
{
    standin::printError(kNotFoundText);
    return 1;
}

// Fills hive, components and display text. With /reg:32, HKLM\SOFTWARE\Foo becomes SOFTWARE,
// WOW6432Node, Foo; a path that already names WOW6432Node is left alone, or the part would appear
// twice. On failure *key may be partly filled.
bool RegCommand::parseKey(const std::wstring &text, bool view32, Key *key)
{
    if (text.size() > 1 && text[0] == L'\\' && text[1] == L'\\')
        return false; // remote machines do not exist here
    std::string why;
    if (!emulated::parseRootedKey(text, &key->hive, &key->components, &why))
        return false;
    // /reg:32 sees the 32-bit view of HKLM\SOFTWARE, which lives in WOW6432Node.
    if (view32 && key->hive == Hive::LocalMachine && !key->components.empty()
        && equalsIgnoreCase(key->components[0], L"SOFTWARE")
        && !(key->components.size() > 1 && equalsIgnoreCase(key->components[1], L"WOW6432Node")))
        key->components.insert(key->components.begin() + 1, L"WOW6432Node");
    // The display text is rebuilt from the resolved parts and not copied from the argument, so
    // prompts and listings show the key that is really used, including an inserted WOW6432Node.
    key->display = emulated::hiveRootName(key->hive);
    for (const auto &c : key->components)
        key->display += L"\\" + c;
    return true;
}

// Appends to *out instead of printing, because the key's heading is written before it is known
// whether a value matches. query can then discard the whole text when nothing was found. A null
// onlyValue means every value; a pointer to an empty string means the default value.
void RegCommand::printKey(const RegKey &key, const std::wstring &display, const std::wstring *onlyValue,
                          bool recursive, int *matches, std::wstring *out)
{
    *out += L"\n" + display + L"\n";
    for (std::uint32_t i = 0;; ++i) {
        // Windows limits value names to 16383 characters, so this holds the longest one and its
        // terminator. The length is reset on every pass because enumValue overwrites it.
        std::vector<wchar_t> name(16384);
        std::uint32_t nameLength = 16384;
        std::uint32_t size = 0;
        RegType type = RegType::None;
        // Called without a data buffer, it delivers the name, the type and the size; the data is
        // fetched below once a buffer of that size exists. Any status other than success ends the
        // loop.
        if (key.enumValue(i, name.data(), &nameLength, &type, nullptr, &size) != kSuccess)
            break;
        const std::wstring valueName(name.data(), nameLength);
        if (onlyValue && !equalsIgnoreCase(valueName, *onlyValue))
            continue;
        std::vector<std::uint8_t> data(size);
        if (key.queryValue(valueName, &type, data.data(), &size) != kSuccess)
            continue;
        // Counted only after the data was read, so a value that cannot be read does not count as
        // found.
        ++*matches;
        const std::wstring shown = valueName.empty() ? std::wstring(L"(Default)") : valueName;
        *out += L"    " + shown + L"    " + typeName(static_cast<std::uint32_t>(type)) + L"    "
                + dataText(static_cast<std::uint32_t>(type), data) + L"\n";
    }
    // A query for one value without /s does not list subkeys.
    if (onlyValue && !recursive)
        return;
    std::vector<std::wstring> children;
    for (std::uint32_t i = 0;; ++i) {
        // Key names are limited to 255 characters in Windows, which leaves room for the
        // terminator.
        wchar_t name[256];
        std::uint32_t length = 256;
        if (key.enumKey(i, name, &length) != kSuccess)
            break;
        children.emplace_back(name, length);
    }
    // Without /s the direct subkeys are only named, with their full path; their values are not
    // read.
    if (!recursive) {
        if (!children.empty())
            *out += L"\n";
        for (const auto &child : children)
            *out += display + L"\\" + child + L"\n";
        return;
    }
    // The same filter and counter go down the tree, so *matches covers all levels. A subkey that
    // does not open is left out and the walk continues.
    for (const auto &child : children) {
        RegKey sub;
        if (key.openSubKey(child, RegAccess::Read, sub) == kSuccess)
            printKey(sub, display + L"\\" + child, onlyValue, true, matches, out);
    }
}

int RegCommand::query(const std::vector<std::wstring> &args)
{
    if (args.empty())
        return syntaxError(L"QUERY");
    bool recursive = false, view32 = false, haveValue = false;
    std::wstring valueName;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (takeValueSwitch(args, i, &valueName, &haveValue) || takeViewSwitch(args[i], &view32))
            continue;
        if (standin::isSwitch(args[i], L"s"))
            recursive = true;
        else
            return syntaxError(L"QUERY");
    }
    // A bare hive root is allowed here, in contrast to add and remove, which refuse a key without
    // components.
    Key key;
    if (!parseKey(args[0], view32, &key))
        return invalidKeyName(L"QUERY");
    RegKey handle;
    if (RegKey::open(key.hive, emulated::joinKeyPath(key.components), RegAccess::Read, handle) != kSuccess)
        return notFound();
    int matches = 0;
    std::wstring out;
    printKey(handle, key.display, haveValue ? &valueName : nullptr, recursive, &matches, &out);
    // Only a search for a named value can fail for lack of matches; a key without values is still
    // a successful query.
    if (haveValue && matches == 0)
        return notFound();
    standin::printLine(out);
    return 0;
}

// Works in three stages: read the switches, encode the data, then write. Bad data is reported
// before the key is created, so a failed command of that kind leaves nothing behind.
int RegCommand::add(const std::vector<std::wstring> &args)
{
    if (args.empty())
        return syntaxError(L"ADD");
    bool force = false, view32 = false, haveValue = false, haveData = false;
    // The default separator is the two characters backslash and zero as typed, not a null
    // character.
    std::wstring valueName, data, separator = L"\\0";
    std::uint32_t type = 1;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (takeValueSwitch(args, i, &valueName, &haveValue) || takeViewSwitch(args[i], &view32))
            continue;
        // A switch that needs an operand but stands last matches none of the branches and ends as
        // a syntax error. The operand is taken as it is, even if it looks like a switch. Note that
        // /s sets the separator here but means recursion in query.
        const bool hasNext = i + 1 < args.size();
        if (standin::isSwitch(args[i], L"t") && hasNext) {
            if (!parseType(args[++i], &type))
                return syntaxError(L"ADD", L"Invalid type.");
        } else if (standin::isSwitch(args[i], L"d") && hasNext) {
            data = args[++i];
            haveData = true;
        } else if (standin::isSwitch(args[i], L"s") && hasNext) {
            separator = args[++i];
        } else if (standin::isSwitch(args[i], L"f")) {
            force = true;
        } else {
            return syntaxError(L"ADD");
        }
    }
    Key key;
    if (!parseKey(args[0], view32, &key) || key.components.empty())
        return invalidKeyName(L"ADD");
    std::vector<std::uint8_t> bytes;
    switch (type) {
    case 1:
    case 2:
        bytes = utf16z(data);
        break;
    // Each part gets a null and one more null closes the list. With "a\0b" the first separator is
    // found at 1, the next search starts at 3 and runs to the end at 4, giving a, null, b, null,
    // null. Without /d only the closing null is stored.
    case 7: {
        std::wstring joined;
        std::size_t start = 0;
        while (haveData && start <= data.size()) {
            // An empty separator makes the data one single string. Searching for an empty text
            // would always hit at the start position and the loop would not advance.
            std::size_t end = separator.empty() ? std::wstring::npos : data.find(separator, start);
            if (end == std::wstring::npos)
                end = data.size();
            joined += data.substr(start, end - start);
            joined += L'\0';
            start = end + separator.size();
            if (end == data.size())
                break;
        }
        joined += L'\0';
        bytes = emulated::toUtf16Le(joined);
        break;
    }
    case 4:
    case 11: {
        unsigned long long value = 0;
        // A DWORD may go up to 4294967295. Without /d the value stays 0.
        if (haveData && !parseNumber(data, type == 4 ? 0xFFFFFFFFull : ~0ull, &value))
            return syntaxError(L"ADD", L"Specify valid numeric value for '/d'.");
        // Writes the lowest byte first, the order dataText reads: 258 is stored as 02 01 00 00.
        for (int b = 0; b < (type == 4 ? 4 : 8); ++b)
            bytes.push_back(static_cast<std::uint8_t>((value >> (8 * b)) & 0xFF));
        break;
    }
    default: {
        // Handles REG_BINARY and REG_NONE. The length must be even so that every pair below has
        // two digits.
        if (data.size() % 2 != 0)
            return syntaxError(L"ADD", L"Specify valid hexadecimal value for '/d'.");
        for (std::size_t i = 0; i < data.size(); i += 2) {
            unsigned long long byte = 0;
            // The prefix puts parseNumber into hexadecimal mode, so "0A" gives 10 and a pair such
            // as "G1" is refused.
            if (!parseNumber(L"0x" + data.substr(i, 2), 0xFF, &byte))
                return syntaxError(L"ADD", L"Specify valid hexadecimal value for '/d'.");
            bytes.push_back(static_cast<std::uint8_t>(byte));
        }
        break;
    }
    }

    RegKey handle;
    const std::wstring path = emulated::joinKeyPath(key.components);
    // The question comes up only when a value is named, /f is absent and that value already
    // exists. The query without buffers is merely a test for existence.
    if (haveValue && !force && RegKey::open(key.hive, path, RegAccess::Read, handle) == kSuccess
        && handle.queryValue(valueName, nullptr, nullptr, nullptr) == kSuccess) {
        const std::wstring shown = valueName.empty() ? std::wstring(L"(Default)") : valueName;
        if (!standin::askYesNo(L"Value " + shown + L" exists, overwrite(Yes/No)? ")) {
            standin::printLine(L"The operation was canceled by the user.");
            return 1;
        }
    }
    // Runs for existing keys too, so adding a value does not depend on the key being there.
    // Without /v or /ve the command ends with the key alone, and the type and data are not used.
    if (RegKey::create(key.hive, path, handle) != kSuccess) {
        standin::printError(L"ERROR: Access is denied.");
        return 1;
    }
    if (haveValue
        && handle.setValue(valueName, static_cast<RegType>(type), bytes.data(), static_cast<std::uint32_t>(bytes.size()))
               != kSuccess) {
        standin::printError(L"ERROR: Access is denied.");
        return 1;
    }
    standin::printLine(kSuccessText);
    return 0;
}

// Deletes one value, all values or the whole key. Answering no ends with 0 here, whereas a refused
// overwrite in add returns 1.
int RegCommand::remove(const std::vector<std::wstring> &args)
{
    if (args.empty())
        return syntaxError(L"DELETE");
    bool force = false, view32 = false, haveValue = false, allValues = false;
    std::wstring valueName;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (takeValueSwitch(args, i, &valueName, &haveValue) || takeViewSwitch(args[i], &view32))
            continue;
        if (standin::isSwitch(args[i], L"va"))
            allValues = true;
        else if (standin::isSwitch(args[i], L"f"))
            force = true;
        else
            return syntaxError(L"DELETE");
    }
    // One value and all values exclude each other; without this test the /va would be ignored
    // silently.
    if (haveValue && allValues)
        return syntaxError(L"DELETE");
    Key key;
    if (!parseKey(args[0], view32, &key) || key.components.empty())
        return invalidKeyName(L"DELETE");
    const std::wstring path = emulated::joinKeyPath(key.components);
    RegKey handle;
    // Opened before any question is asked, so a missing key is reported without a prompt.
    if (RegKey::open(key.hive, path, RegAccess::AllAccess, handle) != kSuccess)
        return notFound();

    if (haveValue) {
        if (handle.queryValue(valueName, nullptr, nullptr, nullptr) != kSuccess)
            return notFound();
        const std::wstring shown = valueName.empty() ? std::wstring(L"(Default)") : valueName;
        if (!force && !standin::askYesNo(L"Delete the registry value " + shown + L" (Yes/No)? "))
            return 0;
        if (handle.deleteValue(valueName) != kSuccess)
            return notFound();
    } else if (allValues) {
        if (!force && !standin::askYesNo(L"Delete all values under the registry key " + key.display + L" (Yes/No)? "))
            return 0;
        // Only running out of values is success; a value that cannot be
        // deleted must not be reported as "completed successfully".
        Status status = kSuccess;
        while (true) {
            wchar_t name[16384];
            std::uint32_t length = 16384;
            // Always asks for index 0, because the remaining values move down after each deletion;
            // a rising index would skip every second one. A failed deletion must leave the loop,
            // or the same value would come up forever.
            status = handle.enumValue(0, name, &length, nullptr, nullptr, nullptr);
            if (status != kSuccess)
                break;
            status = handle.deleteValue(std::wstring(name, length));
            if (status != kSuccess)
                break;
        }
        if (status != kNoMoreItems) {
            standin::printError(L"ERROR: Access is denied.");
            return 1;
        }
    } else {
        if (!force && !standin::askYesNo(L"Permanently delete the registry key " + key.display + L" (Yes/No)? "))
            return 0;
        RegKey parent;
        // A key is deleted through its parent. The check for empty components above guarantees
        // that a last part exists; for a key directly below the root the parent path is empty and
        // means the hive itself.
        const std::vector<std::wstring> parentPath(key.components.begin(), key.components.end() - 1);
        if (RegKey::open(key.hive, emulated::joinKeyPath(parentPath), RegAccess::DeleteTree, parent) != kSuccess
            || parent.deleteTree(key.components.back()) != kSuccess)
            return notFound();
    }
    standin::printLine(kSuccessText);
    return 0;
}

// The view switches are accepted but have no effect, since the file names its keys in full.
// Exactly one argument must remain as the file.
int RegCommand::importFile(const std::vector<std::wstring> &args)
{
    std::vector<std::wstring> files;
    for (const auto &arg : args) {
        if (!standin::isSwitch(arg, L"reg:32") && !standin::isSwitch(arg, L"reg:64"))
            files.push_back(arg);
    }
    if (files.size() != 1)
        return syntaxError(L"IMPORT");
    std::vector<std::uint8_t> bytes;
    if (!emulated::fileops::readFile(standin::fileArgument(files[0]), &bytes)) {
        standin::printError(L"ERROR: Error opening the file. There may be a disk or file system error.");
        return 1;
    }
    std::string error;
    // The general message comes first, as the Windows tool words it, and the actual reason follows
    // in parentheses.
    if (!emulated::importRegistry(bytes, &error)) {
        standin::printError(L"ERROR: Error accessing the registry.");
        standin::printError(L"(" + emulated::fromUtf8(error) + L")");
        return 1;
    }
    standin::printLine(kSuccessText);
    return 0;
}

// Builds the complete text in memory before it looks at the target, so a missing key neither asks
// about an existing file nor changes it.
int RegCommand::exportKey(const std::vector<std::wstring> &args)
{
    std::vector<std::wstring> positional;
    bool overwrite = false, view32 = false;
    for (const auto &arg : args) {
        if (standin::isSwitch(arg, L"y"))
            overwrite = true;
        else if (takeViewSwitch(arg, &view32))
            continue;
        else if (!arg.empty() && arg[0] == L'/')
            return syntaxError(L"EXPORT");
        else
            positional.push_back(arg);
    }
    // Exactly two arguments must remain, first the key and then the file; switches may stand
    // anywhere between them.
    if (positional.size() != 2)
        return syntaxError(L"EXPORT");
    Key key;
    if (!parseKey(positional[0], view32, &key))
        return invalidKeyName(L"EXPORT");
    const auto machine = emulated::MachineState::current();
    std::wstring text = std::wstring(emulated::RegExport::header()) + L"\n";
    bool found = false;
    // The node belongs to the store's tree and is used only inside the callback, which appends the
    // key's content to the text before read returns.
    const Status status = machine->registry->read(key.hive, [&](emulated::RegNode *root, std::uint64_t) {
        const emulated::RegNode *node = emulated::findNode(root, key.components);
        if (!node)
            return kFileNotFound;
        found = true;
        emulated::RegExport::appendKey(text, key.display, *node, true);
        return kSuccess;
    });
    if (status != kSuccess || !found)
        return notFound();
    text += L"\n";
    const std::string target = standin::fileArgument(positional[1]);
    // The tests run in this order so that the question appears only for an existing file and only
    // without /y.
    if (emulated::fileops::exists(target) && !overwrite
        && !standin::askYesNo(L"File " + positional[1] + L" already exists. Overwrite (Yes/No)? ")) {
        standin::printLine(L"The operation was canceled by the user.");
        return 1;
    }
    const std::vector<std::uint8_t> bytes = emulated::RegExport::toUtf16File(text);
    if (!emulated::fileops::writeFile(target, bytes.data(), bytes.size())) {
        standin::printError(L"ERROR: Error opening the file. There may be a disk or file system error.");
        return 1;
    }
    standin::printLine(kSuccessText);
    return 0;
}
