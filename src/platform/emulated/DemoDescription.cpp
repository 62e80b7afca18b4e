/*
 * Turns a folder of .reg and .files texts into the content of a machine folder, and tells whether
 * that folder has changed. load comes first: it reads the files in sorted order, hashes every one
 * it lists and keeps in memory those to be applied. applyTo then writes the machine's registry,
 * the hives of other users and last the entries of the .files lists. The description folder must
 * still exist at that point, because file, tree and icon entries copy from it. fingerprint needs
 * no load and goes by names, sizes and times alone. applyTo stops at the first error and leaves
 * what it has already written.
 */
#include "platform/emulated/DemoDescription.h"


#include "platform/emulated/FileOps.h"
#include "platform/emulated/IconFile.h"
#include "platform/emulated/PathMapping.h"
#include "platform/emulated/RegImport.h"
#include "platform/emulated/RegTree.h"
#include "platform/emulated/RegistryStore.h"
#include "platform/emulated/SessionPrograms.h"
#include "platform/emulated/StandinInstaller.h"
#include "platform/emulated/UserHives.h"
#include "platform/emulated/WideText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>

namespace platform::emulated {

namespace {

// Bumped when the generator's meaning of a description changes.
constexpr char kGeneratorVersion[] = "demogen-1";

// The length test must come first: sizes are unsigned, so for a shorter s the subtraction would
// wrap to a huge offset and compare would throw.
bool endsWith(const std::string &s, const std::string &suffix)
{
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Appends paths relative to base, depth first, with "/" between the parts. A folder that cannot be
// listed adds nothing and raises no error.
void listFiles(const std::string &base, const std::string &relative, std::vector<std::string> *out)
{
    const std::string folder = relative.empty() ? base : base + "/" + relative;
    std::vector<std::string> names;
    if (!fileops::listDirectory(folder, &names, fileops::Entries::Visible))
        return;
    // Both the hash and the order of application follow this order, so it must not depend on the
    // file system. It compares bytes: "10.reg" comes before "2.reg".
    std::sort(names.begin(), names.end());
    for (const auto &name : names) {
        const std::string rel = relative.empty() ? name : relative + "/" + name;
        if (fileops::isDirectory(base + "/" + rel))
            listFiles(base, rel, out);
        else
            out->push_back(rel);
    }
}

struct Fnv
{
    // The result ends up in the stamp of a machine, so a different start value or multiplier makes
    // startProcessMachine see a changed description and rebuild the demo machine.
    std::uint64_t h = 1469598103934665603ULL;
    void add(const void *data, std::size_t n)
    {
        const auto *p = static_cast<const std::uint8_t *>(data);
        for (std::size_t i = 0; i < n; ++i) {
            h ^= p[i];
            h *= 1099511628211ULL;
        }
    }
    void add(const std::string &s)
    {
        add(s.data(), s.size());
        // The extra byte marks where a text ends. Without it "ab" followed by "c" would hash like
        // "a" followed by "bc", and text moved between a name and a content could go unnoticed.
        add("", 1);
    }
    std::string hex() const
    {
        // Sixteen hex digits and the terminating zero; the format pads with zeros, so the text has
        // the same length for every value.
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
        return text;
    }
};

// Tokens of a .files line: bare words and "quoted strings", kept raw (Windows
// paths are full of backslashes); a \" inside quotes does not end the string.
bool tokenize(const std::string &line, std::vector<std::string> *tokens, std::string *error)
{
    tokens->clear();
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        // A # opens a comment only where a token could start: in a#b it is part of the word, and
        // inside quotes it is plain text.
        if (line[i] == '#')
            break;
        std::string token;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // Both characters are kept, since the token is still raw here; unescapeText turns
                // them into a single quote later, for text attributes and string entries.
                if (c == '\\' && i < line.size() && line[i] == '"') {
                    token += "\\\"";
                    ++i;
                    continue;
                }
                token += c;
            }
            if (!closed) {
                *error = "missing closing quote";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t')
                token += line[i++];
        }
        // An empty pair of quotes also gets here and yields an empty token, so it counts when the
        // entries check their number of words.
        tokens->push_back(token);
    }
    return true;
}

// The content of a text attribute: \n, \t, \\ and \" are escapes.
std::string unescapeText(const std::string &raw)
{
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\' && i + 1 < raw.size()) {
            const char e = raw[i + 1];
            // Any other character after a backslash leaves the backslash in place: a\qb stays as
            // it is, while a\\nb becomes a\nb with a real backslash, because both characters of
            // the pair are skipped together.
            if (e == 'n' || e == 't' || e == '\\' || e == '"') {
                out += e == 'n' ? '\n' : (e == 't' ? '\t' : e);
                ++i;
                continue;
            }
        }
        out += raw[i];
    }
    return out;
}

// Reads a size at *at and moves *at past what it used: one token for 10KB, two for 10 KB. *size is
// set only on success.
bool parseSize(const std::vector<std::string> &tokens, std::size_t *at, std::uint64_t *size)
{
    if (*at >= tokens.size())
        return false;
    std::string text = tokens[(*at)++];
    std::string unit;
    // Letters are taken from the end, so 1.5MB splits into 1.5 and MB. A token of letters only
    // leaves no number and is refused below.
    while (!text.empty() && std::isalpha(static_cast<unsigned char>(text.back()))) {
        unit.insert(unit.begin(), text.back());
        text.pop_back();
    }
    if (unit.empty() && *at < tokens.size()) {
        const std::string &next = tokens[*at];
        // The attribute names age and mtime consist of letters too. Without these two tests, "size
        // 10 age 3" would take age for the unit and fail.
        if (!next.empty() && std::all_of(next.begin(), next.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); })
            && next != "age" && next != "mtime") {
            unit = next;
            ++*at;
        }
    }
    char *end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The test for an empty text is needed because strtod reads nothing from it, returns 0 and
    // leaves end at the terminator, which looks like a valid zero.
    if (text.empty() || !end || *end != '\0' || value < 0)
        return false;
    std::string u;
    for (char c : unit)
        u += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // KB and KIB alike count in steps of 1024, and the number may have a fraction: 1.5 MB gives
    // 1.5 * 1048576 = 1572864 bytes.
    double factor = 1;
    if (u.empty() || u == "B")
        factor = 1;
    else if (u == "K" || u == "KB" || u == "KIB")
        factor = 1024.0;
    else if (u == "M" || u == "MB" || u == "MIB")
        factor = 1024.0 * 1024;
    else if (u == "G" || u == "GB" || u == "GIB")
        factor = 1024.0 * 1024 * 1024;
    else
        return false;
    *size = static_cast<std::uint64_t>(std::llround(value * factor));
    return true;
}

bool setMtime(const std::string &path, std::time_t when)
{
    // Access and modification time get the same whole second. For a symbolic link, the time of the
    // link itself is set and not that of its target.
    const struct timespec times[2] = {{when, 0}, {when, 0}};
    return ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

bool parseDate(const std::string &text, std::time_t *when)
{
    struct tm tm = {};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    const int n = std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d", &year, &month, &day, &hour, &minute, &second);
    // Three fields are a date at midnight, six a date with a full time. Four or five mean that the
    // time breaks off, which is refused.
    if (n != 3 && n != 6)
        return false;
    // struct tm counts years from 1900 and months from 0, so 2021-03-04 becomes year 121, month 2,
    // day 4.
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // A negative value lets mktime work out whether daylight saving applied on that date. The date
    // is read as local time, so the same description gives other timestamps in another time zone.
    tm.tm_isdst = -1;
    *when = std::mktime(&tm);
    return *when != static_cast<std::time_t>(-1);
}

// "C:\..." into the machine; "machine:relative/path" for files beside drive_c.
bool targetPath(const std::string &root, const std::string &path, std::string *host, std::string *error)
{
    if (path.compare(0, 8, "machine:") == 0) {
        const std::string rel = path.substr(8);
        std::string normal;
        // The part after the prefix must be relative and name something below the machine folder.
        // normal begins with a slash, so "machine:shell/a.txt" becomes root + "/shell/a.txt".
        if (rel.empty() || rel[0] == '/' || !fileops::normalizeAbsolute("/" + rel, &normal) || normal == "/"
            || rel.find("..") != std::string::npos) {
            *error = "bad machine path \"" + path + "\"";
            return false;
        }
        *host = root + normal;
        return true;
    }
    if (path.size() < 3 || (path[0] != 'C' && path[0] != 'c') || path[1] != ':' || path.find("..") != std::string::npos) {
        *error = "paths must start with C:\\ (or machine:) and hold no \"..\": \"" + path + "\"";
        return false;
    }
    *host = mapToHost(root, fromUtf8(path));
    return true;
}

} // namespace

// An empty result means "unknown", not "unchanged": startProcessMachine then falls back to load
// and compares the hash of the contents.
std::string DemoDescription::fingerprint(const std::string &folder)
{
    if (!fileops::isDirectory(folder))
        return {};
    std::vector<std::string> files;
    listFiles(folder, std::string(), &files);
    constexpr std::time_t kSettled = 2; // seconds; coarser than any file system's time step
    const std::time_t now = std::time(nullptr);
    Fnv fnv;
    fnv.add(kGeneratorVersion);
    for (const auto &rel : files) {
        struct stat st;
        // With now at 1000, a time of 998 is accepted and 999 is not. A time in the future is
        // refused as well, and so is a file that vanished after the listing.
        if (::stat((folder + "/" + rel).c_str(), &st) != 0 || st.st_mtim.tv_sec > now - kSettled)
            return {};
        fnv.add(rel);
        fnv.add(std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + "."
                + std::to_string(st.st_mtim.tv_nsec));
    }
    return fnv.hex();
}

bool DemoDescription::load(const std::string &folder, std::string *error)
{
    m_folder = folder;
    m_sources.clear();
    if (!fileops::isDirectory(folder)) {
        *error = "no demo description folder at " + folder;
        return false;
    }
    std::vector<std::string> files;
    listFiles(folder, std::string(), &files);
    Fnv fnv;
    fnv.add(kGeneratorVersion);
    for (const auto &rel : files) {
        std::string text;
        if (!fileops::readText(folder + "/" + rel, &text)) {
            *error = "cannot read " + folder + "/" + rel;
            return false;
        }
        // Name and content both count, so renaming a file changes the hash even if its text stays
        // the same. Times do not count, which lets a fresh checkout match an existing machine.
        fnv.add(rel);
        fnv.add(text);
        // Files in subfolders are hashed but not applied by themselves; .files entries can copy
        // them. The exception is users/<SID>.reg, and a name there that is no SID is passed over
        // without an error.
        const bool topLevel = rel.find('/') == std::string::npos;
        if (topLevel && (endsWith(rel, ".reg") || endsWith(rel, ".files")))
            m_sources.push_back(Source{rel, text});
        else if (rel.rfind("users/", 0) == 0 && endsWith(rel, ".reg")
                 && UserHives::isSid(fromUtf8(rel.substr(6, rel.size() - 10))))
            m_userHives.push_back(Source{rel, text});
    }
    // Set only once every file has been read; a load that fails leaves the earlier value.
    m_hash = fnv.hex();
    return true;
}

bool DemoDescription::applyTo(const std::string &root, std::string *error) const
{
    // All registry files are parsed first and applied in one write.
    std::vector<RegImport> imports;
    for (const auto &source : m_sources) {
        if (!endsWith(source.name, ".reg"))
            continue;
        RegImport import;
        if (!import.parse(std::vector<std::uint8_t>(source.text.begin(), source.text.end()))) {
            *error = source.name + " " + import.error().toString();
            return false;
        }
        imports.push_back(std::move(import));
    }
    RegistryStore store(root + "/registry");
    // The imports run in file order within one modify call, and their change bits are combined, so
    // that a later file that changes nothing does not hide the changes of an earlier one.
    const Status status = store.modify([&](RegNode *hklm, RegNode *hkcu, unsigned *dirty) {
        for (const auto &import : imports)
            *dirty |= import.applyTo(hklm, hkcu);
        return kSuccess;
    });
    if (status != kSuccess) {
        *error = "cannot write the registry: " + store.problem(Hive::LocalMachine);
        return false;
    }
    for (const auto &source : m_userHives) {
        RegImport import;
        if (!import.parse(std::vector<std::uint8_t>(source.text.begin(), source.text.end()))) {
            *error = source.name + " " + import.error().toString();
            return false;
        }
        // Checked before anything of this hive is written, so a file with a single key outside
        // HKEY_CURRENT_USER is refused as a whole.
        for (const RegOperation &op : import.operations()) {
            if (import.keys()[op.key].hive != Hive::CurrentUser) {
                *error = source.name + " line " + std::to_string(op.line)
                         + ": a user's hive holds HKEY_CURRENT_USER keys only";
                return false;
            }
        }
        // Cuts off "users/" (6 characters) and ".reg" (4): "users/S-1-5-18.reg" has 18 characters,
        // so the 8 from position 6 remain, "S-1-5-18".
        const std::string sid = UserHives::fileSid(fromUtf8(source.name.substr(6, source.name.size() - 10)));
        if (!fileops::makeDirs(root + "/registry/users")) {
            *error = "cannot create " + root + "/registry/users";
            return false;
        }
        RegistryStore hive(root + "/registry/users", sid + ".reg");
        const Status written = hive.modify([&](RegNode *hklm, RegNode *hkcu, unsigned *dirty) {
            *dirty = import.applyTo(hklm, hkcu) & 2u;
            return kSuccess;
        });
        if (written != kSuccess) {
            *error = "cannot write the hive of " + sid + ": " + hive.problem(Hive::CurrentUser);
            return false;
        }
    }
    for (const auto &source : m_sources) {
        if (endsWith(source.name, ".files") && !applyFiles(root, source, error))
            return false;
    }
    return true;
}

bool DemoDescription::applyFiles(const std::string &root, const Source &source, std::string *error) const
{
    std::istringstream lines(source.text);
    std::string line;
    int lineNo = 0;
    std::string indirect;
    // Returns false so that callers can write return fail(...). It captures lineNo by reference
    // and therefore names the line being worked on; blank and comment lines count too.
    auto fail = [&](const std::string &why) {
        *error = source.name + " line " + std::to_string(lineNo) + ": " + why;
        return false;
    };
    while (std::getline(lines, line)) {
        ++lineNo;
        // getline removes only the line feed. In a file with CRLF endings the carriage return
        // would otherwise stick to the last bare word, since tokenize splits at spaces and tabs
        // alone.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> t;
        std::string why;
        if (!tokenize(line, &t, &why))
            return fail(why);
        if (t.empty())
            continue;
        const std::string &kind = t[0];

        // Handled before the path check below, because the first argument of a string entry is not
        // a path. The lines are collected and written after the loop, so an error in a later line
        // leaves the table untouched.
        if (kind == "string") {
            if (t.size() != 3)
                return fail("string needs a source and a text");
            indirect += unescapeText(t[1]) + "\t" + unescapeText(t[2]) + "\n";
            continue;
        }
        if (t.size() < 2)
            return fail("a path is missing");
        std::string host;
        if (!targetPath(root, t[1], &host, &why))
            return fail(why);

        if (kind == "dir") {
            if (t.size() != 2)
                return fail("dir takes only a path");
            if (!fileops::makeDirs(host))
                return fail("cannot create " + host);
            continue;
        }
        if (kind == "file") {
            if (!fileops::makeDirs(fileops::parentOf(host)))
                return fail("cannot create the folder of " + host);
            // Attributes are taken from left to right, each moving at past its own arguments. Of
            // several age and mtime attributes the last one counts.
            std::size_t at = 2;
            bool written = false;
            // Zero stands for "no time given"; the file then keeps the time it got when it was
            // created.
            std::time_t when = 0;
            while (at < t.size()) {
                const std::string &word = t[at++];
                if (word == "size") {
                    std::uint64_t size = 0;
                    if (!parseSize(t, &at, &size))
                        return fail("size needs a number with an optional unit (B, KB, MB, GB)");
                    if (!fileops::createSized(host, size))
                        return fail("cannot create " + host);
                    written = true;
                } else if (word == "text") {
                    if (at >= t.size())
                        return fail("text needs a quoted text");
                    const std::string text = unescapeText(t[at++]);
                    if (!fileops::writeFile(host, text.data(), text.size()))
                        return fail("cannot write " + host);
                    written = true;
                } else if (word == "from") {
                    if (at >= t.size() || t[at].find("..") != std::string::npos)
                        return fail("from needs a file of the description folder");
                    // The index has moved on by the time the message is built, hence at - 1 for
                    // the name that failed.
                    if (!fileops::copyFile(m_folder + "/" + t[at++], host))
                        return fail("cannot copy " + t[at - 1]);
                    written = true;
                } else if (word == "age") {
                    char *end = nullptr;
                    const double days = at < t.size() ? std::strtod(t[at].c_str(), &end) : -1;
                    if (at >= t.size() || !end || *end || days < 0)
                        return fail("age needs a number of days");
                    ++at;
                    // Counted back from the moment of the build, and fractions are allowed: age
                    // 1.5 is 129600 seconds ago.
                    when = std::time(nullptr) - static_cast<std::time_t>(days * 86400);
                } else if (word == "mtime") {
                    if (at >= t.size() || !parseDate(t[at++], &when))
                        return fail("mtime needs a date YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS");
                } else {
                    return fail("unknown file attribute \"" + word + "\"");
                }
            }
            // A file entry with no content attribute still makes a file, an empty one; without it,
            // a lone age or mtime would have nothing to act on.
            if (!written && !fileops::createSized(host, 0))
                return fail("cannot create " + host);
            // Must follow all writing, whatever the order of the words: each write would set the
            // modification time to the present again.
            if (when && !setMtime(host, when))
                return fail("cannot set the time of " + host);
            continue;
        }
        if (kind == "tree") {
            if (t.size() != 4 || t[2] != "from" || t[3].find("..") != std::string::npos)
                return fail("tree needs: tree <path> from \"<folder of the description>\"");
            if (!fileops::copyTree(m_folder + "/" + t[3], host))
                return fail("cannot copy the folder " + t[3]);
            continue;
        }
        if (kind == "standin") {
            if (t.size() != 3)
                return fail("standin needs: standin <path> <stand-in name>");
            if (!StandinInstaller::installAs(t[2], host, &why))
                return fail(why);
            continue;
        }
        if (kind == "running") {
            if (t.size() != 2)
                return fail("running takes only a path");
            // Takes the Windows path as it stands in the list; the host path computed above served
            // only to check it.
            if (!SessionPrograms::add(root, fromUtf8(t[1]), &why))
                return fail(why);
            continue;
        }
        if (kind == "icon") {
            if (t.size() != 4 || t[2] != "from" || t[3].find("..") != std::string::npos)
                return fail("icon needs: icon <path> from \"<.ico of the description>\"");
            const std::string driveC = root + "/drive_c/";
            // The path handed to resourceIconPath is relative to drive_c: root/drive_c/Tools/a.exe
            // gives Tools/a.exe. A machine: path that leads elsewhere has no such part and is
            // refused.
            if (host.compare(0, driveC.size(), driveC) != 0)
                return fail("icons belong to files on drive C:");
            const std::string iconPath = IconFile::resourceIconPath(root, host.substr(driveC.size()), 0);
            if (!fileops::makeDirs(fileops::parentOf(iconPath)) || !fileops::copyFile(m_folder + "/" + t[3], iconPath))
                return fail("cannot copy the icon " + t[3]);
            continue;
        }
        return fail("unknown entry \"" + kind + "\" (dir, file, tree, standin, running, icon, string)");
    }
    if (!indirect.empty()) {
        const std::string table = root + "/shell/indirect-strings.txt";
        std::string existing;
        // The result is ignored on purpose: if there is no table yet, existing stays empty and the
        // file starts with these lines. Otherwise they are appended, so several .files lists add
        // up.
        fileops::readText(table, &existing);
        existing += indirect;
        if (!fileops::makeDirs(root + "/shell") || !fileops::writeFile(table, existing.data(), existing.size())) {
            *error = "cannot write " + table;
            return false;
        }
    }
    return true;
}

} // namespace platform::emulated
