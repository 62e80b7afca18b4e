#pragma once

#include "winapps/RemoveResult.h"
#include "winapps/WinApp.h"

#include <QStringList>

#include <functional>

// Removes packaged apps with PowerShell's Appx commands, one app after the
// other, and decides each app's outcome by whether any registration of it is
// left afterwards. Runs on a pool thread; the caller passes where progress goes.
class WinAppRemoval
{
public:
    // Before app i of n: the overlay text, i + 1 and n.
    using Progress = std::function<void(const QString &text, int current, int total)>;

    static QList<RemoveResult> run(const QList<WinApp> &apps, const Progress &progress);

    // The four command lines, each with one value of the app inside a
    // single-quoted string.
    static QString removeCommand(const QString &packageFullName);
    static QString removeForAllUsersCommand(const QString &packageFullName);
    static QString removeProvisionedCommand(const QString &packageName);
    static QString listRegistrationsCommand(const QString &packageName);

    // A single-quoted PowerShell string holding value as it is. PowerShell takes
    // U+2018, U+2019, U+201A and U+201B for single quotes as well as ', so
    // every one of the five is doubled.
    static QString singleQuoted(const QString &value);

    // The arguments powershell.exe gets for a command.
    static QStringList arguments(const QString &command);

    static constexpr int kRemoveTimeoutMs = 60000;
    static constexpr int kRemoveProvisionedTimeoutMs = 90000;
    static constexpr int kListTimeoutMs = 20000;
};
