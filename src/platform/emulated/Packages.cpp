/*
 * Serves the package interfaces from the catalogue file of the current emulated machine.
 * createPackageManager hands out a manager whose findPackagesForUser loads the catalogue on each
 * call, keeps the packages registered for the emulated user and passes them to an enumeration,
 * which wraps one per call in a package object. Each stage owns copies, so a listing doesn't
 * follow later changes to the file, and a package object outlives its enumeration.
 */
#include "platform/Packages.h"

#include "platform/emulated/EmulatedMachine.h"
#include "platform/emulated/MachineState.h"
#include "platform/emulated/PackageCatalog.h"
#include "platform/emulated/WideText.h"

#include <cwchar>
#include <cwctype>

namespace platform {

namespace {

constexpr HResult kElementNotFound = static_cast<HResult>(0x80070490u); // HRESULT_FROM_WIN32(ERROR_NOT_FOUND)
constexpr HResult kInvalidData = static_cast<HResult>(0x8007000Du);     // HRESULT_FROM_WIN32(ERROR_INVALID_DATA)
constexpr HResult kInvalidArgument = static_cast<HResult>(0x80070057u); // E_INVALIDARG
constexpr HResult kNotOwnUser = static_cast<HResult>(0x80070005u);      // E_ACCESSDENIED

// Accepts exactly four dot-separated decimal numbers of at most 65535: "11.2405.2.0" gives 11,
// 2405, 2 and 0, while "1.2.3", "1.2.3.4.5" and "1.2.3.70000" fail. The result is written only on
// success.
bool parseVersion(const std::wstring &text, PackageVersion *out)
{
    unsigned long parts[4] = {0, 0, 0, 0};
    std::size_t position = 0;
    for (int i = 0; i < 4; ++i) {
        // wcstoul would skip leading blanks and take a sign, so a part must start with a digit
        // before it is converted.
        if (position >= text.size() || !std::iswdigit(text[position]))
            return false;
        std::size_t used = 0;
        parts[i] = std::wcstoul(text.c_str() + position, nullptr, 10);
        while (position + used < text.size() && std::iswdigit(text[position + used]))
            ++used;
        // wcstoul returns ULONG_MAX on overflow, so an overlong run of digits fails here too.
        if (parts[i] > 0xFFFF)
            return false;
        position += used;
        if (i < 3) {
            if (position >= text.size() || text[position] != L'.')
                return false;
            ++position;
        }
    }
    // No dot is consumed after the fourth number, so anything left over, even a single trailing
    // dot, is rejected.
    if (position != text.size())
        return false;
    *out = {static_cast<std::uint16_t>(parts[0]), static_cast<std::uint16_t>(parts[1]),
            static_cast<std::uint16_t>(parts[2]), static_cast<std::uint16_t>(parts[3])};
    return true;
}

class CatalogPackageObject : public Package
{
public:
    explicit CatalogPackageObject(emulated::CatalogPackage package) : m_package(std::move(package)) {}

    HResult isFramework(bool *out) override { return give(out, m_package.framework); }
    HResult isResourcePackage(bool *out) override { return give(out, m_package.resource); }
    HResult isBundle(bool *out) override { return give(out, m_package.bundle); }

    HResult signatureKind(PackageSignatureKind *out) override
    {
        // The index is cast to the enum below, so this order has to follow the values of the
        // enumerators.
        static const wchar_t *const names[] = {L"None", L"Developer", L"Enterprise", L"Store", L"System"};
        *out = PackageSignatureKind::None;
        for (int i = 0; i < 5; ++i) {
            if (emulated::equalsIgnoreCase(m_package.signature, names[i]))
                *out = static_cast<PackageSignatureKind>(i);
        }
        return kHrSuccess;
    }

    HResult name(std::wstring *out) override { return give(out, m_package.name); }
    HResult fullName(std::wstring *out) override { return give(out, m_package.fullName); }

    HResult version(PackageVersion *out) override
    {
        // The text is parsed at each call, so a malformed version fails this getter alone and the
        // others still answer.
        return parseVersion(m_package.version, out) ? kHrSuccess : kInvalidData;
    }

    HResult installedPath(std::wstring *out) override
    {
        // A package without a folder behaves like one whose folder is gone.
        if (m_package.location.empty())
            return kElementNotFound;
        return give(out, m_package.location);
    }

    HResult displayName(std::wstring *out) override { return give(out, m_package.displayName); }
    HResult publisherDisplayName(std::wstring *out) override
    {
        return give(out, m_package.publisherDisplayName);
    }

private:
    // Common end of the plain getters: a null target is refused, otherwise the caller gets a copy.
    template <typename T>
    static HResult give(T *out, const T &value)
    {
        if (!out)
            return kInvalidArgument;
        *out = value;
        return kHrSuccess;
    }

    emulated::CatalogPackage m_package;
};

class CatalogEnumeration : public PackageEnumeration
{
public:
    explicit CatalogEnumeration(std::vector<emulated::CatalogPackage> packages)
        : m_packages(std::move(packages))
    {
    }

    HResult next(std::unique_ptr<Package> *out) override
    {
        // The end is reported as success with an empty pointer, so callers must test the pointer
        // and not the result code. Further calls give the same answer.
        if (m_next >= m_packages.size()) {
            out->reset();
            return kHrSuccess;
        }
        *out = std::make_unique<CatalogPackageObject>(m_packages[m_next++]);
        return kHrSuccess;
    }

private:
    std::vector<emulated::CatalogPackage> m_packages;
    // Index of the next package to hand out; it only moves forward, so a second pass needs a new
    // enumeration.
    std::size_t m_next = 0;
};

class CatalogPackageManager : public PackageManager
{
public:
    HResult findPackagesForUser(const std::wstring &userSid,
                                std::unique_ptr<PackageEnumeration> *out) override
    {
        // Emptied before the first check, so that each failure below leaves the caller without an
        // enumeration.
        out->reset();
        // Listing another user's packages needs rights the emulation never grants.
        if (!userSid.empty())
            return kNotOwnUser;
        // Looked up at each call, so the listing follows the machine current now, not the one
        // present when the manager was created.
        const auto machine = emulated::MachineState::current();
        if (!machine)
            return kHrFail;
        emulated::PackageCatalog catalog;
        std::string error;
        // The error text stays here; the caller sees only the code.
        if (!catalog.load(emulated::PackageCatalog::filePath(machine->root), &error))
            return kInvalidData;
        std::vector<emulated::CatalogPackage> mine;
        const std::wstring user = emulated::fromUtf8(emulated::kUserName);
        for (const auto &package : catalog.packages()) {
            if (package.registeredFor(user))
                mine.push_back(package);
        }
        *out = std::make_unique<CatalogEnumeration>(std::move(mine));
        return kHrSuccess;
    }
};

} // namespace

// The emulation has no apartments: like Windows once the activation has joined
// the multithreaded apartment, every thread may use the package manager.
HResult initializeMultithreadedApartment()
{
    return kHrSuccess;
}

// Nothing to undo, as the initialization above acquires nothing.
void uninitializeApartment() {}

HResult createPackageManager(std::unique_ptr<PackageManager> *out)
{
    out->reset();
    // Without a machine the failure already shows at creation, in the form of an unregistered
    // class.
    if (!emulated::MachineState::current())
        return kHrClassNotRegistered;
    *out = std::make_unique<CatalogPackageManager>();
    return kHrSuccess;
}

} // namespace platform
