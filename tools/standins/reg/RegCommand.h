#pragma once

#include "platform/Registry.h"

#include <string>
#include <vector>

// The stand-in for Windows' reg.exe: QUERY, ADD, DELETE, IMPORT and EXPORT
// with the real tool's syntax, messages and exit codes (0 success, 1 failure),
// acting on the emulated machine's registry.
class RegCommand
{
public:
    int run(const std::vector<std::wstring> &args);

private:
    struct Key
    {
        platform::Hive hive = platform::Hive::LocalMachine;
        std::vector<std::wstring> components;
        std::wstring display; // the full name as reg prints it
    };

    int query(const std::vector<std::wstring> &args);
    int add(const std::vector<std::wstring> &args);
    int remove(const std::vector<std::wstring> &args);
    int importFile(const std::vector<std::wstring> &args);
    int exportKey(const std::vector<std::wstring> &args);

    bool parseKey(const std::wstring &text, bool view32, Key *key);
    int syntaxError(const wchar_t *operation, const std::wstring &detail = {});
    int invalidKeyName(const wchar_t *operation);
    int notFound();
    void printKey(const platform::RegKey &key, const std::wstring &display, const std::wstring *onlyValue,
                  bool recursive, int *matches, std::wstring *out);
};
