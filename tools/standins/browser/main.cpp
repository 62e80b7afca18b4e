// A browser on the emulated machine: chrome.exe, msedge.exe and firefox.exe
// are copies of this program. It notes the command line of each start beside
// itself ("<name>.started", one line per start, arguments separated by
// spaces) and then runs until it is terminated, like a browser whose
// background processes stay after its last window closed.

#include <climits>
#include <csignal>
#include <cstdio>
#include <string>
#include <unistd.h>

int main(int argc, char **argv)
{
    char self[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length > 0) {
        const std::string log = std::string(self, static_cast<std::size_t>(length)) + ".started";
        if (std::FILE *file = std::fopen(log.c_str(), "a")) {
            for (int i = 1; i < argc; ++i)
                std::fprintf(file, i == 1 ? "%s" : " %s", argv[i]);
            std::fputc('\n', file);
            std::fclose(file);
        }
    }
    for (;;)
        ::pause();
}
