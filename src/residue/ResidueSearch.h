#pragma once

#include "inventory/UninstalledApp.h"
#include "residue/ResidueItem.h"

#include "core/ProtectedLocations.h"
#include "core/TreeSizer.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// The two residue searches, run inside the scanner's pool tasks. A search
// fills its own item list and reports its phases through a callback; it
// stops, leaving what it found so far, as soon as the stop test turns true.
class ResidueSearch
{
public:
    // Where leftovers are looked for, as Qt opens them.
    struct Roots
    {
        QString roaming;     // AppData/Roaming of the profile
        QString local;       // AppData/Local
        QString programData; // C:/ProgramData
        QStringList temp;    // the user's and the system's temporary folders

        static Roots forThisMachine();
    };

    // A folder name to look for under the application-data roots for one
    // uninstalled program. Names taken from the publisher may be a vendor's
    // folder that other products share: they are offered only for the user to
    // confirm.
    struct Candidate
    {
        QString name;
        bool fromPublisher = false;

        bool operator==(const Candidate &other) const
        {
            return name == other.name && fromPublisher == other.fromPublisher;
        }
    };

    using StopTest = std::function<bool()>;
    using Progress = std::function<void(int percent, const QString &text)>;

    ResidueSearch(Roots roots, ProtectedLocations protectedLocations, StopTest stopped, Progress progress);

    // The global search over the application-data roots and the temporary
    // folders; installedNames, installedPublishers and installFolders (the
    // last folder names of their install locations) keep the folders of
    // installed programs from being reported as orphans. False when stopped.
    bool searchAll(const QStringList &installedNames, const QStringList &installedPublishers,
                   const QStringList &installFolders = {});
    // The per-program search over the history. False when stopped.
    bool searchPrograms(const QList<UninstalledApp> &apps);

    // Deduplicated and sorted, largest first, once a search returned true.
    const QList<ResidueItem> &items() const { return m_items; }
    qint64 totalBytes() const;

    // The installed programs' names, publishers and install folder names,
    // lowered and split once, for asking about many folders in a row.
    class KnownFolders
    {
    public:
        KnownFolders(const QStringList &installedNames, const QStringList &installedPublishers,
                     const QStringList &installFolders = {});
        // See isKnownFolder.
        bool contains(const QString &folderName) const;

    private:
        QSet<QString> m_exact;        // install folders, whole names, publishers' folder names
        QStringList m_containedWords; // first words (over 3 letters) a folder name may contain
        QStringList m_nameWords;      // first words of names (over 3 letters)
        QStringList m_names;          // whole names
        QString m_joinedNameWords;    // m_nameWords, NUL-separated
        QString m_joinedNames;        // m_names, NUL-separated
    };

    // Whether a top-level application-data folder belongs to something known
    // (a shared vendor, a generic store, an installed program) and is no orphan.
    static bool isKnownFolder(const QString &folderName, const QStringList &installedNames,
                              const QStringList &installedPublishers, const QStringList &installFolders = {});
    // The folder names a publisher's own folder goes by, lower case: the
    // whole name, the name without its legal form ("acme" and "acme
    // software" of "Acme Software, Inc."), that joined, and its first word.
    static QStringList publisherFolderNames(const QString &publisher);
    // The last folder name of an install location ("obs-studio" for
    // "C:\Program Files\obs-studio\"), quotes and trailing separators
    // ignored; empty when there is none (a drive root, an empty text).
    static QString installFolderName(const QString &installLocation);
    // The folder names searched for one program, in search order. Names that
    // could leave their folder (separators, "..", colons, NULs, empty) and
    // names of shared vendor folders are left out.
    static QList<Candidate> candidateNames(const UninstalledApp &app);
    // Whether a file or folder name inside a vendor's folder is named for the
    // program: its name, its name without spaces or without the vendor's
    // word, or a name that starts with one of those; a file by its stem too.
    static bool isNamedFor(const QString &entryName, const UninstalledApp &app);
    // Category 1 to 3 for a subfolder name of an application folder, 0 when
    // it is none of cache, log or crash reports.
    static int classifySubfolder(const QString &folderName);
    // The former install folder as Qt opens it, or empty when the recorded
    // text is no absolute local folder path or names a "." or ".." step.
    static QString installFolder(const QString &installLocation);

    static constexpr qint64 kOrphanMinimum = 524288;     // 512 KiB
    static constexpr qint64 kOrphanPreselect = 5242880;  // 5 MiB
    static constexpr qint64 kCacheMinimum = 1048576;     // 1 MiB
    static constexpr qint64 kCachePreselect = 10485760;  // 10 MiB
    static constexpr qint64 kTempMinimum = 10485760;     // 10 MiB
    static constexpr int kRecentDays = 30;
    // Files counted per measured folder (the temporary folders get more).
    static constexpr int kFileLimit = 5000;
    static constexpr int kTempFileLimit = 10000;

private:
    bool stopped() const { return m_stopped(); }
    qint64 measure(const QString &path, int fileLimit = kFileLimit) const;
    TreeSizer::Count count(const QString &path, int fileLimit) const;
    void add(ResidueCategory category, const QString &path, const QString &owner, qint64 size, bool safe,
             bool selected);
    bool hasPath(const QString &path) const;
    void finish();

    void scanOrphans(const QString &root, bool isProgramData, const KnownFolders &known);
    void scanCacheAndLogs(const QString &root);
    void scanTemp();
    void scanApp(const UninstalledApp &app);
    void addProgramFolder(const UninstalledApp &app, const QString &path, bool safe);
    void addPublisherFolder(const UninstalledApp &app, const QString &path);

    Roots m_roots;
    ProtectedLocations m_protected;
    StopTest m_stopped;
    Progress m_progress;
    QList<ResidueItem> m_items;
};
