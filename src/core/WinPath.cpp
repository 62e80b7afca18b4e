#include "core/WinPath.h"

#include "platform/Paths.h"

namespace WinPath {

QString toHost(const QString &windowsPath)
{
    return QString::fromStdWString(platform::hostPath(windowsPath.toStdWString()));
}

QString toWindows(const QString &hostPath)
{
    return QString::fromStdWString(platform::windowsPath(hostPath.toStdWString()));
}

} // namespace WinPath
