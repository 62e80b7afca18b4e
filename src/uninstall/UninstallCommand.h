#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Turns an uninstall entry's command text into what the shell is asked to
// start. Text rules (and, for unquoted paths, a look at which file exists), so
// they are tested without starting anything.
namespace UninstallCommand {

// Whether a Windows path names an existing file.
using FileCheck = std::function<bool(const QString &windowsPath)>;

// The file system's answer, through the machine's path mapping. Network and
// device paths (\\host\share) are never probed and count as missing.
bool isExistingFile(const QString &windowsPath);

// Splits the text into a program and its arguments. False when nothing that
// could be started remains. An unquoted program is the text up to the first
// ".exe", unless that names no file and a longer prefix ending in ".exe" does
// (C:\Tools\my.exe.d\uninstall.exe), as Windows resolves unquoted paths.
bool parseUninstallString(const QString &text, QString *program, QStringList *arguments,
                          const FileCheck &fileExists = isExistingFile);

bool isMsiexec(const QString &program);

// Windows Installer uninstalls run silently unless a quiet switch is already
// there or the vendor's packages misbehave without their own interface.
void applyQuietSwitches(const QString &program, const QString &publisher, const QString &name,
                        QStringList *arguments);

// "MsiExec.exe /I{code}" is what Windows Installer registers for packages that
// allow modification: run as it stands it opens (or, silently, completes) a
// maintenance run and removes nothing. The same product code with /X removes
// the product. Returns true when an argument was rewritten.
bool rewriteMaintenanceRun(const QString &program, QStringList *arguments);

struct Command
{
    QString program;
    QStringList arguments;
    QString parameters() const { return arguments.join(QLatin1Char(' ')); }
};

// All of the above in order: split, the /I rewrite, the quiet switches.
bool build(const QString &uninstallString, const QString &publisher, const QString &name,
           Command *command);

} // namespace UninstallCommand
