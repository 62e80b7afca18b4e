/*
 * Recognises a small fixed set of PowerShell scripts and extracts the one quoted value each
 * carries. parse first has tokenize split the script into words, symbols and strings, then
 * compares the whole token list with each known shape until one fits. Nothing is executed here:
 * the caller gets a kind and a value, or the kind Invalid with a reason. The wildcard functions
 * are separate from parsing and serve the caller when it applies the value to package names.
 * Character comparison there goes through case folding on both sides.
 */
#include "PowerShellCommand.h"

#include "platform/emulated/WideText.h"

#include <cwctype>

namespace {

using Token = PowerShellCommand::Token;

// One element of a shape: a word compared without case, a symbol, or the value.
struct Pattern
{
    Token::Type type;
    const wchar_t *text; // null for the value
};

// Short names that keep the shape tables below readable. V marks the place of the quoted value, so
// its pattern has no text to compare.
constexpr Token::Type W = Token::Type::Word;
constexpr Token::Type S = Token::Type::Symbol;
constexpr Token::Type V = Token::Type::String;

// The four shapes have 3, 4, 18 and 7 tokens. As matches demands equal length, a script can fit at
// most one of them, and the order in which parse tries them does not matter.
const std::vector<Pattern> kRemove = {{W, L"Remove-AppxPackage"}, {W, L"-Package"}, {V, nullptr}};
const std::vector<Pattern> kRemoveAll = {{W, L"Remove-AppxPackage"}, {W, L"-AllUsers"}, {W, L"-Package"}, {V, nullptr}};
const std::vector<Pattern> kRemoveProvisioned = {
    {W, L"Get-AppxProvisionedPackage"}, {W, L"-Online"}, {S, L"|"}, {W, L"Where-Object"}, {S, L"{"},
    {W, L"$_.DisplayName"}, {W, L"-like"}, {V, nullptr}, {S, L"}"}, {S, L"|"}, {W, L"ForEach-Object"},
    {S, L"{"}, {W, L"Remove-AppxProvisionedPackage"}, {W, L"-Online"}, {W, L"-PackageName"},
    {W, L"$_.PackageName"}, {W, L"-AllUsers"}, {S, L"}"}};
// ".PackageFullName" is a word of its own because tokenize ends the preceding token at the closing
// parenthesis.
const std::vector<Pattern> kList = {{S, L"("}, {W, L"Get-AppxPackage"}, {W, L"-Name"}, {V, nullptr},
                                    {W, L"-AllUsers"}, {S, L")"}, {W, L".PackageFullName"}};

// Succeeds only if every token fits; extra or missing tokens fail at once. *value may already be
// set when a later token fails, so a caller must not use it after false.
bool matches(const std::vector<Token> &tokens, const std::vector<Pattern> &shape, std::wstring *value)
{
    if (tokens.size() != shape.size())
        return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        // Types are compared as well as text, so a quoted '-Package' is a string and does not pass
        // for the parameter.
        if (tokens[i].type != shape[i].type)
            return false;
        if (shape[i].text == nullptr)
            *value = tokens[i].text;
        else if (!platform::emulated::equalsIgnoreCase(tokens[i].text, shape[i].text))
            return false;
    }
    return true;
}

// These characters are tokens by themselves even without spaces around them. No shape contains
// ';', so a script with a second command after it matches nothing.
bool isSymbol(wchar_t ch)
{
    return ch == L'|' || ch == L'{' || ch == L'}' || ch == L'(' || ch == L')' || ch == L';';
}

// Tests one character against the set and moves the position past it whether or not it matched.
// For "[a-c]x" the position goes from 1 to 5, the index of x.
bool matchSet(const std::wstring &pattern, std::size_t *position, wchar_t ch)
{
    // *position is just past '['; leaves it just past ']'.
    bool found = false;
    std::size_t i = *position;
    const wchar_t folded = platform::emulated::foldChar(ch);
    while (i < pattern.size() && pattern[i] != L']') {
        wchar_t low = platform::emulated::foldChar(pattern[i]);
        wchar_t high = low;
        // A dash makes a range only with a character on both sides. In "[a-]" the ']' follows the
        // dash, so 'a' and '-' are each compared literally.
        if (i + 2 < pattern.size() && pattern[i + 1] == L'-' && pattern[i + 2] != L']') {
            high = platform::emulated::foldChar(pattern[i + 2]);
            i += 2;
        }
        // The scan goes on after a hit, because the position must still reach the closing bracket.
        if (folded >= low && folded <= high)
            found = true;
        ++i;
    }
    *position = i < pattern.size() ? i + 1 : i;
    return found;
}

// Matches the pattern from p against the text from t, and both must end together. It calls itself
// only at '*', so each further star multiplies the starting points that may be tried.
bool wildcardFrom(const std::wstring &pattern, std::size_t p, const std::wstring &text, std::size_t t)
{
    while (p < pattern.size()) {
        const wchar_t ch = pattern[p];
        if (ch == L'*') {
            // Tries the rest of the pattern at every possible end of the star's run. Starting at t
            // allows an empty run, and including text.size() lets a trailing star take everything.
            // With "Mic*ft" and "Microsoft" the rest "ft" fits at index 7.
            for (std::size_t start = t; start <= text.size(); ++start) {
                if (wildcardFrom(pattern, p + 1, text, start))
                    return true;
            }
            return false;
        }
        if (t >= text.size())
            return false;
        if (ch == L'?') {
            ++p;
        } else if (ch == L'[') {
            ++p;
            if (!matchSet(pattern, &p, text[t]))
                return false;
        } else {
            if (platform::emulated::foldChar(ch) != platform::emulated::foldChar(text[t]))
                return false;
            ++p;
        }
        ++t;
    }
    return t == text.size();
}

} // namespace

bool PowerShellCommand::isQuote(wchar_t ch)
{
    return ch == L'\'' || ch == 0x2018 || ch == 0x2019 || ch == 0x201A || ch == 0x201B;
}

// On failure the tokens read so far stay in the list, so the result counts only when true is
// returned. *error is written only on failure.
bool PowerShellCommand::tokenize(const std::wstring &script, std::vector<Token> *tokens, std::wstring *error)
{
    tokens->clear();
    std::size_t i = 0;
    while (i < script.size()) {
        const wchar_t ch = script[i];
        if (std::iswspace(ch)) {
            ++i;
        } else if (isQuote(ch)) {
            std::wstring text;
            ++i;
            for (;;) {
                if (i >= script.size()) {
                    *error = L"The string is missing the terminator: '.";
                    return false;
                }
                if (isQuote(script[i])) {
                    // Doubled quotes are tested before the end of the string: 'a''b' gives a'b.
                    // The empty string '' ends at its second quote and still yields a token, with
                    // empty text.
                    if (i + 1 < script.size() && isQuote(script[i + 1])) {
                        text.push_back(script[i + 1]);
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                text.push_back(script[i++]);
            }
            tokens->push_back({Token::Type::String, text});
        } else if (isSymbol(ch)) {
            tokens->push_back({Token::Type::Symbol, std::wstring(1, ch)});
            ++i;
        } else if (ch == L'"' || ch == L'`' || ch == 0x201C || ch == 0x201D || ch == 0x201E) {
            *error = L"This stand-in reads single-quoted strings only.";
            return false;
        } else {
            std::wstring word;
            // The character that started this branch is none of the stop characters, so at least
            // one is consumed and the outer loop always advances.
            while (i < script.size() && !std::iswspace(script[i]) && !isQuote(script[i]) && !isSymbol(script[i])
                   && script[i] != L'"' && script[i] != L'`') {
                word.push_back(script[i++]);
            }
            tokens->push_back({Token::Type::Word, word});
        }
    }
    return true;
}

// The kind stays Invalid until a shape fits, so both failure paths return a command that holds
// only a reason.
PowerShellCommand PowerShellCommand::parse(const std::wstring &script)
{
    PowerShellCommand command;
    std::vector<Token> tokens;
    if (!tokenize(script, &tokens, &command.error))
        return command;
    const std::pair<const std::vector<Pattern> *, Kind> shapes[] = {
        {&kRemove, Kind::RemovePackage},
        {&kRemoveAll, Kind::RemovePackageForAllUsers},
        {&kRemoveProvisioned, Kind::RemoveProvisioned},
        {&kList, Kind::ListFullNames},
    };
    for (const auto &[shape, kind] : shapes) {
        if (matches(tokens, *shape, &command.value)) {
            command.kind = kind;
            return command;
        }
    }
    // A near miss can leave a value behind: "(Get-AppxPackage -Name 'x' -User).PackageFullName"
    // has the right length and stores x before "-User" fails.
    command.value.clear();
    command.error = L"The command is not one this stand-in runs: " + script;
    return command;
}

// The pattern must cover the whole text: "Foo" does not match "Foobar", while "Foo*" does.
bool wildcardMatch(const std::wstring &pattern, const std::wstring &text)
{
    return wildcardFrom(pattern, 0, text, 0);
}
