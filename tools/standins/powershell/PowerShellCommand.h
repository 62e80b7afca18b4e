#pragma once

#include <string>
#include <vector>

// The PowerShell command lines the powershell stand-in understands: the four
// Appx command shapes the Windows apps page runs, each carrying one value in a
// single-quoted string. Strings are read the way PowerShell reads them: any of
// ' U+2018 U+2019 U+201A U+201B opens and closes one, and two quote characters
// in a row stand for the second one.
class PowerShellCommand
{
public:
    enum class Kind {
        Invalid,
        RemovePackage,            // Remove-AppxPackage -Package '<full name>'
        RemovePackageForAllUsers, // Remove-AppxPackage -AllUsers -Package '<full name>'
        RemoveProvisioned,        // Get-AppxProvisionedPackage -Online | Where-Object {...} | ForEach-Object {...}
        ListFullNames,            // (Get-AppxPackage -Name '<name>' -AllUsers).PackageFullName
    };

    struct Token
    {
        enum class Type { Word, String, Symbol } type;
        std::wstring text;
    };

    static bool isQuote(wchar_t ch);

    // False with a reason for an unterminated string or a construct the
    // stand-in does not read (double quotes, escapes, sub-expressions).
    static bool tokenize(const std::wstring &script, std::vector<Token> *tokens, std::wstring *error);

    // The command's shape and its value; Invalid with a reason for anything else.
    static PowerShellCommand parse(const std::wstring &script);

    Kind kind = Kind::Invalid;
    std::wstring value; // the string's content (for RemoveProvisioned the -like pattern)
    std::wstring error;
};

// PowerShell's -like: '*' any run, '?' one character, [abc] / [a-z] a set;
// without regard to case.
bool wildcardMatch(const std::wstring &pattern, const std::wstring &text);
