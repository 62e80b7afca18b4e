#pragma once

#include "uninstall/InstalledApp.h"

#include <QtGlobal>

// Starts one program's uninstaller through the shell, waits for it and judges
// the outcome. Holds no state beyond its settings, so the interface thread and
// a batch in the pool can each use their own.
class UninstallRunner
{
public:
    static constexpr quint32 kDefaultWaitLimitMs = 5 * 60 * 1000;

    explicit UninstallRunner(quint32 waitLimitMs = kDefaultWaitLimitMs);

    // True when the uninstaller exited with 0, or when the program's install
    // folder existed before and is gone afterwards.
    bool run(const InstalledApp &app) const;

    // Whether program's exit code reports a finished uninstall: 0, and for
    // Windows Installer also 3010 (done, a restart is needed) and 1641 (done,
    // a restart was started).
    static bool exitCodeMeansSuccess(const QString &program, quint32 exitCode);

private:
    quint32 m_waitLimitMs;
};
