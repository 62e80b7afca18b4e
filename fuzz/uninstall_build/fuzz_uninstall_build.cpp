// UninstallCommand::build: the command it builds is a fixed point (built again
// from its own program and parameters it stays the same: the /I rewrite and the
// quiet switches are applied once), Windows Installer maintenance runs are
// gone, and quiet switches are never doubled.

#include "FuzzSupport.h"

#include "uninstall/UninstallCommand.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace {

bool neverExists(const QString &)
{
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Uninstall string, publisher and name, one per line.
    const QStringList parts = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size))
                                  .split(QLatin1Char('\n'));
    const QString uninstallString = parts.value(0);
    const QString publisher = parts.value(1);
    const QString name = parts.value(2);

    QString program;
    QStringList arguments;
    const bool splits = UninstallCommand::parseUninstallString(uninstallString, &program, &arguments, neverExists);
    UninstallCommand::Command command;
    // build() asks the file system about unquoted paths: without a machine no path names a file.
    FUZZ_CHECK(UninstallCommand::build(uninstallString, publisher, name, &command) == splits);
    if (!splits)
        return 0;
    FUZZ_CHECK(command.program == program);

    if (UninstallCommand::isMsiexec(command.program)) {
        static const QRegularExpression maintenance(
            QStringLiteral("^[/-][iI]\\{[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\}$"));
        int quiet = 0;
        for (const QString &argument : std::as_const(command.arguments)) {
            FUZZ_CHECK(!maintenance.match(argument).hasMatch());
            if (argument == QStringLiteral("/quiet"))
                ++quiet;
        }
        FUZZ_CHECK(quiet <= 1 || arguments.count(QStringLiteral("/quiet")) == quiet);
    }

    // As in the splitter's target: blanks other than spaces at the ends of the
    // parameters would be trimmed after the closing quote.
    const QString parameters = command.parameters();
    if (!command.program.contains(QLatin1Char('"')) && parameters == parameters.trimmed()) {
        UninstallCommand::Command again;
        const QString rebuilt = QLatin1Char('"') + command.program + QStringLiteral("\" ") + parameters;
        FUZZ_CHECK(UninstallCommand::build(rebuilt, publisher, name, &again));
        FUZZ_CHECK(again.program == command.program);
        FUZZ_CHECK(again.arguments == command.arguments);
    }
    return 0;
}
