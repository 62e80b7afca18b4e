#pragma once

#include <cstdint>
#include <memory>
#include <string>

// The packaged (Store) apps registered for a user, as the Windows Runtime's
// Windows.Management.Deployment.PackageManager lists them. Every query is one
// runtime call returning its HRESULT (0 on success), so callers can skip one
// package when a call on it fails and stop when the enumeration itself fails,
// exactly as they would with the runtime objects.
namespace platform {

using HResult = std::int32_t;

inline constexpr HResult kHrSuccess = 0;
inline constexpr HResult kHrFail = static_cast<HResult>(0x80004005u);
inline constexpr HResult kHrClassNotRegistered = static_cast<HResult>(0x80040154u); // REGDB_E_CLASSNOTREG
inline constexpr HResult kHrComNotInitialized = static_cast<HResult>(0x800401F0u);  // CO_E_NOTINITIALIZED

inline bool succeeded(HResult result) { return result >= 0; }

// Windows.ApplicationModel.PackageSignatureKind.
enum class PackageSignatureKind : std::int32_t { None = 0, Developer = 1, Enterprise = 2, Store = 3, System = 4 };

struct PackageVersion
{
    std::uint16_t major = 0;
    std::uint16_t minor = 0;
    std::uint16_t build = 0;
    std::uint16_t revision = 0;
};

// One Windows.ApplicationModel.Package.
class Package
{
public:
    virtual ~Package() = default;

    virtual HResult isFramework(bool *out) = 0;
    virtual HResult isResourcePackage(bool *out) = 0;
    virtual HResult isBundle(bool *out) = 0;
    virtual HResult signatureKind(PackageSignatureKind *out) = 0;
    // Package.Id: Name, FullName, Version.
    virtual HResult name(std::wstring *out) = 0;
    virtual HResult fullName(std::wstring *out) = 0;
    virtual HResult version(PackageVersion *out) = 0;
    // Package.InstalledLocation.Path, a Windows path.
    virtual HResult installedPath(std::wstring *out) = 0;
    // The resolved display strings (possibly empty).
    virtual HResult displayName(std::wstring *out) = 0;
    virtual HResult publisherDisplayName(std::wstring *out) = 0;
};

// The collection FindPackagesForUser returns, walked in its own order.
class PackageEnumeration
{
public:
    virtual ~PackageEnumeration() = default;

    // The next package into *out; *out is null past the last one.
    virtual HResult next(std::unique_ptr<Package> *out) = 0;
};

class PackageManager
{
public:
    virtual ~PackageManager() = default;

    // FindPackagesForUser; an empty security identifier means the current user.
    virtual HResult findPackagesForUser(const std::wstring &userSid,
                                        std::unique_ptr<PackageEnumeration> *out) = 0;
};

// CoInitializeEx(nullptr, COINIT_MULTITHREADED) and CoUninitialize for the
// calling thread.
HResult initializeMultithreadedApartment();
void uninitializeApartment();

// Activates the runtime class "Windows.Management.Deployment.PackageManager".
HResult createPackageManager(std::unique_ptr<PackageManager> *out);

} // namespace platform
