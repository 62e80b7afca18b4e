/*
 * Scans the string once from left to right, building one argument in current and pushing it at an
 * unquoted separator or at the end. An unclosed quote is no error; the rest of the string belongs
 * to the last argument.
 */
#include "platform/emulated/CommandLine.h"

namespace platform::emulated {

std::vector<std::wstring> splitCommandLineArguments(const std::wstring &parameters)
{
    std::vector<std::wstring> args;
    std::wstring current;
    // Kept apart from current.empty(), so that a bare "" still yields an empty argument.
    bool haveArg = false;
    bool inQuotes = false;
    const std::size_t n = parameters.size();
    std::size_t i = 0;
    while (i < n) {
        const wchar_t ch = parameters[i];
        if ((ch == L' ' || ch == L'\t') && !inQuotes) {
            if (haveArg) {
                args.push_back(current);
                current.clear();
                haveArg = false;
            }
            ++i;
            continue;
        }
        haveArg = true;
        if (ch == L'\\') {
            std::size_t count = 0;
            while (i < n && parameters[i] == L'\\') {
                ++count;
                ++i;
            }
            if (i < n && parameters[i] == L'"') {
                // Three backslashes and a quote give one backslash and a literal quote; with two,
                // the quote stays unread and toggles inQuotes on the next pass.
                current.append(count / 2, L'\\');
                if (count % 2 == 1) {
                    current.push_back(L'"');
                    ++i;
                }
                // An even count leaves the quote to the quote rule below.
            } else {
                current.append(count, L'\\');
            }
            continue;
        }
        if (ch == L'"') {
            if (inQuotes && i + 1 < n && parameters[i + 1] == L'"') {
                current.push_back(L'"');
                inQuotes = false;
                i += 2;
                continue;
            }
            inQuotes = !inQuotes;
            ++i;
            continue;
        }
        current.push_back(ch);
        ++i;
    }
    if (haveArg)
        args.push_back(current);
    return args;
}

} // namespace platform::emulated
