#include "uninstall/UninstallCommand.h"

#include "core/WinPath.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace UninstallCommand {

namespace {

const QString kExe = QStringLiteral(".exe");

QStringList splitArguments(const QString &text)
{
    // Quotes inside arguments are passed on as they are; the uninstaller's own
    // command-line parser sees the joined text.
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

bool isExistingFile(const QString &windowsPath)
{
    // Probing \\host\share would hand the user's credentials to whatever host
    // an installer named.
    if (WinPath::isRemote(windowsPath))
        return false;
    return QFileInfo(WinPath::toHost(windowsPath)).isFile();
}

bool parseUninstallString(const QString &text, QString *program, QStringList *arguments,
                          const FileCheck &fileExists)
{
    program->clear();
    arguments->clear();
    QString command = text.trimmed();
    if (command.isEmpty())
        return false;

    if (command.startsWith(QLatin1Char('"'))) {
        const qsizetype closing = command.indexOf(QLatin1Char('"'), 1);
        if (closing >= 1) {
            *program = command.mid(1, closing - 1);
            *arguments = splitArguments(command.mid(closing + 1).trimmed());
            // A pair of quotes around nothing names no program at all; the
            // shell must not be asked to "open" an empty file name.
            return !program->trimmed().isEmpty();
        }
        // A quote that is never closed belongs to no file name: Windows
        // drops it, and the rules below see the rest.
        command = command.mid(1).trimmed();
        if (command.isEmpty())
            return false;
    }

    // Windows Installer by its program name alone: "msiexec" elsewhere in the
    // text (a vendor folder "MsiExec Tools") says nothing about the program.
    const QStringList parts = splitArguments(command);
    if (!parts.isEmpty() && isMsiexec(parts.first())) {
        *program = QStringLiteral("msiexec.exe");
        *arguments = parts.mid(1);
        return true;
    }

    const qsizetype exe = command.indexOf(kExe, 0, Qt::CaseInsensitive);
    if (exe >= 1) {
        qsizetype end = exe + kExe.size();
        if (!fileExists(command.left(end))) {
            for (qsizetype next = command.indexOf(kExe, end, Qt::CaseInsensitive); next >= 0;
                 next = command.indexOf(kExe, next + kExe.size(), Qt::CaseInsensitive)) {
                if (fileExists(command.left(next + kExe.size()))) {
                    end = next + kExe.size();
                    break;
                }
            }
        }
        *program = command.left(end);
        *arguments = splitArguments(command.mid(end).trimmed());
        return true;
    }

    const qsizetype space = command.indexOf(QLatin1Char(' '));
    if (space >= 1) {
        *program = command.left(space);
        *arguments = splitArguments(command.mid(space + 1));
    } else {
        *program = command;
    }
    return !program->isEmpty();
}

bool isMsiexec(const QString &program)
{
    // The file name without its folder, quotes and ".exe".
    QString name = program.trimmed();
    name.remove(QLatin1Char('"'));
    name = name.mid(qMax(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/'))) + 1);
    if (name.endsWith(kExe, Qt::CaseInsensitive))
        name.chop(kExe.size());
    return name.compare(QStringLiteral("msiexec"), Qt::CaseInsensitive) == 0;
}

void applyQuietSwitches(const QString &program, const QString &publisher, const QString &name,
                        QStringList *arguments)
{
    if (!isMsiexec(program))
        return;
    for (const QString &argument : std::as_const(*arguments)) {
        if (argument.compare(QStringLiteral("/quiet"), Qt::CaseInsensitive) == 0
            || argument.compare(QStringLiteral("/qn"), Qt::CaseInsensitive) == 0
            || argument.compare(QStringLiteral("/passive"), Qt::CaseInsensitive) == 0)
            return;
    }
    // Uninstalls of these vendors' packages keep their own interface.
    static const char *const interactiveVendors[] = {"adobe", "autodesk", "microsoft office",
                                                     "vmware", "oracle"};
    const QString lowerPublisher = publisher.toLower();
    const QString lowerName = name.toLower();
    for (const char *vendor : interactiveVendors) {
        const QString text = QString::fromLatin1(vendor);
        if (lowerPublisher.contains(text) || lowerName.contains(text))
            return;
    }
    arguments->append(QStringLiteral("/quiet"));
    arguments->append(QStringLiteral("/norestart"));
}

bool rewriteMaintenanceRun(const QString &program, QStringList *arguments)
{
    if (!isMsiexec(program))
        return false;
    static const QRegularExpression productCode(
        QStringLiteral("^\\{[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-"
                       "[0-9A-Fa-f]{12}\\}$"));
    bool rewritten = false;
    for (qsizetype i = 0; i < arguments->size(); ++i) {
        const QString argument = arguments->at(i);
        if (argument.size() < 2 || (argument[0] != QLatin1Char('/') && argument[0] != QLatin1Char('-'))
            || argument[1].toLower() != QLatin1Char('i'))
            continue;
        // The code may be quoted: /I"{code}" and /I "{code}" are as common.
        auto isCode = [](QString text) {
            if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
                text = text.mid(1, text.size() - 2);
            return productCode.match(text).hasMatch();
        };
        const QString attached = argument.mid(2);
        if (attached.isEmpty()) {
            // "/I {code}": the code is the next argument.
            if (i + 1 < arguments->size() && isCode(arguments->at(i + 1))) {
                (*arguments)[i] = QStringLiteral("/X");
                rewritten = true;
            }
        } else if (isCode(attached)) {
            (*arguments)[i] = QStringLiteral("/X") + attached;
            rewritten = true;
        }
    }
    return rewritten;
}

bool build(const QString &uninstallString, const QString &publisher, const QString &name,
           Command *command)
{
    if (!parseUninstallString(uninstallString, &command->program, &command->arguments))
        return false;
    rewriteMaintenanceRun(command->program, &command->arguments);
    applyQuietSwitches(command->program, publisher, name, &command->arguments);
    return true;
}

} // namespace UninstallCommand
