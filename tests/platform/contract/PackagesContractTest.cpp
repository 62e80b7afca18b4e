#include "ContractSupport.h"
#ifdef _WIN32
#include "WindowsHost.h"
#endif

#include "platform/Packages.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

using namespace platform;

namespace {

// Wine has no Windows Runtime package manager: its activation reports "class
// not registered", and that failure must reach the caller as it is.
bool expectActivationFailure()
{
#ifdef _WIN32
    return contract::runningUnderWine();
#else
    return false;
#endif
}

// Activates the manager and walks the current user's packages; every package
// answers the identity queries the inventory relies on.
void checkActivationAndListing()
{
    std::unique_ptr<PackageManager> manager;
    const HResult activated = createPackageManager(&manager);
    if (expectActivationFailure()) {
        EXPECT_EQ(activated, kHrClassNotRegistered);
        EXPECT_FALSE(manager);
        return;
    }
    ASSERT_EQ(activated, kHrSuccess);
    ASSERT_TRUE(manager);

    std::unique_ptr<PackageEnumeration> packages;
    ASSERT_EQ(manager->findPackagesForUser(L"", &packages), kHrSuccess);
    ASSERT_TRUE(packages);
    for (int i = 0; i < 10000; ++i) {
        std::unique_ptr<Package> package;
        ASSERT_EQ(packages->next(&package), kHrSuccess);
        if (!package)
            break;
        std::wstring name;
        std::wstring fullName;
        PackageVersion version;
        bool framework = false;
        EXPECT_EQ(package->name(&name), kHrSuccess);
        EXPECT_EQ(package->fullName(&fullName), kHrSuccess);
        EXPECT_EQ(package->version(&version), kHrSuccess);
        EXPECT_EQ(package->isFramework(&framework), kHrSuccess);
        EXPECT_EQ(fullName.compare(0, name.size() + 1, name + L"_"), 0) << contract::toUtf8(fullName);
    }
}

} // namespace

TEST(PackagesContract, ManagerInTheMultithreadedApartment)
{
    const HResult joined = initializeMultithreadedApartment();
    ASSERT_TRUE(succeeded(joined)) << std::hex << joined;
    checkActivationAndListing();
    uninitializeApartment();
}

// A thread that never initialised COM still gets the manager (the activation
// joins the multithreaded apartment itself), or, where there is none, the real
// reason rather than "COM not initialised".
TEST(PackagesContract, ManagerFromAThreadWithoutCom)
{
    std::thread worker([] { checkActivationAndListing(); });
    worker.join();
}
