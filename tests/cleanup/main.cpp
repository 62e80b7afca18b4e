// One executable for the disk cleanup: the suites share the application object
// and each reports its own results.

#include "TestSuites.h"

#include "platform/Paths.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    // The machine ctest names becomes the process's machine before Qt reads the
    // environment, so nothing reaches the real home or /tmp and every fixture
    // switches back to it.
    std::wstring error;
    if (!platform::prepareProcessEnvironment(&error)) {
        std::fprintf(stderr, "tst_cleanup: %ls\n", error.c_str());
        return 1;
    }
    QApplication app(argc, argv);
    int failures = 0;
    failures += runTreeSafetyTests(argc, argv);
    failures += runCleanupScannerTests(argc, argv);
    failures += runCleanupPageTests(argc, argv);
    return failures == 0 ? 0 : 1;
}
