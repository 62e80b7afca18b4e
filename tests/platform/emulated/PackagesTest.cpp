/*
 * Tests the emulated package manager against catalogue files written into a temporary machine. The
 * listing tests put the text where PackageCatalog looks for it and then read it back through the
 * public chain of manager, enumeration and package. The round-trip test needs no machine and works
 * on the catalogue's text form alone.
 */
#include "TempMachine.h"

#include "platform/Packages.h"
#include "platform/emulated/FileOps.h"
#include "platform/emulated/PackageCatalog.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace platform;
namespace fileops = platform::emulated::fileops;

namespace {

// The ASSERT macros return from the enclosing function, so this has to be void, and a failure here
// does not stop the calling test by itself.
void writeCatalog(const TempMachine &machine, const std::string &text)
{
    const std::string path = emulated::PackageCatalog::filePath(machine.root());
    ASSERT_TRUE(fileops::makeDirs(fileops::parentOf(path)));
    ASSERT_TRUE(fileops::writeFile(path, text.data(), text.size()));
}

// The enumeration ends with success and a null package, so the loop tells the end from a failure
// by the result it returns. Packages are appended to out, and those read before a failure stay in
// it.
HResult listPackages(std::vector<std::unique_ptr<Package>> *out)
{
    std::unique_ptr<PackageManager> manager;
    HResult result = createPackageManager(&manager);
    if (!succeeded(result))
        return result;
    std::unique_ptr<PackageEnumeration> packages;
    result = manager->findPackagesForUser(L"", &packages);
    if (!succeeded(result))
        return result;
    for (;;) {
        std::unique_ptr<Package> package;
        result = packages->next(&package);
        if (!succeeded(result) || !package)
            return result;
        out->push_back(std::move(package));
    }
}

} // namespace

TEST(EmulatedPackages, ListsTheUsersPackagesInCatalogueOrderWithTheirFacts)
{
    TempMachine machine;
    ASSERT_TRUE(machine.isValid()) << machine.error();
    writeCatalog(machine, R"(# two of the user's, one of another user's
[Contoso.Notes_2.1.30.0_x64__8wekyb3d8bbwe]
Name=Contoso.Notes
Version=2.1.30.0
Signature=Store
Location=C:\Program Files\WindowsApps\Contoso.Notes_2.1.30.0_x64__8wekyb3d8bbwe
DisplayName=Notes
PublisherDisplayName=Contoso Ltd.
Users=demo

[Other.App_1.0.0.0_x64__abc]
Name=Other.App
Version=1.0.0.0
Users=someone

[Microsoft.VCLibs.140.00_14.0.33519.0_x64__8wekyb3d8bbwe]
Name=Microsoft.VCLibs.140.00
Version=14.0.33519.0
Flags=framework
Signature=System
Users=someone,DEMO
)");
    std::vector<std::unique_ptr<Package>> packages;
    ASSERT_EQ(listPackages(&packages), kHrSuccess);
    // Two of three: the block of "someone" is left out, while "someone,DEMO" counts for the user
    // demo, so user names match whatever their case.
    ASSERT_EQ(packages.size(), 2u);

    std::wstring text;
    EXPECT_EQ(packages[0]->fullName(&text), kHrSuccess);
    EXPECT_EQ(text, L"Contoso.Notes_2.1.30.0_x64__8wekyb3d8bbwe");
    PackageVersion version;
    EXPECT_EQ(packages[0]->version(&version), kHrSuccess);
    EXPECT_EQ(version.major, 2);
    EXPECT_EQ(version.build, 30);
    EXPECT_EQ(packages[0]->installedPath(&text), kHrSuccess);
    EXPECT_EQ(text, L"C:\\Program Files\\WindowsApps\\Contoso.Notes_2.1.30.0_x64__8wekyb3d8bbwe");
    EXPECT_EQ(packages[0]->publisherDisplayName(&text), kHrSuccess);
    EXPECT_EQ(text, L"Contoso Ltd.");
    PackageSignatureKind kind;
    EXPECT_EQ(packages[0]->signatureKind(&kind), kHrSuccess);
    EXPECT_EQ(kind, PackageSignatureKind::Store);

    bool framework = false;
    EXPECT_EQ(packages[1]->isFramework(&framework), kHrSuccess);
    EXPECT_TRUE(framework);
    EXPECT_EQ(packages[1]->signatureKind(&kind), kHrSuccess);
    EXPECT_EQ(kind, PackageSignatureKind::System);
    // A package without a folder fails the location query alone.
    EXPECT_FALSE(succeeded(packages[1]->installedPath(&text)));
    // The failed path query must not spoil the package, which still answers the next question.
    EXPECT_EQ(packages[1]->name(&text), kHrSuccess);
}

TEST(EmulatedPackages, MissingCatalogueListsNothingAndAMalformedOneFailsTheEnumeration)
{
    TempMachine machine;
    ASSERT_TRUE(machine.isValid()) << machine.error();
    std::vector<std::unique_ptr<Package>> packages;
    // No catalogue was written yet, and that means no packages rather than an error.
    EXPECT_EQ(listPackages(&packages), kHrSuccess);
    EXPECT_TRUE(packages.empty());

    // A key before the first [block] header belongs to no package, which makes the catalogue
    // malformed.
    writeCatalog(machine, "Name=outside any block\n");
    EXPECT_FALSE(succeeded(listPackages(&packages)));

    std::unique_ptr<PackageManager> manager;
    ASSERT_EQ(createPackageManager(&manager), kHrSuccess);
    std::unique_ptr<PackageEnumeration> enumeration;
    EXPECT_FALSE(succeeded(manager->findPackagesForUser(L"S-1-5-21-1-2-3-1001", &enumeration)));
}

TEST(EmulatedPackages, CatalogueSurvivesARoundTrip)
{
    emulated::PackageCatalog catalog;
    std::string error;
    ASSERT_TRUE(catalog.parse("[A_1.0.0.0_x64__id]\nName=A\nVersion=1.0.0.0\nFlags=bundle resource\n"
                              "Users=demo,other\nProvisioned=yes\nRemoveError=Deployment failed\n",
                              &error))
        << error;
    emulated::PackageCatalog again;
    // Only the second parse is inspected, so a field that serialize drops or writes in another
    // form shows up here. The text covers flags separated by blanks, users separated by commas,
    // and the optional keys.
    ASSERT_TRUE(again.parse(catalog.serialize(), &error)) << error;
    ASSERT_EQ(again.packages().size(), 1u);
    const auto &package = again.packages()[0];
    // The framework flag was not in the text and must not appear on the way through.
    EXPECT_TRUE(package.bundle && package.resource && !package.framework && package.provisioned);
    EXPECT_EQ(package.users, (std::vector<std::wstring>{L"demo", L"other"}));
    EXPECT_EQ(package.removeError, L"Deployment failed");
}
