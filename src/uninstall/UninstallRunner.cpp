#include "uninstall/UninstallRunner.h"

#include "core/WinPath.h"
#include "platform/Processes.h"
#include "uninstall/UninstallCommand.h"

#include <QDebug>
#include <QDir>

namespace {

bool installFolderExists(const InstalledApp &app)
{
    // A share is never probed (see WinPath::isRemote); such a folder counts as
    // absent, so it can neither turn a failure into success nor be looked at.
    return !app.installLocation.isEmpty() && !WinPath::isRemote(app.installLocation)
        && QDir(WinPath::toHost(app.installLocation)).exists();
}

// Runs the command and returns whether its exit code reports success.
bool startAndWait(const UninstallCommand::Command &command, quint32 waitLimitMs)
{
    platform::ShellExecuteRequest request;
    request.mask = platform::kSeeMaskNoCloseProcess | platform::kSeeMaskNoAsync;
    request.verb = L"open";
    request.file = command.program.toStdWString();
    request.parameters = command.parameters().toStdWString();
    request.show = platform::kSwShowNormal;

    platform::ProcessHandle process;
    std::uint32_t lastError = 0;
    if (!platform::shellExecute(request, &process, &lastError) || !process.isValid()) {
        qWarning() << "[UninstallManager] ShellExecuteEx failed:" << lastError;
        return false;
    }

    qDebug() << "[UninstallManager] Waiting for uninstaller...";
    const std::uint32_t waitResult = process.wait(waitLimitMs);
    std::uint32_t exitCode = 1;
    if (!process.exitCode(&exitCode))
        exitCode = 1;
    process.close();
    // After a time-out the code is still the running value, never 0; the
    // uninstaller is left to finish on its own.
    qDebug() << "[UninstallManager] Exit code:" << exitCode << "waitResult:" << waitResult;
    return UninstallRunner::exitCodeMeansSuccess(command.program, exitCode);
}

} // namespace

UninstallRunner::UninstallRunner(quint32 waitLimitMs)
    : m_waitLimitMs(waitLimitMs)
{
}

bool UninstallRunner::exitCodeMeansSuccess(const QString &program, quint32 exitCode)
{
    constexpr quint32 kSuccessRebootRequired = 3010;
    constexpr quint32 kSuccessRebootInitiated = 1641;
    if (exitCode == 0)
        return true;
    return UninstallCommand::isMsiexec(program)
        && (exitCode == kSuccessRebootRequired || exitCode == kSuccessRebootInitiated);
}

bool UninstallRunner::run(const InstalledApp &app) const
{
    UninstallCommand::Command command;
    if (!UninstallCommand::build(app.uninstallString, app.publisher, app.name, &command))
        return false;

    qDebug() << "[UninstallManager] Uninstalling:" << app.name;
    qDebug() << "[UninstallManager] Program:" << command.program << "Args:" << command.arguments;

    // A folder that was never there cannot have been removed by the
    // uninstaller: only one that vanished while it ran turns a failure into
    // success (many uninstallers exit non-zero after removing everything).
    const bool folderBefore = installFolderExists(app);
    if (startAndWait(command, m_waitLimitMs))
        return true;
    if (folderBefore && !installFolderExists(app)) {
        qDebug() << "[UninstallManager] Install dir gone," << "treating as success:" << app.name;
        return true;
    }
    return false;
}
