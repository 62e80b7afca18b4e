/*
 * Finds the folder of built programs and puts its executables into a machine's System32, or a
 * single one at a chosen path. install() and installAs() both start from sourceDirectory() and end
 * in place(), which leaves a current target alone and otherwise links or copies. A target is
 * current when it is the same file as the source or agrees with it in size and modification time.
 * Without a source folder install() succeeds with nothing done, while installAs() fails.
 */
#include "platform/emulated/StandinInstaller.h"

#include "platform/emulated/FileOps.h"

#include <cctype>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <vector>

#ifndef NIMBREL_STANDINS_BUILD_DIR
#define NIMBREL_STANDINS_BUILD_DIR ""
#endif

namespace platform::emulated {

namespace {

bool upToDate(const struct stat &source, const std::string &target)
{
    struct stat st;
    // lstat does not follow links, so a symbolic link at the target is not current even if it
    // points at the source.
    if (::lstat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    // Already a hard link to the source. Inode numbers are unique just within one file system, so
    // the device must match too.
    if (st.st_dev == source.st_dev && st.st_ino == source.st_ino)
        return true;
    return st.st_size == source.st_size && st.st_mtim.tv_sec == source.st_mtim.tv_sec
           && st.st_mtim.tv_nsec == source.st_mtim.tv_nsec;
}

bool place(const std::string &source, const struct stat &sourceStat, const std::string &target)
{
    if (upToDate(sourceStat, target))
        return true;
    if (!fileops::linkOrCopy(source, target))
        return false;
    // A hard link shares the source's times and mode, so the adjustment concerns copies. Its
    // results are not checked: a copy left with another time is simply placed again on the next
    // run.
    struct stat st;
    if (::stat(target.c_str(), &st) == 0 && st.st_ino != sourceStat.st_ino) {
        // A copy: give it the source's time so the next run sees it is current.
        const struct timespec times[2] = {sourceStat.st_atim, sourceStat.st_mtim};
        ::utimensat(AT_FDCWD, target.c_str(), times, 0);
        ::chmod(target.c_str(), 0755);
    }
    return true;
}

std::string bareName(const std::string &name)
{
    // A name that is nothing but ".exe" stays whole; "Tool.EXE" becomes "Tool".
    if (name.size() > 4) {
        std::string ext = name.substr(name.size() - 4);
        for (auto &c : ext)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (ext == ".exe")
            return name.substr(0, name.size() - 4);
    }
    return name;
}

} // namespace

std::string StandinInstaller::sourceDirectory()
{
    // A variable that is empty or names no directory is passed over, and the search goes on.
    if (const char *env = std::getenv("NIMBREL_STANDINS_DIR"); env && *env && fileops::isDirectory(env))
        return env;
    const std::string exe = fileops::executablePath();
    if (!exe.empty()) {
        const std::string next = fileops::parentOf(exe) + "/standins";
        if (fileops::isDirectory(next))
            return next;
    }
    const std::string built = NIMBREL_STANDINS_BUILD_DIR;
    if (!built.empty() && fileops::isDirectory(built))
        return built;
    return std::string();
}

bool StandinInstaller::install(const std::string &root, std::string *error)
{
    const std::string source = sourceDirectory();
    if (source.empty())
        return true;
    const std::string system32 = root + "/drive_c/Windows/System32";
    if (!fileops::makeDirs(system32)) {
        if (error)
            *error = "cannot create " + system32;
        return false;
    }
    std::vector<std::string> names;
    if (!fileops::listDirectory(source, &names, fileops::Entries::Visible))
        return true;
    for (const auto &name : names) {
        const std::string path = source + "/" + name;
        struct stat st;
        // stat follows links, so a link to an executable in the source folder counts. Folders and
        // files without the owner's execute bit are skipped.
        if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || !(st.st_mode & S_IXUSR))
            continue;
        const std::string base = bareName(name);
        // Both "reg" and "reg.exe" in the source folder give the targets "reg" and "reg.exe". The
        // first failure ends the run and leaves earlier targets in place.
        for (const std::string &target : {system32 + "/" + base, system32 + "/" + base + ".exe"}) {
            if (!place(path, st, target)) {
                if (error)
                    *error = "cannot install the stand-in " + target;
                return false;
            }
        }
    }
    return true;
}

bool StandinInstaller::installAs(const std::string &standinName, const std::string &targetHostPath,
                                 std::string *error)
{
    const std::string source = sourceDirectory();
    std::string path = source.empty() ? std::string() : source + "/" + standinName;
    struct stat st;
    // The name is tried as given, then without ".exe", so "reg.exe" finds a program built as
    // "reg". st must describe the path finally chosen, because place() compares against it.
    if (path.empty() || ::stat(path.c_str(), &st) != 0) {
        path = source + "/" + bareName(standinName);
        if (source.empty() || ::stat(path.c_str(), &st) != 0) {
            if (error)
                *error = "no stand-in program named " + standinName;
            return false;
        }
    }
    if (!fileops::makeDirs(fileops::parentOf(targetHostPath)) || !place(path, st, targetHostPath)) {
        if (error)
            *error = "cannot place the stand-in at " + targetHostPath;
        return false;
    }
    return true;
}

} // namespace platform::emulated
