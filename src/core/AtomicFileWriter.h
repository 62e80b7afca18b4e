#pragma once

#include <QByteArray>
#include <QString>

// Replaces a file's content all or nothing. Every rewrite of a file that must
// survive a crash or a full disk goes through here: the uninstall history and
// the browsers' own profile files.
//
// QSaveFile alone is not enough: in Qt 6.4 commit() still returns true after a
// short write or a failed flush (no space left) and renames the damaged copy
// over the good file. Here every write and the flush are checked, and any
// failure cancels the save so the old file stays as it was.
class AtomicFileWriter
{
public:
    // True when path holds exactly data afterwards. On failure path is
    // unchanged and error (when given) says why.
    static bool replace(const QString &path, const QByteArray &data, QString *error = nullptr);

    // Removes copies that an earlier save left beside path when the process
    // was killed between writing and renaming ("<name>.XXXXXX", regular files
    // only, and only when not written in the last minute, so that a save in
    // progress elsewhere is left alone). Returns how many went.
    static int removeStaleCopies(const QString &path);

    // Renames path aside to "<name>.<yyyyMMdd-HHmmss>.unreadable" (with a
    // counter when that exists), so that a file that could not be read is kept
    // for the user instead of being overwritten. Returns the new path, or empty
    // when the rename failed.
    static QString keepAside(const QString &path);
};
