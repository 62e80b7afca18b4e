// Replays inputs through a fuzz target without libFuzzer: every file named on
// the command line, or found directly in a folder named there, is run once.
// The test build links this so the committed corpora keep their findings fixed.

#include <cstdint>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

bool isDirectory(const std::string &path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void runFile(const std::string &path, int *count)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A copy of exactly the input's size, so reads past its end are caught.
    std::vector<std::uint8_t> input(bytes.begin(), bytes.end());
    LLVMFuzzerTestOneInput(input.empty() ? nullptr : input.data(), input.size());
    ++*count;
}

} // namespace

int main(int argc, char **argv)
{
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string path = argv[i];
        if (!isDirectory(path)) {
            runFile(path, &count);
            continue;
        }
        DIR *dir = ::opendir(path.c_str());
        if (!dir) {
            std::fprintf(stderr, "cannot open %s\n", path.c_str());
            return 1;
        }
        std::vector<std::string> names;
        while (dirent *entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.push_back(path + "/" + name);
        }
        ::closedir(dir);
        for (const auto &name : names) {
            if (!isDirectory(name))
                runFile(name, &count);
        }
    }
    std::printf("replayed %d inputs\n", count);
    return 0;
}
