#include "common/StandinSupport.h"

#include "platform/Paths.h"
#include "platform/emulated/EmulatedMachine.h"
#include "platform/emulated/FileOps.h"
#include "platform/emulated/WideText.h"

#include <cstdio>
#include <iostream>

namespace standin {

std::vector<std::wstring> arguments(int argc, char **argv)
{
    std::vector<std::wstring> out;
    for (int i = 1; i < argc; ++i)
        out.push_back(platform::emulated::fromUtf8(argv[i]));
    return out;
}

bool attachMachine(const char *toolName)
{
    std::wstring error;
    if (platform::emulated::attachStandinMachine(&error))
        return true;
    std::fprintf(stderr, "%s: %s\n", toolName, platform::emulated::toUtf8(error).c_str());
    return false;
}

// The name is given without its prefix: "S" matches "/S" and "-s", while a lone "/" is too short.
bool isSwitch(const std::wstring &argument, const wchar_t *name)
{
    if (argument.size() < 2 || (argument[0] != L'/' && argument[0] != L'-'))
        return false;
    return platform::emulated::equalsIgnoreCase(argument.substr(1), name);
}

std::string fileArgument(const std::wstring &argument)
{
    using platform::emulated::toUtf8;
    // A leading slash counts as absolute, so "/S" would pass for a path; test for switches first.
    const bool absolute = (argument.size() > 1 && argument[1] == L':') || (!argument.empty() && argument[0] == L'/')
                          || (argument.size() > 1 && argument[0] == L'\\' && argument[1] == L'\\');
    if (absolute)
        return toUtf8(platform::hostPath(argument));
    // Relative to the current folder, seen as a Windows path (outside the machine it maps nowhere).
    const std::wstring cwd = platform::windowsPath(platform::emulated::fromUtf8(platform::emulated::fileops::currentDirectory()));
    std::wstring joined = cwd;
    if (!joined.empty() && joined.back() != L'\\')
        joined += L'\\';
    joined += argument;
    return toUtf8(platform::hostPath(joined));
}

bool askYesNo(const std::wstring &question)
{
    std::fputs(platform::emulated::toUtf8(question).c_str(), stdout);
    // The question may lack a newline, so it could otherwise stay buffered while the program
    // waits.
    std::fflush(stdout);
    std::string answer;
    // End of input counts as no, as does an empty line.
    if (!std::getline(std::cin, answer))
        return false;
    return !answer.empty() && (answer[0] == 'y' || answer[0] == 'Y');
}

void printLine(const std::wstring &text)
{
    std::fputs((platform::emulated::toUtf8(text) + "\n").c_str(), stdout);
}

void printError(const std::wstring &text)
{
    std::fputs((platform::emulated::toUtf8(text) + "\n").c_str(), stderr);
}

} // namespace standin
