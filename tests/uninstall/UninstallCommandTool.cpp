// nimbrel-uninstall-command <entry file> <command file>
//
// The Linux step of the Windows Installer round trip (tests/platform/msi): reads
// an uninstall entry's DisplayName, Publisher and UninstallString ("name=value"
// lines, UTF-8) and writes the program (line 1) and parameters (line 2) that
// the uninstaller runner starts for it, built by the runner's own code.

#include "uninstall/UninstallCommand.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: nimbrel-uninstall-command <entry file> <command file>\n");
        return 2;
    }
    QFile entryFile(args.at(1));
    if (!entryFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    QHash<QString, QString> entry;
    for (const QByteArray &line : entryFile.readAll().split('\n')) {
        const qsizetype eq = line.indexOf('=');
        if (eq > 0)
            entry.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)).remove(QLatin1Char('\r')));
    }

    UninstallCommand::Command command;
    if (!UninstallCommand::build(entry.value(QStringLiteral("UninstallString")),
                                 entry.value(QStringLiteral("Publisher")),
                                 entry.value(QStringLiteral("DisplayName")), &command)) {
        std::fprintf(stderr, "the uninstall string names nothing to start\n");
        return 1;
    }
    QFile commandFile(args.at(2));
    if (!commandFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args.at(2)));
        return 1;
    }
    commandFile.write(command.program.toUtf8() + '\n' + command.parameters().toUtf8() + '\n');
    std::printf("program: %s\nparameters: %s\n", qPrintable(command.program), qPrintable(command.parameters()));
    return 0;
}
