// The single-quoted strings the removal builds, read back by the powershell
// stand-in, which reads quoting the way PowerShell does: every value, whatever
// quote characters it holds, stays one string and comes back unchanged, and no
// command text makes the reader fail other than by refusing it.

#include "FuzzSupport.h"

#include "powershell/PowerShellCommand.h"
#include "winapps/WinAppRemoval.h"

#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString value = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    // The stand-in receives the command as its argument: one line, no NULs.
    if (value.contains(QChar(0)))
        return 0;

    const PowerShellCommand list = PowerShellCommand::parse(WinAppRemoval::listRegistrationsCommand(value).toStdWString());
    FUZZ_CHECK(list.kind == PowerShellCommand::Kind::ListFullNames);
    FUZZ_CHECK(list.value == value.toStdWString());

    const PowerShellCommand remove = PowerShellCommand::parse(WinAppRemoval::removeForAllUsersCommand(value).toStdWString());
    FUZZ_CHECK(remove.kind == PowerShellCommand::Kind::RemovePackageForAllUsers);
    FUZZ_CHECK(remove.value == value.toStdWString());

    const PowerShellCommand provisioned = PowerShellCommand::parse(WinAppRemoval::removeProvisionedCommand(value).toStdWString());
    FUZZ_CHECK(provisioned.kind == PowerShellCommand::Kind::RemoveProvisioned);
    FUZZ_CHECK(provisioned.value == (QLatin1Char('*') + value + QLatin1Char('*')).toStdWString());

    // Raw text is either one of the four shapes or refused with a reason.
    const PowerShellCommand raw = PowerShellCommand::parse(value.toStdWString());
    FUZZ_CHECK(raw.kind != PowerShellCommand::Kind::Invalid || !raw.error.empty());
    return 0;
}
