#pragma once

#include <QString>

// Qt-side conversions for Windows paths. Every literal "C:/..." path and every
// path read from the registry passes through toHost() before Qt opens it: on
// Windows that is the path itself, on the emulated machine it lies inside the
// machine folder.
namespace WinPath {

QString toHost(const QString &windowsPath);
QString toWindows(const QString &hostPath);

} // namespace WinPath
