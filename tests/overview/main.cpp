// One executable for the overview: the suites share the application object and
// each reports its own results. The process runs in the machine ctest names, so
// the sampler's registry reads land inside the build tree.

#include "TestSuites.h"

#include "support/QtTestSuites.h"

int main(int argc, char **argv)
{
    return QtTestSuites::run("tst_overview", argc, argv,
                             {runMetricsSamplerTests, runSystemFactRulesTests, runSystemFactReaderTests,
                              runSystemInfoScannerTests, runDashboardPageTests});
}
