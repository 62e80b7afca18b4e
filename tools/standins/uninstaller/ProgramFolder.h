#pragma once

#include <string>

// A program's own install folder on the emulated machine, as the uninstaller
// stand-ins remove it. Shared places (the drive, Windows, Program Files,
// ProgramData, Users, a profile and its AppData roots and known folders) are
// never a program's own folder, whatever an uninstall entry claims.
namespace programfolder {

// windowsPath: "C:\\Program Files\\Acme". True when it is a folder below
// drive C: that a single program may own.
bool isOwnFolder(const std::wstring &windowsPath);

// Removes the folder tree (links removed as links, never followed). True when
// it is gone afterwards; false, and nothing removed, for a shared place.
bool remove(const std::wstring &windowsPath);

} // namespace programfolder
