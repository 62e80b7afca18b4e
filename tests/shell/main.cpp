// The shell's test suite: one process, run at a 150 % scale factor so icon and
// logo sizes in device pixels show whether they were rendered for the screen.

#include "ShellTestSupport.h"
#include "ShellTests.h"

#include "support/QtTestSuites.h"

#include "platform/Paths.h"
#include "shell/AppStartup.h"
#include "shell/LanguageSetting.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (!QtTestSuites::prepareMachine("tst_shell"))
        return 1;
    qputenv("QT_SCALE_FACTOR", "1.5");
    AppStartup::prepareHighDpi();
    QApplication app(argc, argv);
    // The entry point's start-up without the translation: the tests read source texts.
    AppStartup::applyIdentity();
    AppStartup::applyStyle();
    AppStartup::applyStyleSheet();

    // The tests write the language setting; refuse to run unless it lands in the machine.
    const QString machine = QDir(QString::fromStdWString(platform::machineRoot())).canonicalPath();
    const QString store = QFileInfo(LanguageSetting::storeLocation()).absoluteFilePath();
    if (machine.isEmpty() || !store.startsWith(machine + QLatin1Char('/'))) {
        std::fprintf(stderr, "tst_shell: settings store %s is outside the machine %s\n",
                     qPrintable(store), qPrintable(machine));
        return 1;
    }
    ShellTestSupport::installUrlSink();

    // TST_SHELL_CLASS=TitleBar (for example) runs one class, so that test function
    // names on the command line reach the class that has them.
    struct Suite
    {
        const char *name;
        int (*run)(int, char **);
    };
    const Suite suites[] = {{"TranslationChoice", runTranslationChoiceTests},
                            {"LinkManager", runLinkManagerTests},
                            {"Sidebar", runSidebarTests},
                            {"TitleBar", runTitleBarTests},
                            {"MainWindow", runMainWindowTests}};
    const QString only = qEnvironmentVariable("TST_SHELL_CLASS");
    int failed = 0;
    for (const Suite &suite : suites) {
        if (only.isEmpty() || only == QLatin1String(suite.name))
            failed += suite.run(argc, argv) != 0 ? 1 : 0;
    }
    return failed;
}
