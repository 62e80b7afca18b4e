#pragma once

#include <QString>
#include <QStringList>

// The one list of places that no destructive feature may remove or empty: the
// drive roots, the Windows folder, both Program Files folders and their Common
// Files, ProgramData, Users, every user profile with its AppData roots and its
// known folders (Desktop, Documents, Downloads, Music, Pictures, Videos,
// OneDrive). A path covers a protected location when it is one or a parent of
// one, since removing it would take the location with it. Install locations,
// TEMP and leftover candidates routinely name such places (TEMP=C:\, programs
// "installed" into Downloads), so every feature asks here before it deletes.
class ProtectedLocations
{
public:
    // A list of Windows paths ("C:\\Users\\Ann\\Documents"); drive roots and
    // share roots are always protected and need not be listed.
    explicit ProtectedLocations(const QStringList &windowsPaths);

    // The list for the machine the program runs on, read afresh: the fixed
    // system folders, the profiles under C:\Users and in the registry's profile
    // list, this user's environment and its redirected shell folders.
    static ProtectedLocations forThisMachine();

    // True when path (a host path or a Windows path) is a protected location
    // or a parent of one. Empty and relative paths count as covered: nothing
    // may be removed from a path that does not say where it is.
    bool covers(const QString &path) const;

    // The protected location that path is or contains, in Windows form; empty
    // when path covers none.
    QString coveredLocation(const QString &path) const;

    // How many trailing components of path lie below the innermost protected
    // location (or drive or share root) that holds it: "C:\\Users\\Ann\\AppData
    // \\Local\\Temp\\x" gives 2. No other program can swap a protected folder
    // for a link, but anything below one it may; the removal engine opens
    // these components without following links. At least 1.
    int componentsBelowProtected(const QString &path) const;

    // Every listed location in Windows form, without trailing separators.
    QStringList locations() const { return m_locations; }

    // The comparable form of a path: Windows separators, no "\\?\" prefix, no
    // trailing separator (a root keeps its own), lower case.
    static QString normalized(const QString &path);

private:
    // The comparable form, and whether the path says where it is (a drive or a
    // share); empty for an empty path.
    static QString comparable(const QString &path, bool *absolute);
    // The location the comparable key is or contains, in Windows form (path
    // itself for a root); empty when none.
    QString locationCoveredBy(const QString &key, const QString &path) const;

    QStringList m_locations;  // Windows form, as given
    QStringList m_normalized; // normalized(), same order
};
