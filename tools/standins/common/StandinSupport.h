#pragma once

#include <string>
#include <vector>

// What every command stand-in needs: its arguments as wide text, the machine
// it serves, file arguments mapped into that machine, and the Yes/No prompt of
// the Windows tools.
namespace standin {

std::vector<std::wstring> arguments(int argc, char **argv);

// Attaches the machine (NIMBREL_MACHINE, else the one holding this program);
// prints the reason and returns false when there is none.
bool attachMachine(const char *toolName);

// "/f", "-F" ... compared without case.
bool isSwitch(const std::wstring &argument, const wchar_t *name);

// A file argument as Windows tools take it: "C:\\...", or relative to the
// current folder (which must lie in the machine), or a host path in the machine.
std::string fileArgument(const std::wstring &argument);

// Prints the question and reads an answer from standard input; true for yes.
bool askYesNo(const std::wstring &question);

void printLine(const std::wstring &text);
void printError(const std::wstring &text);

} // namespace standin
