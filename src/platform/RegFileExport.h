#pragma once

#include "platform/Registry.h"
#include "platform/Status.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// Registry keys and values in the text format regedit and "reg export" write
// ("Windows Registry Editor Version 5.00"), read through RegKey, so the same
// export comes out of every backend and imports back on Windows and on the
// emulated machine alike. Strings that are a clean UTF-16 text with one
// terminator are written as "text", 4-byte DWORDs as dword:, everything else as
// hex(N): with the raw bytes. Lines end in "\n"; the file form (UTF-16LE with
// a byte order mark and CRLF) is the caller's.
class RegFileExport
{
public:
    static const wchar_t *header();
    // "HKEY_LOCAL_MACHINE" or "HKEY_CURRENT_USER".
    static const wchar_t *hiveName(Hive hive);

    // One value line without its line end.
    static std::wstring valueLine(const std::wstring &name, std::uint32_t type, const std::uint8_t *data,
                                  std::size_t size);

    // Appends a blank line and "[hive\path]" with the key's values, then every
    // subkey below it the same way. kFileNotFound when the key does not exist;
    // any other failure to read a key or value stops the export with its status
    // (out then holds a partial export the caller must not use).
    static Status appendKey(std::wstring &out, Hive hive, const std::wstring &path);

    // Appends a blank line, "[hive\path]" and the one value. kFileNotFound when
    // the key or the value does not exist.
    static Status appendValue(std::wstring &out, Hive hive, const std::wstring &path,
                              const std::wstring &valueName);
};

} // namespace platform
