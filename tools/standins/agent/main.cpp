// A program's background process on the emulated machine: copied into demo
// and test program folders under the program's own name ("SyncAgent.exe"), it
// does nothing until it is terminated. So that a copy never outlives the
// machine it belongs to, it also ends on its own once its file is gone (the
// folder was removed, the machine deleted).

#include <string>
#include <unistd.h>

namespace {

bool ownFileIsGone()
{
    char target[4096];
    const ssize_t n = ::readlink("/proc/self/exe", target, sizeof target - 1);
    if (n <= 0)
        return true;
    const std::string path(target, static_cast<std::size_t>(n));
    const std::string deleted = " (deleted)";
    return path.size() > deleted.size() && path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0;
}

} // namespace

int main()
{
    while (!ownFileIsGone())
        ::sleep(2);
    return 0;
}
