#pragma once

#include <string>
#include <vector>

namespace platform::emulated {

// The packaged-app registrations of an emulated machine, in
// <root>/appx/packages.txt: one block per package, opened by its full name in
// brackets, then "Key=Value" lines (UTF-8; '#' starts a comment line):
//
//   [Microsoft.WindowsCalculator_11.2405.2.0_x64__8wekyb3d8bbwe]
//   Name=Microsoft.WindowsCalculator
//   Version=11.2405.2.0
//   Flags=framework resource bundle          (any of them, or nothing)
//   Signature=Store                          None, Developer, Enterprise, Store, System
//   Location=C:\Program Files\WindowsApps\Microsoft.WindowsCalculator_...
//   DisplayName=Calculator                   what the runtime resolves (may be empty)
//   PublisherDisplayName=Microsoft Corporation
//   Users=demo                               users it is registered for, comma-separated
//   Provisioned=yes                          a provisioned copy exists for new accounts
//   RemoveFails=yes                          Remove-AppxPackage fails (exit code 1) ...
//   RemoveError=...                          ... writing this error text (implies RemoveFails)
//   RemoveAllUsersFails=yes                  the same for Remove-AppxPackage -AllUsers
//   RemoveAllUsersError=...
//
// The package manager lists the blocks whose Users holds the machine's user, in
// file order; the powershell stand-in changes Users and Provisioned.
struct CatalogPackage
{
    std::wstring fullName;
    std::wstring name;
    std::wstring version; // "major.minor.build.revision"
    bool framework = false;
    bool resource = false;
    bool bundle = false;
    std::wstring signature; // as written; unknown names read as None
    std::wstring location;  // empty: InstalledLocation fails
    std::wstring displayName;
    std::wstring publisherDisplayName;
    std::vector<std::wstring> users;
    bool provisioned = false;
    bool removeFails = false;
    std::wstring removeError;
    bool removeAllUsersFails = false;
    std::wstring removeAllUsersError;

    bool registeredFor(const std::wstring &user) const;
};

class PackageCatalog
{
public:
    // The catalogue file of a machine root.
    static std::string filePath(const std::string &machineRoot);

    // A missing file is an empty catalogue; a malformed one is an error naming the line.
    bool load(const std::string &path, std::string *error);
    bool parse(const std::string &text, std::string *error);
    std::string serialize() const;
    bool save(const std::string &path, std::string *error) const;

    std::vector<CatalogPackage> &packages() { return m_packages; }
    const std::vector<CatalogPackage> &packages() const { return m_packages; }

private:
    std::vector<CatalogPackage> m_packages;
};

} // namespace platform::emulated
