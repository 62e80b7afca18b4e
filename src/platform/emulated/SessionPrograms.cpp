#include "platform/emulated/SessionPrograms.h"

#include "platform/Paths.h"
#include "platform/emulated/FileOps.h"
#include "platform/emulated/WideText.h"

#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace platform::emulated {

namespace {

// Whether a process runs the file at hostPath: its executable link names
// exactly that path (a process whose file was replaced shows it as deleted).
bool isRunning(const std::string &hostPath)
{
    DIR *dir = ::opendir("/proc");
    if (!dir)
        return false;
    bool found = false;
    while (dirent *entry = ::readdir(dir)) {
        if (entry->d_name[0] < '1' || entry->d_name[0] > '9')
            continue;
        char target[4096];
        const std::string link = std::string("/proc/") + entry->d_name + "/exe";
        const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
        if (n > 0 && hostPath == std::string(target, static_cast<std::size_t>(n))) {
            found = true;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

// Starts the program in a session of its own and lets it go: the
// intermediate child ends at once, so the program is nobody's child here.
void startDetached(const std::string &program)
{
    const pid_t child = ::fork();
    if (child < 0)
        return;
    if (child == 0) {
        ::setsid();
        if (::fork() == 0) {
            const int null = ::open("/dev/null", O_RDWR);
            if (null >= 0) {
                ::dup2(null, 0);
                ::dup2(null, 1);
                ::dup2(null, 2);
            }
            char *const argv[] = {const_cast<char *>(program.c_str()), nullptr};
            ::execv(program.c_str(), argv);
            ::_exit(127);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
}

} // namespace

std::string SessionPrograms::listPath(const std::string &root)
{
    return root + "/session/running.txt";
}

bool SessionPrograms::add(const std::string &root, const std::wstring &windowsPath, std::string *error)
{
    const std::string path = listPath(root);
    std::string text;
    fileops::readText(path, &text);
    text += toUtf8(windowsPath) + "\n";
    if (!fileops::makeDirs(fileops::parentOf(path)) || !fileops::writeFile(path, text.data(), text.size())) {
        *error = "cannot write " + path;
        return false;
    }
    return true;
}

void SessionPrograms::startMissing(const std::string &root)
{
    std::string text;
    if (!fileops::readText(listPath(root), &text))
        return;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty())
            continue;
        const std::string program = toUtf8(hostPath(fromUtf8(line)));
        if (fileops::isRegularFile(program) && ::access(program.c_str(), X_OK) == 0 && !isRunning(program))
            startDetached(program);
    }
}

} // namespace platform::emulated
