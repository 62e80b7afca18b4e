// Windows command-line splitting (CommandLineToArgvW's rules): the arguments
// it gives, quoted the way a caller quotes them, split back to themselves.

#include "FuzzSupport.h"

#include "platform/emulated/CommandLine.h"
#include "platform/emulated/WideText.h"

using namespace platform::emulated;

namespace {

// The inverse of the splitting rules: quotes around an argument with blanks or
// quotes, a backslash before each quote, backslashes before a quote doubled.
std::wstring quoted(const std::wstring &argument)
{
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos)
        return argument;
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t ch : argument) {
        if (ch == L'\\') {
            ++backslashes;
            continue;
        }
        if (ch == L'"') {
            out.append(backslashes * 2 + 1, L'\\');
            out += L'"';
        } else {
            out.append(backslashes, L'\\');
            out += ch;
        }
        backslashes = 0;
    }
    out.append(backslashes * 2, L'\\');
    out += L'"';
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::wstring parameters = fromUtf8(fuzz::bytesAsString(data, size));
    const std::vector<std::wstring> arguments = splitCommandLineArguments(parameters);
    std::wstring joined;
    for (const auto &argument : arguments) {
        // Separators only ever come back inside quotes.
        if (!joined.empty())
            joined += L' ';
        joined += quoted(argument);
    }
    FUZZ_CHECK(splitCommandLineArguments(joined) == arguments);
    return 0;
}
