#include "ContractSupport.h"

#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Besides the usual gtest flags the suite knows two of its own, used by ctest
// fixtures so that parallel test processes never race on shared state:
//   --prepare-only           prepare the machine and exit
//   --remove-leftovers       delete what all tests share and none may delete
//                            while others run: the registry roots in both
//                            hives and the (then empty) folder on drive C:
int main(int argc, char **argv)
{
    bool listing = false;
    bool prepareOnly = false;
    bool removeLeftovers = false;
    for (int i = 1; i < argc; ++i) {
        listing = listing || std::strncmp(argv[i], "--gtest_list_tests", 18) == 0;
        prepareOnly = prepareOnly || std::strcmp(argv[i], "--prepare-only") == 0;
        removeLeftovers = removeLeftovers || std::strcmp(argv[i], "--remove-leftovers") == 0;
    }

    // Listing the tests (gtest_discover_tests does so at build time) touches no
    // machine at all. Anything else runs inside a machine, and on Linux only in
    // one the caller chose: without NIMBREL_MACHINE the backend would fall back
    // to the per-user demo machine, which tests must never write to.
    if (!listing) {
#ifndef _WIN32
        if (!std::getenv("NIMBREL_MACHINE")) {
            std::fprintf(stderr, "NIMBREL_MACHINE must name the machine folder for this run\n");
            return 2;
        }
#endif
        std::wstring error;
        if (!platform::prepareProcessEnvironment(&error)) {
            std::fprintf(stderr, "cannot prepare the machine: %s\n", contract::toUtf8(error).c_str());
            return 2;
        }
    }
    if (prepareOnly)
        return 0;
    if (removeLeftovers)
        return contract::removeSharedLeftovers() ? 0 : 1;

    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
