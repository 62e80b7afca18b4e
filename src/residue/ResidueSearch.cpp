#include "residue/ResidueSearch.h"

#include "core/FileLinks.h"
#include "core/PathNames.h"
#include "core/VendorFolders.h"
#include "core/TreeSizer.h"
#include "core/WinPath.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>

namespace {

// Top-level folders of C:/ProgramData that hold system or tool state, never
// one program's leftovers.
const QStringList &programDataSkipNames()
{
    // Looked for inside the lower-cased folder name, so entries must be lower case, and "docker"
    // also skips a folder named "docker-data".
    static const QStringList names = {
        QStringLiteral("package cache"), QStringLiteral("microsoft"), QStringLiteral("windows"),
        QStringLiteral("packages"),      QStringLiteral("ssh"),       QStringLiteral("docker"),
        QStringLiteral("ssl"),           QStringLiteral("chocolatey"),
    };
    return names;
}

// The entries of this list and the two after it are looked for inside lower-cased names, so they
// must be lower case. Here "cache" alone already covers the longer entries.
const QStringList &cacheKeywords()
{
    static const QStringList names = {
        QStringLiteral("cache"),    QStringLiteral("cacheddata"), QStringLiteral("cachedfiles"),
        QStringLiteral("webcache"), QStringLiteral("gpucache"),   QStringLiteral("code cache"),
        QStringLiteral("shader cache"),
    };
    return names;
}

const QStringList &logKeywords()
{
    static const QStringList names = {QStringLiteral("logs"), QStringLiteral("log"), QStringLiteral("logging")};
    return names;
}

const QStringList &crashKeywords()
{
    static const QStringList names = {
        QStringLiteral("crashreports"), QStringLiteral("crashpad"),   QStringLiteral("crash"),
        QStringLiteral("minidumps"),    QStringLiteral("crashdumps"), QStringLiteral("breakpad"),
    };
    return names;
}

bool containsAny(const QString &text, const QStringList &parts)
{
    return std::any_of(parts.begin(), parts.end(), [&text](const QString &part) { return text.contains(part); });
}

// Immediate subfolders as the file system lists them. Links to folders are
// left out: nothing is discovered through a link.
QFileInfoList subfolders(const QString &folder, bool withHidden)
{
    QDir::Filters filters = QDir::Dirs | QDir::NoDotAndDotDot;
    // QDir leaves hidden folders out unless asked. The orphan scan asks for them, the cache scan
    // does not.
    if (withHidden)
        filters |= QDir::Hidden;
    QFileInfoList found;
    for (const QFileInfo &info : QDir(folder).entryInfoList(filters, QDir::NoSort)) {
        if (!FileLinks::isLink(info))
            found.append(info);
    }
    return found;
}

// A folder that is really there, not a link to one.
bool isRealFolder(const QString &path)
{
    const QFileInfo info(path);
    return !FileLinks::isLink(info) && info.isDir();
}

// This program's own settings and uninstall history live in a folder named
// after its organisation; it has no uninstall entry on its own machine.
bool isOwnFolder(const QString &name)
{
    // The name is set at application start-up; while it is empty, no folder counts as the
    // program's own.
    const QString organisation = QCoreApplication::organizationName();
    return !organisation.isEmpty() && name.trimmed().compare(organisation, Qt::CaseInsensitive) == 0;
}

// The context must equal the one in the QT_TRANSLATE_NOOP marks of the phase texts, otherwise no
// translation is found and the English text is shown.
QString phaseText(const char *text)
{
    return QCoreApplication::translate("ResidueDialog", text);
}

// Runs work over every item on the global pool's threads and this one (which
// takes part, so a search that itself runs on the pool never waits for a free
// thread), and gives the results in the items' order.
template <typename Result, typename Item, typename Work>
QList<Result> inParallel(const QList<Item> &items, Work work)
{
    return QtConcurrent::blockingMapped<QList<Result>>(items, std::move(work));
}

// Accepts "C:\x" and "C:/x", but not "C:x", which is relative to the drive's current folder, nor
// "\\server\share". The limit of 128 keeps out non-ASCII letters, for which isLetter() is also
// true.
bool hasDriveLetter(const QString &path)
{
    return path.size() >= 3 && path.at(0).isLetter() && path.at(0).unicode() < 128
           && path.at(1) == QLatin1Char(':') && (path.at(2) == QLatin1Char('\\') || path.at(2) == QLatin1Char('/'));
}

} // namespace

ResidueSearch::Roots ResidueSearch::Roots::forThisMachine()
{
    // Existence is not checked here: the scans skip whatever is not there.
    Roots roots;
    roots.roaming = QDir::homePath() + QStringLiteral("/AppData/Roaming");
    roots.local = QDir::homePath() + QStringLiteral("/AppData/Local");
    roots.programData = WinPath::toHost(QStringLiteral("C:/ProgramData"));
    roots.temp = {QDir::tempPath(), WinPath::toHost(QStringLiteral("C:/Windows/Temp"))};
    return roots;
}

ResidueSearch::ResidueSearch(Roots roots, ProtectedLocations protectedLocations, StopTest stopped,
                             Progress progress)
    : m_roots(std::move(roots))
    , m_protected(std::move(protectedLocations))
    , m_stopped(std::move(stopped))
    , m_progress(std::move(progress))
{
}

qint64 ResidueSearch::totalBytes() const
{
    // Before finish() has run, a path found twice would be counted twice.
    qint64 total = 0;
    for (const ResidueItem &item : m_items)
        total += item.size;
    return total;
}

ResidueSearch::KnownFolders::KnownFolders(const QStringList &installedNames, const QStringList &installedPublishers,
                                          const QStringList &installFolders)
{
    // A program often keeps its data under the name of its install folder
    // ("obs-studio" for "OBS Studio"), which the name rules miss.
    for (const QString &folder : installFolders) {
        if (!folder.isEmpty())
            m_exact.insert(folder.toLower().trimmed());
    }
    for (const QString &installed : installedNames) {
        if (installed.isEmpty())
            continue;
        const QString e = installed.toLower().trimmed();
        m_exact.insert(e);
        m_names.append(e);
        const qsizetype space = e.indexOf(QLatin1Char(' '));
        const QString w = space < 0 ? e : e.left(space);
        if (w.size() > 3)
            m_nameWords.append(w);
    }
    m_containedWords = m_nameWords;
    for (const QString &publisher : installedPublishers) {
        if (publisher.isEmpty())
            continue;
        const QString lower = publisher.toLower();
        const qsizetype space = lower.indexOf(QLatin1Char(' '));
        const QString w = space < 0 ? lower : lower.left(space);
        if (w.size() > 3)
            m_containedWords.append(w);
        // A folder named after the publisher itself, however short the name
        // ("HP" of "HP Inc.", a driver vendor's folder): it holds that
        // vendor's data for whatever of it is installed.
        for (const QString &name : publisherFolderNames(publisher))
            m_exact.insert(name);
    }
    m_containedWords.removeDuplicates();
    m_nameWords.removeDuplicates();
    m_names.removeDuplicates();
    // A folder name holds no NUL, so a match in the joined text never spans
    // two of the joined names.
    m_joinedNameWords = m_nameWords.join(QChar(0));
    m_joinedNames = m_names.join(QChar(0));
}

bool ResidueSearch::KnownFolders::contains(const QString &folderName) const
{
    const QString n = folderName.toLower().trimmed();
    if (VendorFolders::isSharedVendorFolder(n) || m_exact.contains(n))
        return true;
    for (const QString &w : m_containedWords) {
        if (n.contains(w))
            return true;
    }
    const auto anyContains = [&n](const QStringList &texts, const QString &joined) {
        if (n.isEmpty())
            return !texts.isEmpty();
        if (!n.contains(QChar(0)))
            return joined.contains(n);
        return std::any_of(texts.begin(), texts.end(), [&n](const QString &text) { return text.contains(n); });
    };
    // A name word that holds the folder's name ("acme" for a folder "acm");
    // a longer folder name anywhere in a program's name.
    return anyContains(m_nameWords, m_joinedNameWords) || (n.size() > 4 && anyContains(m_names, m_joinedNames));
}

bool ResidueSearch::isKnownFolder(const QString &folderName, const QStringList &installedNames,
                                  const QStringList &installedPublishers, const QStringList &installFolders)
{
    return KnownFolders(installedNames, installedPublishers, installFolders).contains(folderName);
}

QStringList ResidueSearch::publisherFolderNames(const QString &publisher)
{
    static const QStringList legalForms = {
        QStringLiteral("inc"),  QStringLiteral("incorporated"), QStringLiteral("corp"),  QStringLiteral("corporation"),
        QStringLiteral("co"),   QStringLiteral("company"),      QStringLiteral("ltd"),   QStringLiteral("limited"),
        QStringLiteral("llc"),  QStringLiteral("gmbh"),         QStringLiteral("ag"),    QStringLiteral("sa"),
        QStringLiteral("sas"),  QStringLiteral("srl"),          QStringLiteral("bv"),    QStringLiteral("nv"),
        QStringLiteral("ab"),   QStringLiteral("as"),           QStringLiteral("oy"),    QStringLiteral("plc"),
        QStringLiteral("pty"),  QStringLiteral("kk"),           QStringLiteral("spa"),   QStringLiteral("s.a"),
    };
    static const QRegularExpression separators(QStringLiteral("[\\s,.]+"));
    const QString whole = publisher.trimmed().toLower();
    QStringList words = whole.split(separators, Qt::SkipEmptyParts);
    QStringList names;
    if (whole.isEmpty())
        return names;
    names.append(whole);
    while (words.size() > 1 && legalForms.contains(words.last()))
        words.removeLast();
    if (!words.isEmpty()) {
        names.append(words.join(QLatin1Char(' ')));
        names.append(words.join(QString()));
        // Single letters and articles say nothing about a vendor.
        if (words.first().size() >= 2 && words.first() != QLatin1String("the"))
            names.append(words.first());
    }
    names.removeDuplicates();
    return names;
}

QList<ResidueSearch::Candidate> ResidueSearch::candidateNames(const UninstalledApp &app)
{
    // For "Photo Editor" by "Acme Software" the list becomes "Photo Editor", "Acme" (from the
    // publisher) and "PhotoEditor".
    QList<Candidate> raw{{app.name, false}};
    if (!app.publisher.isEmpty()) {
        const QString first = app.publisher.split(QLatin1Char(' ')).value(0).trimmed();
        if (first.size() >= 3 && first != app.name)
            raw.append({first, true});
    }
    QString joined = app.name;
    joined.remove(QLatin1Char(' '));
    // A very short joined form would match unrelated folders: "A B" does not lead to a search for
    // "AB".
    if (joined != app.name && joined.size() >= 4)
        raw.append({joined, false});

    QList<Candidate> kept;
    QStringList seen;
    for (const Candidate &candidate : std::as_const(raw)) {
        // The first entry with a name wins. The publisher's word stands before the joined name, so
        // for "Data Wave" by "DataWave Ltd" the folder "DataWave" keeps fromPublisher and is left
        // for the user to confirm.
        if (seen.contains(candidate.name))
            continue;
        seen.append(candidate.name);
        // The name becomes a path below a root: it must stay one plain folder
        // name, and must not be a folder that vendors share between products.
        if (!PathNames::isSafeComponent(candidate.name) || VendorFolders::isSharedVendorFolder(candidate.name))
            continue;
        kept.append(candidate);
    }
    return kept;
}

int ResidueSearch::classifySubfolder(const QString &folderName)
{
    // The order of the tests decides names that fit several lists: "CrashCache" counts as a cache,
    // not as a crash report.
    const QString n = folderName.toLower();
    if (containsAny(n, cacheKeywords()))
        return CacheFiles;
    if (containsAny(n, logKeywords()))
        return LogFiles;
    if (containsAny(n, crashKeywords()))
        return CrashReports;
    return 0;
}

QString ResidueSearch::installFolderName(const QString &installLocation)
{
    QString text = installLocation.trimmed();
    text.remove(QLatin1Char('"'));
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList steps = text.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (steps.isEmpty())
        return {};
    const QString last = steps.last().trimmed();
    // A drive root such as "C:\" leaves the single step "C:", which the colon test turns into an
    // empty result.
    if (last.contains(QLatin1Char(':')) || last == QLatin1String(".") || last == QLatin1String(".."))
        return {};
    return last;
}

QString ResidueSearch::installFolder(const QString &installLocation)
{
    QString text = installLocation.trimmed();
    // Quotes come off only as a pair; a single one at the front makes the drive letter test below
    // fail.
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        text = text.mid(1, text.size() - 2).trimmed();
    // Only a folder on a local drive: a relative text means nothing here, and a
    // network share is nobody's leftover to delete from this machine.
    if (!hasDriveLetter(text) || text.contains(QChar(0)))
        return {};
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The split drops doubled and trailing slashes: "C:\Apps\\Tool\" gives "Apps" and "Tool" and
    // is rebuilt as "C:/Apps/Tool". A bare drive root leaves no steps and is refused, so a whole
    // drive is not taken for an install folder.
    const QStringList steps = text.mid(3).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (steps.isEmpty())
        return {};
    for (const QString &step : steps) {
        // A ".." step would make the path lead somewhere other than it reads, and a second colon
        // cannot be part of a Windows folder name.
        if (step.trimmed() == QLatin1String(".") || step.trimmed() == QLatin1String("..") || step.contains(QLatin1Char(':')))
            return {};
    }
    return WinPath::toHost(text.left(3) + steps.join(QLatin1Char('/')));
}

qint64 ResidueSearch::measure(const QString &path, int fileLimit) const
{
    return count(path, fileLimit).bytes;
}

TreeSizer::Count ResidueSearch::count(const QString &path, int fileLimit) const
{
    // Capped at the first files found, so that a search over huge
    // application-data trees stays bounded; counts of larger folders are
    // lower bounds. A path that is a link counts nothing.
    return stopped() ? TreeSizer::Count() : TreeSizer::measureUpTo(path, fileLimit);
}

// Both searches add their items through this method alone, so appending to m_items elsewhere would
// bypass the protection test.
void ResidueSearch::add(ResidueCategory category, const QString &path, const QString &owner, qint64 size,
                        bool safe, bool selected)
{
    // Never offered: a protected location, or a folder that holds one.
    if (m_protected.covers(path))
        return;
    m_items.append(ResidueItem{category, path, owner, size, safe, selected});
}

// Ignores case, as finish() does, because Windows normally treats "Acme" and "ACME" as the same
// folder.
bool ResidueSearch::hasPath(const QString &path) const
{
    return std::any_of(m_items.begin(), m_items.end(), [&path](const ResidueItem &item) {
        return item.path.compare(path, Qt::CaseInsensitive) == 0;
    });
}

void ResidueSearch::finish()
{
    QList<ResidueItem> kept;
    QSet<QString> seen;
    // The first find of a path wins, with its category, owner and flags, so the order of the scans
    // matters.
    for (const ResidueItem &item : std::as_const(m_items)) {
        const QString key = item.path.toLower();
        if (seen.contains(key))
            continue;
        seen.insert(key);
        kept.append(item);
    }
    // Stable, so that items of equal size stay in the order in which they were found.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const ResidueItem &a, const ResidueItem &b) { return a.size > b.size; });
    m_items = kept;
}

void ResidueSearch::scanOrphans(const QString &root, bool isProgramData, const KnownFolders &known)
{
    if (stopped() || !isRealFolder(root))
        return;
    QFileInfoList candidates;
    for (const QFileInfo &folder : subfolders(root, true)) {
        const QString name = folder.fileName();
        if (isProgramData && containsAny(name.toLower().trimmed(), programDataSkipNames()))
            continue;
        if (isOwnFolder(name) || known.contains(name))
            continue;
        candidates.append(folder);
    }
    // Each candidate is measured (and, when large enough, looked at for recent
    // use) on its own, many at once; they are offered in the order listed.
    struct Facts
    {
        qint64 size = 0;
        bool inUse = false;
    };
    const qint64 recent = QDateTime::currentDateTime().addDays(-kRecentDays).toMSecsSinceEpoch();
    const QList<Facts> facts = inParallel<Facts>(candidates, [&](const QFileInfo &folder) {
        // Portable programs and packaged apps have no uninstall entry: their
        // data looks orphaned while it is in use, which a file written lately
        // shows. A folder too large to look at whole counts as in use.
        const TreeSizer::Count counted = count(folder.filePath(), kFileLimit);
        Facts found;
        found.size = counted.bytes;
        found.inUse = counted.files >= kFileLimit || counted.newestWrite >= recent;
        return found;
    });
    if (stopped())
        return;
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        const Facts &found = facts.at(i);
        if (found.size < kOrphanMinimum)
            continue;
        const QString name = candidates.at(i).fileName();
        add(OrphanedAppData, candidates.at(i).filePath(), name, found.size, !found.inUse,
            !found.inUse && found.size > kOrphanPreselect);
    }
}

void ResidueSearch::scanCacheAndLogs(const QString &root)
{
    if (stopped() || !isRealFolder(root))
        return;
    struct Candidate
    {
        QFileInfo folder;
        QString vendor;
        int category = 0;
    };
    QList<Candidate> candidates;
    for (const QFileInfo &vendor : subfolders(root, false)) {
        if (stopped())
            return;
        if (containsAny(vendor.fileName().toLower(), VendorFolders::protectedNames())
            || VendorFolders::windowsFolderNames().contains(vendor.fileName().trimmed().toLower()))
            continue;
        for (const QFileInfo &sub : subfolders(vendor.filePath(), false)) {
            const int category = classifySubfolder(sub.fileName());
            if (category != 0)
                candidates.append({sub, vendor.fileName(), category});
        }
    }
    const QList<qint64> sizes =
        inParallel<qint64>(candidates, [&](const Candidate &candidate) { return measure(candidate.folder.filePath()); });
    if (stopped())
        return;
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        const qint64 size = sizes.at(i);
        if (size < kCacheMinimum)
            continue;
        const Candidate &candidate = candidates.at(i);
        add(ResidueCategory(candidate.category), candidate.folder.filePath(), candidate.vendor, size, true,
            size > kCachePreselect);
    }
}

void ResidueSearch::scanTemp()
{
    if (stopped())
        return;
    const QStringList &temps = m_roots.temp;
    const QList<qint64> sizes =
        inParallel<qint64>(temps, [this](const QString &temp) { return measure(temp, kTempFileLimit); });
    if (stopped())
        return;
    for (qsizetype i = 0; i < temps.size(); ++i) {
        if (sizes.at(i) >= kTempMinimum)
            add(TempFiles, temps.at(i), QStringLiteral("System Temp"), sizes.at(i), true, false);
    }
}

bool ResidueSearch::searchAll(const QStringList &installedNames, const QStringList &installedPublishers,
                              const QStringList &installFolders)
{
    m_items.clear();
    const KnownFolders known(installedNames, installedPublishers, installFolders);
    const struct
    {
        int percent;
        const char *text;
        std::function<void()> work;
    } phases[] = {
        {5, QT_TRANSLATE_NOOP("ResidueDialog", "Scanning AppData/Roaming..."),
         [&] { scanOrphans(m_roots.roaming, false, known); }},
        {20, QT_TRANSLATE_NOOP("ResidueDialog", "Scanning AppData/Local..."),
         [&] { scanOrphans(m_roots.local, false, known); }},
        {40, QT_TRANSLATE_NOOP("ResidueDialog", "Scanning cache & logs (Local)..."),
         [&] { scanCacheAndLogs(m_roots.local); }},
        {55, QT_TRANSLATE_NOOP("ResidueDialog", "Scanning cache & logs (Roaming)..."),
         [&] { scanCacheAndLogs(m_roots.roaming); }},
        {70, QT_TRANSLATE_NOOP("ResidueDialog", "Scanning ProgramData..."),
         [&] { scanOrphans(m_roots.programData, true, known); }},
        {88, QT_TRANSLATE_NOOP("ResidueDialog", "Scanning Temp..."), [&] { scanTemp(); }},
    };
    for (const auto &phase : phases) {
        if (stopped())
            return false;
        m_progress(phase.percent, phaseText(phase.text));
        phase.work();
    }
    if (stopped())
        return false;
    finish();
    if (stopped())
        return false;
    m_progress(100, phaseText(QT_TRANSLATE_NOOP("ResidueDialog", "Done")));
    return true;
}

void ResidueSearch::addProgramFolder(const UninstalledApp &app, const QString &path, bool safe)
{
    const qint64 size = measure(path);
    if (size == 0 || hasPath(path))
        return;
    add(OrphanedAppData, path, app.name, size, safe, safe);
    qDebug() << "[ResidueScanner] Residue for" << app.name << ":" << WinPath::toWindows(path) << size / 1048576
             << "MB";
}

bool ResidueSearch::isNamedFor(const QString &entryName, const UninstalledApp &app)
{
    const QString entry = entryName.trimmed().toLower();
    const QString name = app.name.trimmed().toLower();
    if (entry.isEmpty() || name.isEmpty())
        return false;
    QString joined = name;
    joined.remove(QLatin1Char(' '));
    // "Acme Editor" of publisher "Acme" keeps its files in "Acme\Editor".
    const QString publisherWord = app.publisher.split(QLatin1Char(' ')).value(0).trimmed().toLower();
    QString shortName;
    if (!publisherWord.isEmpty() && name.startsWith(publisherWord + QLatin1Char(' ')))
        shortName = name.mid(publisherWord.size() + 1).trimmed();
    // A file counts by its name without its extension ("Acme Editor.ini").
    const qsizetype dot = entry.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > 0 ? entry.left(dot) : entry;
    for (const QString &text : {entry, stem}) {
        if (text == name || text == joined || (shortName.size() >= 3 && text == shortName))
            return true;
        // Versions and editions of it: "Acme Editor 2", "AcmeEditor-x64".
        if (text.startsWith(name + QLatin1Char(' ')) || (joined.size() >= 4 && text.startsWith(joined)))
            return true;
    }
    return false;
}

void ResidueSearch::addPublisherFolder(const UninstalledApp &app, const QString &path)
{
    // A vendor's folder may hold the data of its other products: it is offered
    // whole only when everything in it is named for this program; otherwise
    // only its subfolders that are, and the rest stays.
    const QFileInfoList entries =
        QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    QFileInfoList named;
    bool allNamed = true;
    for (const QFileInfo &entry : entries) {
        if (isNamedFor(entry.fileName(), app))
            named.append(entry);
        else
            allNamed = false;
    }
    if (entries.isEmpty())
        return;
    if (allNamed) {
        // The vendor's name alone says less than the program's: for the user to confirm.
        addProgramFolder(app, path, false);
        return;
    }
    for (const QFileInfo &entry : std::as_const(named)) {
        if (stopped())
            return;
        if (!FileLinks::isLink(entry) && entry.isDir())
            addProgramFolder(app, entry.filePath(), true);
    }
}

void ResidueSearch::scanApp(const UninstalledApp &app)
{
    if (stopped())
        return;
    const QList<Candidate> candidates = candidateNames(app);
    for (const QString &root : {m_roots.roaming, m_roots.local, m_roots.programData}) {
        for (const Candidate &candidate : candidates) {
            if (stopped())
                return;
            const QString path = root + QLatin1Char('/') + candidate.name;
            if (!isRealFolder(path))
                continue;
            if (candidate.fromPublisher) {
                addPublisherFolder(app, path);
                continue;
            }
            addProgramFolder(app, path, true);
        }
    }
    if (stopped())
        return;
    const QString installDir = installFolder(app.installLocation);
    if (installDir.isEmpty() || !isRealFolder(installDir))
        return;
    const qint64 size = measure(installDir);
    if (size >= 1)
        add(OrphanedAppData, installDir, app.name + QStringLiteral(" (Install Dir)"), size, false, false);
}

bool ResidueSearch::searchPrograms(const QList<UninstalledApp> &apps)
{
    m_items.clear();
    const int n = int(apps.size());
    for (int i = 0; i < n; ++i) {
        if (stopped())
            return false;
        // Spreads the programs over 5 to 89 percent: four of them report 5, 26, 47 and 68. With an
        // empty list the loop never runs, so there is no division by zero, and the search ends at
        // once with an empty result.
        m_progress((85 * i) / n + 5,
                   QCoreApplication::translate("ResidueDialog", "Scanning: %1...").arg(apps.at(i).name));
        scanApp(apps.at(i));
    }
    if (stopped())
        return false;
    finish();
    if (stopped())
        return false;
    m_progress(100, phaseText(QT_TRANSLATE_NOOP("ResidueDialog", "Done")));
    return true;
}
