#pragma once

#include <QString>

#include <cstdint>

namespace platform {
class RegKey;
}

// Reads the facts that do not change while the program runs from
// HKEY_LOCAL_MACHINE. Slow on a real machine (the servicing package list has
// thousands of entries), so it only ever runs on a pool thread.
class SystemFactReader
{
public:
    // Cleaned "ProcessorNameString" of the first processor; empty when the key
    // cannot be opened.
    static QString processorName();

    // Product name (corrected to Windows 11 by build number) and build line.
    // Both stay untouched when the version key cannot be opened.
    static void operatingSystem(QString *name, QString *build);

    // Installed update packages, or the applicability cache's entry count when
    // no package name carries a KB number.
    static int updateCount();

private:
    // A string value through a zero-filled 512-byte buffer, up to its first
    // NUL; empty when the value is missing or does not fit.
    static QString stringValue(const platform::RegKey &key, const wchar_t *name);
    static std::uint32_t dwordValue(const platform::RegKey &key, const wchar_t *name);
    static int subKeyCount(const wchar_t *path);
};
