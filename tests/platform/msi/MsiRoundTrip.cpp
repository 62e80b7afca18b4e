// The Windows side of the Windows Installer round trip, run under Wine:
//
//   msi_roundtrip read <product code> <entry file>
//       finds the product's uninstall entry in the 64-bit view through the
//       platform registry and writes DisplayName, Publisher and
//       UninstallString to the file (UTF-8, "name=value" lines);
//   msi_roundtrip run <command file>
//       starts line 1 (program) with line 2 (parameters) through the
//       platform's ShellExecuteEx and waits, as the uninstaller runner does;
//       exit 0 when the program exited with 0;
//   msi_roundtrip gone <product code> <file>
//       exit 0 when the entry and the file no longer exist.

#include "platform/Processes.h"
#include "platform/Registry.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Ends in a backslash because readEntry and checkGone append the product code directly.
const std::wstring kUninstall = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

// Treats each wchar_t as one UTF-16 unit and joins surrogate pairs before encoding. D83D DE00
// gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, written as F0 9F 98 80. A high surrogate at the
// very end has no partner and takes the three-byte branch.
std::string toUtf8(const std::wstring &text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint32_t cp = static_cast<std::uint32_t>(text[i]) & 0xFFFF;
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < text.size()) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + ((static_cast<std::uint32_t>(text[++i]) & 0xFFFF) - 0xDC00);
        }
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

// The reverse of toUtf8, producing UTF-16 units: F0 9F 98 80 becomes 0x1F600 and then the pair
// D83D DE00. A sequence cut off by the end of the text yields whatever bits were gathered so far.
std::wstring fromUtf8(const std::string &text)
{
    std::wstring out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        std::uint32_t cp = c;
        std::size_t extra = 0;
        // The lead byte is tested from the longest form down, because a byte from F0 up would also
        // pass the E0 and C0 tests. The mask keeps the payload bits, and "extra" is the number of
        // continuation bytes.
        if (c >= 0xF0) { cp = c & 0x07; extra = 3; }
        else if (c >= 0xE0) { cp = c & 0x0F; extra = 2; }
        else if (c >= 0xC0) { cp = c & 0x1F; extra = 1; }
        ++i;
        for (std::size_t k = 0; k < extra && i < text.size(); ++k, ++i)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
        if (cp >= 0x10000) {
            out += static_cast<wchar_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<wchar_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += static_cast<wchar_t>(cp);
        }
    }
    return out;
}

std::wstring wide(const char *text)
{
    return fromUtf8(text);
}

// RegQueryValueExW into a zero-filled buffer, up to the first NUL, as the
// inventory reads its strings.
std::wstring readString(const platform::RegKey &key, const wchar_t *name)
{
    std::array<wchar_t, 1024> buffer{};
    platform::RegType type = platform::RegType::None;
    // The size is passed in bytes, not characters. A value that cannot be read, for instance
    // because it is missing, comes back as an empty string, so callers cannot tell it from an
    // empty one.
    std::uint32_t size = sizeof(buffer);
    if (key.queryValue(name, &type, reinterpret_cast<std::uint8_t *>(buffer.data()), &size) != platform::kSuccess)
        return {};
    return std::wstring(buffer.data());
}

int readEntry(const std::wstring &code, const std::wstring &file)
{
    platform::RegKey entry;
    const platform::Status status =
        platform::RegKey::open(platform::Hive::LocalMachine, kUninstall + code, platform::RegAccess::Read, entry);
    if (status != platform::kSuccess) {
        std::fprintf(stderr, "no uninstall entry for %s (status %d)\n", toUtf8(code).c_str(), status);
        return 1;
    }
    const std::wstring uninstallString = readString(entry, L"UninstallString");
    // Binary mode keeps the line ends as a bare "\n" on Windows too.
    std::ofstream out(std::filesystem::path(file), std::ios::binary | std::ios::trunc);
    out << "DisplayName=" << toUtf8(readString(entry, L"DisplayName")) << "\n"
        << "Publisher=" << toUtf8(readString(entry, L"Publisher")) << "\n"
        << "UninstallString=" << toUtf8(uninstallString) << "\n";
    std::printf("UninstallString: %s\n", toUtf8(uninstallString).c_str());
    // Only UninstallString is required, since the next step needs a command; an empty DisplayName
    // or Publisher still lets the mode succeed.
    return out.good() && !uninstallString.empty() ? 0 : 1;
}

int runCommand(const std::wstring &file)
{
    // Binary mode does no line-end translation, so the command file needs bare "\n" line ends; a
    // "\r" would become part of the program name.
    std::ifstream in(std::filesystem::path(file), std::ios::binary);
    std::string program, parameters;
    if (!std::getline(in, program)) {
        std::fprintf(stderr, "no command in the file\n");
        return 1;
    }
    // The second line may be missing, in which case the program starts without parameters.
    std::getline(in, parameters);
    std::printf("starting %s %s\n", program.c_str(), parameters.c_str());

    platform::ShellExecuteRequest request;
    // Without the no-close flag ShellExecuteEx hands back no process handle, and there would be
    // nothing to wait for or to read an exit code from.
    request.mask = platform::kSeeMaskNoCloseProcess | platform::kSeeMaskNoAsync;
    request.verb = L"open";
    request.file = fromUtf8(program);
    request.parameters = fromUtf8(parameters);
    request.show = platform::kSwShowNormal;
    platform::ProcessHandle process;
    std::uint32_t lastError = 0;
    // ShellExecuteEx can succeed without starting a new process, so the handle is checked as well.
    if (!platform::shellExecute(request, &process, &lastError) || !process.isValid()) {
        std::fprintf(stderr, "ShellExecuteEx failed: %u\n", lastError);
        return 1;
    }
    const std::uint32_t waitResult = process.wait(300000);
    // Starts as a failure, so an exit code that could not be read does not pass for success. The
    // wait result is only printed and does not affect the outcome.
    std::uint32_t exitCode = 1;
    process.exitCode(&exitCode);
    std::printf("exit code %u, wait result %u\n", exitCode, waitResult);
    return exitCode == 0 ? 0 : 1;
}

int checkGone(const std::wstring &code, const std::wstring &file)
{
    platform::RegKey entry;
    const platform::Status status =
        platform::RegKey::open(platform::Hive::LocalMachine, kUninstall + code, platform::RegAccess::Read, entry);
    // Only "not found" counts as gone. Any other status, such as denied access, reports the entry
    // as still there.
    const bool entryGone = status == platform::kFileNotFound;
    std::error_code error;
    const bool fileGone = !std::filesystem::exists(std::filesystem::path(file), error);
    std::printf("entry %s, file %s\n", entryGone ? "gone" : "still there", fileGone ? "gone" : "still there");
    return entryGone && fileGone ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    // Each mode also requires its exact number of arguments; anything else ends with 2, which
    // keeps wrong usage apart from the 1 of a failed step.
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "read" && argc == 4)
        return readEntry(wide(argv[2]), wide(argv[3]));
    if (mode == "run" && argc == 3)
        return runCommand(wide(argv[2]));
    if (mode == "gone" && argc == 4)
        return checkGone(wide(argv[2]), wide(argv[3]));
    std::fprintf(stderr, "usage: msi_roundtrip read <code> <entry file> | run <command file> | gone <code> <file>\n");
    return 2;
}
