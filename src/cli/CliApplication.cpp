#include "cli/CliApplication.h"

#include "cli/CleanVerb.h"
#include "cli/CliConsole.h"
#include "cli/CliOptions.h"
#include "cli/ExitCode.h"
#include "cli/ForceRemoveVerb.h"
#include "cli/HelpText.h"
#include "cli/MachineReport.h"
#include "cli/RemoveAppVerb.h"
#include "cli/RemoveExtensionVerb.h"
#include "cli/RestoreVerb.h"
#include "cli/UninstallVerb.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QTranslator>

namespace {

// Names the pages show (junk categories) come from the English catalogue, so
// a fleet's reports read the same on every machine whatever its language.
void installEnglishNames()
{
    static QTranslator translator;
    if (translator.load(QStringLiteral(":/translations/translations/Nimbrel_en.qm")))
        QCoreApplication::installTranslator(&translator);
}

// The version, the program's help and a verb's help: both entry points
// answer them the same way. Empty for a verb that is to run.
std::optional<int> answerInformation(const CliOptions &options, const QString &version, CliConsole &console)
{
    if (options.verb == QLatin1String("version")) {
        console.out(QStringLiteral("nimbrel-cli %1\n").arg(version));
        return exitStatus(ExitCode::Done);
    }
    if (options.verb == QLatin1String("help")) {
        console.out(HelpText::program());
        return exitStatus(ExitCode::Done);
    }
    if (options.help) {
        console.out(HelpText::verb(options.verb));
        return exitStatus(ExitCode::Done);
    }
    return std::nullopt;
}

} // namespace

std::optional<int> CliApplication::answerWithoutMachine(const QStringList &arguments, const QString &version)
{
    CliOptions options;
    QString error;
    if (!CliOptions::parse(arguments, &options, &error))
        return std::nullopt;
    CliConsole console(true);
    return answerInformation(options, version, console);
}

int CliApplication::run(const QStringList &arguments)
{
    CliOptions options;
    QString error;
    if (!CliOptions::parse(arguments, &options, &error)) {
        CliConsole(true).error(error);
        return exitStatus(ExitCode::UsageError);
    }
    CliConsole console(options.quiet);
    if (const std::optional<int> answered =
            answerInformation(options, QCoreApplication::applicationVersion(), console))
        return *answered;

    installEnglishNames();
    if (options.verb == QLatin1String("report")) {
        const ReportDocument report =
            MachineReport::collect(options.sections, console, options.allUsers, options.json);
        if (options.json)
            console.out(report.json());
        else
            console.out(MachineReport::text(report.object()));
        return exitStatus(ExitCode::Done);
    }
    if (options.verb == QLatin1String("clean"))
        return exitStatus(CleanVerb::run(options, console));
    if (options.verb == QLatin1String("uninstall"))
        return exitStatus(UninstallVerb::run(options, console));
    if (options.verb == QLatin1String("force-remove"))
        return exitStatus(ForceRemoveVerb::run(options, console));
    if (options.verb == QLatin1String("remove-extension"))
        return exitStatus(RemoveExtensionVerb::run(options, console));
    if (options.verb == QLatin1String("restore"))
        return exitStatus(RestoreVerb::run(options, console));
    return exitStatus(RemoveAppVerb::run(options, console));
}
