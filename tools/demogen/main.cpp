// nimbrel-demogen <machine folder> [<description folder>]
//   Builds a demo machine into the folder (which must be empty, missing, or a
//   machine built before) from the description (default: tools/demogen/machine).
// nimbrel-demogen --hash [<description folder>]
//   Prints the description's hash, the stamp a machine is rebuilt on.

#include "platform/emulated/DemoDescription.h"
#include "platform/emulated/EmulatedMachine.h"
#include "platform/emulated/WideText.h"

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char **argv)
{
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        std::fprintf(stderr, "usage: nimbrel-demogen <machine folder> [<description folder>]\n"
                             "       nimbrel-demogen --hash [<description folder>]\n");
        return argc < 2 ? 2 : 0;
    }
    const bool hashOnly = std::strcmp(argv[1], "--hash") == 0;
    std::string description = platform::emulated::demoDescriptionDirectory();
    if (argc > 2)
        description = argv[2];
    if (hashOnly) {
        platform::emulated::DemoDescription loaded;
        std::string error;
        if (!loaded.load(description, &error)) {
            std::fprintf(stderr, "nimbrel-demogen: %s\n", error.c_str());
            return 1;
        }
        std::printf("%s\n", loaded.hash().c_str());
        return 0;
    }
    std::wstring error;
    if (!platform::emulated::buildDemoMachine(argv[1], description, &error)) {
        std::fprintf(stderr, "nimbrel-demogen: %s\n", platform::emulated::toUtf8(error).c_str());
        return 1;
    }
    std::printf("demo machine built in %s from %s\n", argv[1], description.c_str());
    return 0;
}
