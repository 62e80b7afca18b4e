#pragma once

#include <QString>

// Makes one file impossible to delete for as long as the object lives, the way
// a file in use or owned by the system resists a cleaner on Windows. As root
// (file permissions do not stop root) the file is marked immutable; otherwise
// its folder is made read-only, which locks every entry of that folder.
class LockedFile
{
public:
    explicit LockedFile(const QString &path);
    ~LockedFile();
    LockedFile(const LockedFile &) = delete;
    LockedFile &operator=(const LockedFile &) = delete;

    bool isLocked() const { return m_locked; }

private:
    QString m_path;
    bool m_locked = false;
    bool m_byFolder = false;
};
