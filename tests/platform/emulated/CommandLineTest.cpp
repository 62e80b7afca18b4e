/*
 * Checks, case by case, that a parameter string splits into the arguments that CommandLineToArgvW
 * would give.
 */
#include "platform/emulated/CommandLine.h"

#include <gtest/gtest.h>

using platform::emulated::splitCommandLineArguments;

TEST(CommandLine, SplitsParametersAsCommandLineToArgvW)
{
    struct Case
    {
        const char *name;
        // Parameters only, with no program name in front, since Windows parses a leading program
        // name by different backslash rules.
        std::wstring parameters;
        std::vector<std::wstring> arguments;
    };
    // Before a quote, each pair of backslashes gives one, and an odd one left over makes the quote
    // literal: a\\\"b becomes a\"b. A doubled quote inside quotes gives one quote and also ends
    // the quoted part, which is why "a""b c" splits at its blank.
    const Case cases[] = {
        {"empty", L"", {}},
        {"only blanks", L"  \t ", {}},
        {"plain words", L"/S /quiet", {L"/S", L"/quiet"}},
        {"tabs and runs of spaces", L"a\t\tb   c", {L"a", L"b", L"c"}},
        {"quoted path with spaces", L"\"C:\\Program Files\\App\\u.exe\" /x", {L"C:\\Program Files\\App\\u.exe", L"/x"}},
        {"backslashes without quote are literal", L"C:\\a\\\\b\\", {L"C:\\a\\\\b\\"}},
        {"escaped quote", L"a\\\"b", {L"a\"b"}},
        {"two backslashes before a quote", L"\"a\\\\\" b", {L"a\\", L"b"}},
        {"three backslashes before a quote", L"a\\\\\\\"b", {L"a\\\"b"}},
        {"quotes inside a word", L"/D=\"C:\\My Dir\" next", {L"/D=C:\\My Dir", L"next"}},
        {"empty quoted argument", L"a \"\" b", {L"a", L"", L"b"}},
        {"doubled quote inside quotes", L"\"a\"\"b c\"", {L"a\"b", L"c"}},
        {"unterminated quote runs to the end", L"\"a b", {L"a b"}},
        {"msiexec form", L"/X{1234-ABCD} /quiet /norestart", {L"/X{1234-ABCD}", L"/quiet", L"/norestart"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(splitCommandLineArguments(c.parameters), c.arguments);
    }
}
