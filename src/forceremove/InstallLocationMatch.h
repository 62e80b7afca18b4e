#pragma once

#include <QString>

// Whether something belongs to a program's install folder. A path belongs when
// it is the folder or lies below it: C:\Apps\Tool covers C:\Apps\Tool\x.exe but
// not C:\Apps\Toolbox\x.exe, whose name merely begins the same way. Case,
// separator style and a trailing separator do not matter.
class InstallLocationMatch
{
public:
    explicit InstallLocationMatch(const QString &installLocation);

    bool isEmpty() const { return m_location.isEmpty(); }

    // path (Windows form or a host path of the emulated machine) is the folder
    // or lies below it.
    bool containsPath(const QString &path) const;

    // A command line (a Run value, a service's binary path) names the folder
    // or something below it: the folder's path occurs in it followed by a
    // separator, a quote or the end of the text.
    bool isMentionedIn(const QString &commandLine) const;

private:
    QString m_location; // ProtectedLocations::normalized form
};
