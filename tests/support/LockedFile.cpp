#include "support/LockedFile.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool setImmutable(const QString &path, bool immutable)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

} // namespace

LockedFile::LockedFile(const QString &path)
    : m_path(path)
{
    if (::geteuid() == 0) {
        m_locked = setImmutable(m_path, true);
    } else {
        const QString folder = QFileInfo(m_path).absolutePath();
        m_byFolder = true;
        m_locked = ::chmod(QFile::encodeName(folder).constData(), 0555) == 0;
    }
}

LockedFile::~LockedFile()
{
    if (!m_locked)
        return;
    if (m_byFolder)
        ::chmod(QFile::encodeName(QFileInfo(m_path).absolutePath()).constData(), 0755);
    else
        setImmutable(m_path, false);
}
