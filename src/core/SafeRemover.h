#pragma once

#include <QString>

class QFileInfo;

// The one removal every destructive feature uses. It deletes only inside the
// path it is given: a symbolic link, junction or shortcut found on the way is
// removed as itself and never entered, so nothing a link points to is touched.
// What cannot be removed (in use, access denied) stays where it is; the calls
// go on with the rest and report whether everything went.
class SafeRemover
{
public:
    // Removes everything inside folder and keeps folder itself. A path that is
    // not a folder, or that is itself a link, is left alone (emptying it would
    // mean going through the link). True when the folder is empty afterwards.
    static bool emptyFolder(const QString &folder);

    // Removes path: a file or a link as itself, a folder with everything below
    // it. True when nothing is left at path.
    static bool removeTree(const QString &path);

private:
    static bool removeEntry(const QFileInfo &info);
    static bool removeContents(const QString &folder);
    static bool removeFile(const QString &path);
    static bool removeLink(const QString &path);
};
