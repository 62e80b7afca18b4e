// One executable for the disk cleanup: the suites share the application object
// and each reports its own results.

#include "TestSuites.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int failures = 0;
    failures += runTreeSafetyTests(argc, argv);
    failures += runCleanupScannerTests(argc, argv);
    failures += runCleanupPageTests(argc, argv);
    return failures == 0 ? 0 : 1;
}
