/*
 * Expands %NAME% references from the process environment, finds a file's icon and resolves strings
 * that begin with @. The last two work on files of the current machine and fail when there is
 * none. Short buffers are handled in two ways: expandEnvironmentStrings() writes nothing and
 * returns the size needed, while loadIndirectString() stores a cut, terminated text and reports an
 * error code.
 */
#include "platform/Shell.h"

#include "platform/Paths.h"
#include "platform/emulated/FileOps.h"
#include "platform/emulated/IconFile.h"
#include "platform/emulated/MachineState.h"
#include "platform/emulated/PathMapping.h"
#include "platform/emulated/WideText.h"

#include <cstdlib>
#include <cstring>
#include <sstream>

extern char **environ;

namespace platform {

namespace {

constexpr std::int32_t kSOk = 0;
constexpr std::int32_t kEFail = static_cast<std::int32_t>(0x80004005u);
constexpr std::int32_t kEInvalidArg = static_cast<std::int32_t>(0x80070057u);
// 0x8007 in the upper half marks a Win32 error wrapped as an HRESULT: 0x7A is error 122. The cast
// keeps the bits, so failures are negative numbers.
constexpr std::int32_t kEInsufficientBuffer = static_cast<std::int32_t>(0x8007007Au);

// Environment names compare without case on Windows.
bool lookupVariable(const std::wstring &name, std::wstring *value)
{
    if (name.empty())
        return false;
    const std::string narrow = emulated::toUtf8(name);
    // The exact spelling wins, so Path and PATH can both be set and each is found by its own name.
    // Any other casing gets the first match in environ order.
    if (const char *exact = std::getenv(narrow.c_str())) {
        *value = emulated::fromUtf8(exact);
        return true;
    }
    for (char **entry = environ; entry && *entry; ++entry) {
        const char *eq = std::strchr(*entry, '=');
        if (!eq || eq == *entry)
            continue;
        if (emulated::equalsIgnoreCase(emulated::fromUtf8(std::string(*entry, static_cast<std::size_t>(eq - *entry))), name)) {
            *value = emulated::fromUtf8(eq + 1);
            return true;
        }
    }
    return false;
}

// outSize must be at least 1, since outSize - 1 would wrap at 0 and let the copy overrun. With
// outSize 4, "abcdef" is stored as "abc" and a terminator.
void copyTruncated(const std::wstring &text, wchar_t *out, std::uint32_t outSize)
{
    const std::size_t n = text.size() < outSize - 1 ? text.size() : outSize - 1;
    std::memcpy(out, text.data(), n * sizeof(wchar_t));
    out[n] = L'\0';
}

} // namespace

std::uint32_t expandEnvironmentStrings(const std::wstring &source, wchar_t *buffer, std::uint32_t bufferSize)
{
    std::wstring result;
    std::size_t i = 0;
    while (i < source.size()) {
        if (source[i] != L'%') {
            result.push_back(source[i++]);
            continue;
        }
        const std::size_t close = source.find(L'%', i + 1);
        // A percent sign without a partner is plain text, and so is all that follows it.
        if (close == std::wstring::npos) {
            result.append(source, i, std::wstring::npos);
            break;
        }
        std::wstring value;
        if (lookupVariable(source.substr(i + 1, close - i - 1), &value)) {
            // The value is not scanned again, so percent signs inside it stay literal.
            result += value;
        } else {
            // Unknown (or empty) names stay as written, percent signs included.
            result.append(source, i, close - i + 1);
        }
        // The closing sign is used up even for an unknown name and cannot open the next reference:
        // with A unset, "%A%TEMP%" comes out unchanged.
        i = close + 1;
    }
    // Counts the terminator, so a return value above bufferSize tells the caller that nothing was
    // written. A null buffer just asks for the size.
    const auto needed = static_cast<std::uint32_t>(result.size() + 1);
    if (buffer && needed <= bufferSize) {
        std::memcpy(buffer, result.data(), result.size() * sizeof(wchar_t));
        buffer[result.size()] = L'\0';
    }
    return needed;
}

std::optional<IconBitmap> fileIcon(const std::wstring &path, int index)
{
    const auto machine = emulated::MachineState::current();
    if (!machine)
        return std::nullopt;
    const std::string host = emulated::mapToHost(*machine, path);
    if (!emulated::fileops::exists(host))
        return std::nullopt;

    if (!emulated::fileops::isDirectory(host)) {
        // ExtractIconExW: an .ico file is its own (only) icon; any other file of
        // the machine may carry icons in <root>/icons (the emulated resource
        // section), a negative index naming a resource id as it stands.
        std::string iconFile;
        const std::wstring lower = emulated::fold(emulated::fromUtf8(host));
        // fold() gives upper case, hence the capitals in the literal; "a.ico" and "a.Ico" both
        // match.
        if (lower.size() > 4 && lower.compare(lower.size() - 4, 4, L".ICO") == 0) {
            // Another index leaves iconFile empty, which leads to the generic icon below.
            if (index == 0)
                iconFile = host;
        } else {
            // The added slash keeps a sibling folder whose name merely starts the same from
            // matching, and makes the remainder a path relative to the drive.
            const std::string driveC = machine->driveC() + "/";
            if (host.compare(0, driveC.size(), driveC) == 0)
                iconFile = emulated::IconFile::resourceIconPath(machine->root, host.substr(driveC.size()), index);
        }
        std::vector<std::uint8_t> bytes;
        // An icon that cannot be read or decoded is no failure; control falls through to the
        // generic icon.
        if (!iconFile.empty() && emulated::fileops::readFile(iconFile, &bytes)) {
            if (auto bitmap = emulated::IconFile::decode(bytes, 32))
                return bitmap;
        }
    }
    // SHGetFileInfoW(SHGFI_ICON) gives every existing file the shell's icon.
    return emulated::IconFile::genericFileIcon();
}

std::int32_t loadIndirectString(const std::wstring &source, wchar_t *out, std::uint32_t outSize)
{
    if (!out || outSize == 0)
        return kEInvalidArg;
    if (source.empty() || source[0] != L'@') {
        // Not an indirect string: SHLoadIndirectString copies it as it is.
        copyTruncated(source, out, outSize);
        // The terminator needs a place too: four characters in a buffer of four are cut to three
        // and reported.
        return source.size() < outSize ? kSOk : kEInsufficientBuffer;
    }
    const auto machine = emulated::MachineState::current();
    if (!machine)
        return kEFail;
    std::string table;
    if (!emulated::fileops::readText(machine->root + "/shell/indirect-strings.txt", &table))
        return kEFail;
    std::istringstream lines(table);
    std::string line;
    while (std::getline(lines, line)) {
        // getline removes just the line feed, so a table with CRLF line ends would otherwise leave
        // a carriage return in the text.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos)
            continue;
        // Each table line is the full @ string, a tab and its text. The match is exact, case
        // included, and the first one wins; without a match out stays untouched.
        if (emulated::fromUtf8(line.substr(0, tab)) == source) {
            const std::wstring text = emulated::fromUtf8(line.substr(tab + 1));
            copyTruncated(text, out, outSize);
            return text.size() < outSize ? kSOk : kEInsufficientBuffer;
        }
    }
    return kEFail;
}

} // namespace platform
