#pragma once

#include "platform/Registry.h"

#include <string>
#include <vector>

// Registry path rules shared by the key API, the .reg reader and the reg stand-in.
namespace platform::emulated {

inline constexpr std::size_t kMaxKeyNameLength = 255;
inline constexpr std::size_t kMaxValueNameLength = 16383;
// Windows keeps a registry tree at most 512 levels deep.
inline constexpr std::size_t kMaxKeyDepth = 512;

// Splits a relative key path ("SOFTWARE\\Microsoft") into its components. A
// trailing backslash is tolerated as Windows does; a leading one, empty
// components, "." and ".." give kBadPathName, a component longer than 255 units,
// holding control characters or a surrogate pair split in two kInvalidParameter.
Status splitKeyPath(const std::wstring &path, std::vector<std::wstring> *components);

// kInvalidParameter for a value name longer than 16383 units, holding a control
// character or a surrogate pair split in two (which no hive file could keep).
Status checkValueName(const std::wstring &name);

// A full key name with its root ("HKEY_LOCAL_MACHINE\\...", "HKLM\\...",
// "HKCU", and HKEY_CLASSES_ROOT which lives in HKLM\\SOFTWARE\\Classes). false
// with a reason for an unknown root, a bad path or one deeper than kMaxKeyDepth.
bool parseRootedKey(const std::wstring &name, Hive *hive, std::vector<std::wstring> *components,
                    std::string *error);

std::wstring hiveRootName(Hive hive); // "HKEY_LOCAL_MACHINE" or "HKEY_CURRENT_USER"
std::wstring joinKeyPath(const std::vector<std::wstring> &components);

} // namespace platform::emulated
