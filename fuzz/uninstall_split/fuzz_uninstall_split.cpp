// The uninstall-string splitter: a program that could be started, arguments
// without blanks, no stray quote in the program's name; the program quoted
// with its arguments after it splits back to the same command; and of several
// prefixes ending in ".exe", the first that names an existing file is taken.

#include "FuzzSupport.h"

#include "uninstall/UninstallCommand.h"

#include <QString>
#include <QStringList>

namespace {

const QString kExe = QStringLiteral(".exe");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks which prefix ending in ".exe" exists as a file (0: none).
    const int existing = data[0] % 4;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    QStringList candidates;
    for (qsizetype at = text.indexOf(kExe, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(kExe, at + kExe.size(), Qt::CaseInsensitive))
        candidates << text.left(at + kExe.size()).trimmed();
    const QString existingFile = existing > 0 && existing <= candidates.size() ? candidates.at(existing - 1) : QString();
    const auto fileExists = [&existingFile](const QString &path) {
        return !existingFile.isEmpty() && path.trimmed() == existingFile;
    };

    QString program;
    QStringList arguments;
    if (!UninstallCommand::parseUninstallString(text, &program, &arguments, fileExists)) {
        FUZZ_CHECK(program.trimmed().isEmpty() || text.trimmed().startsWith(QLatin1Char('"')));
        return 0;
    }
    FUZZ_CHECK(!program.trimmed().isEmpty());
    FUZZ_CHECK(!program.startsWith(QLatin1Char('"')));
    for (const QString &argument : std::as_const(arguments))
        FUZZ_CHECK(!argument.isEmpty() && !argument.contains(QLatin1Char(' ')));

    // An existing file among the prefixes is what an unquoted command runs.
    const QString command = text.trimmed();
    if (!existingFile.isEmpty() && !command.startsWith(QLatin1Char('"'))
        && !UninstallCommand::isMsiexec(command.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0))
        && command.indexOf(kExe, 0, Qt::CaseInsensitive) >= 1)
        FUZZ_CHECK(program.trimmed() == existingFile);

    // Quoted, the program comes back as it is, with the same arguments (the
    // text after a closing quote is trimmed of every kind of blank, the
    // arguments are split at spaces only: blanks at their ends are left out).
    const QString joined = arguments.join(QLatin1Char(' '));
    if (!program.contains(QLatin1Char('"')) && joined == joined.trimmed()) {
        QString again;
        QStringList againArguments;
        const QString requoted = QLatin1Char('"') + program + QStringLiteral("\" ") + joined;
        FUZZ_CHECK(UninstallCommand::parseUninstallString(requoted, &again, &againArguments, fileExists));
        FUZZ_CHECK(again == program);
        FUZZ_CHECK(againArguments == arguments);
    }
    return 0;
}
