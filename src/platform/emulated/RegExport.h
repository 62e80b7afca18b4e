#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::emulated {

class RegNode;
struct RegValueData;

// Writes keys in the text format regedit exports ("Windows Registry Editor
// Version 5.00"), which RegImport reads back byte for byte: strings that are a
// clean UTF-16 text with one terminator as "text", 4-byte DWORDs as dword:,
// everything else as hex(N): with the raw bytes.
class RegExport
{
public:
    static const wchar_t *header();

    // Appends "[fullName]" with the node's values and, when recursive, every
    // subkey below it (sorted as Windows enumerates them), one blank line before each key.
    static void appendKey(std::wstring &out, const std::wstring &fullName, const RegNode &node,
                          bool recursive);
    // Appends a whole hive: the values of its root under "[rootName]" (when it
    // has any), then every key below it.
    static void appendHive(std::wstring &out, const std::wstring &rootName, const RegNode &root);
    static std::wstring valueLine(const RegValueData &value);

    // The file forms: UTF-16LE with a byte order mark and CRLF, as regedit
    // writes; UTF-8 with LF for files people read in a terminal.
    static std::vector<std::uint8_t> toUtf16File(const std::wstring &text);
    static std::string toUtf8File(const std::wstring &text);
};

} // namespace platform::emulated
