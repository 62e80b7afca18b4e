#pragma once

#include <QString>

// Qt-side conversions for Windows paths. Every literal "C:/..." path and every
// path read from the registry passes through toHost() before Qt opens it: on
// Windows that is the path itself, on the emulated machine it lies inside the
// machine folder.
namespace WinPath {

QString toHost(const QString &windowsPath);
QString toWindows(const QString &hostPath);

// A path in either form as Windows writes it: a host path of the emulated
// machine becomes C:\... (or Z:\... outside it); a Windows path (C:/x,
// \\host\share) keeps its place and gets backslashes.
QString windowsForm(const QString &path);

// True for paths that name another machine or a device rather than a local
// drive: \\server\share\..., //server/..., \\?\UNC\..., \\.\device.
// The long form of a local path (\\?\C:\...) is local. Values from the
// registry that name such places are never opened by the elevated process: a
// probe would hand the user's network credentials to whatever host an
// installer wrote there, and can hang for minutes.
bool isRemote(const QString &windowsPath);

} // namespace WinPath
