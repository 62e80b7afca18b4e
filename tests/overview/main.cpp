// One executable for the overview: the suites share the application object and
// each reports its own results.

#include "TestSuites.h"

#include "platform/Paths.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    // The machine ctest names becomes the process's machine, so the sampler's
    // registry reads and every fixture's switch back land inside the build tree.
    std::wstring error;
    if (!platform::prepareProcessEnvironment(&error)) {
        std::fprintf(stderr, "tst_overview: %ls\n", error.c_str());
        return 1;
    }
    QApplication app(argc, argv);
    int failures = 0;
    failures += runMetricsSamplerTests(argc, argv);
    failures += runSystemFactRulesTests(argc, argv);
    failures += runSystemFactReaderTests(argc, argv);
    failures += runSystemInfoScannerTests(argc, argv);
    failures += runDashboardPageTests(argc, argv);
    return failures == 0 ? 0 : 1;
}
