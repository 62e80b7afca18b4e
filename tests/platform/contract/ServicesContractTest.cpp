#include "ContractSupport.h"

#include "platform/Services.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(ServicesContract, Win32ServicesAreListedWithDisplayNamesAndBinaryPaths)
{
    const ServiceManager manager = ServiceManager::open();
    ASSERT_TRUE(manager.isOpen());
    const std::optional<std::vector<ServiceEntry>> services = manager.enumerateWin32Services();
    ASSERT_TRUE(services.has_value());
    ASSERT_FALSE(services->empty());

    int withPath = 0;
    bool rpcFound = false;
    for (const ServiceEntry &service : *services) {
        EXPECT_FALSE(service.name.empty());
        const std::optional<std::wstring> path = manager.binaryPath(service.name);
        if (path && !path->empty())
            ++withPath;
        if (contract::equalsIgnoringCase(service.name, L"RpcSs")) {
            rpcFound = true;
            EXPECT_FALSE(service.displayName.empty());
            ASSERT_TRUE(path.has_value());
            EXPECT_TRUE(contract::containsIgnoringCase(*path, L"\\system32\\"))
                << testing::PrintToString(*path);
        }
    }
    EXPECT_TRUE(rpcFound) << "every Windows machine runs the RPC service";
    EXPECT_GE(withPath, static_cast<int>(services->size()) / 2);
}

TEST(ServicesContract, UnknownServiceAndClosedManagerGiveNothing)
{
    const ServiceManager manager = ServiceManager::open();
    ASSERT_TRUE(manager.isOpen());
    EXPECT_FALSE(manager.binaryPath(L"NimbrelNoSuchService").has_value());

    const ServiceManager closed;
    EXPECT_FALSE(closed.isOpen());
    EXPECT_FALSE(closed.enumerateWin32Services().has_value());
    EXPECT_FALSE(closed.binaryPath(L"RpcSs").has_value());
}
