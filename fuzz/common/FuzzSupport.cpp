#include "FuzzSupport.h"

#include "platform/emulated/FileOps.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace fuzz {

namespace {

std::string s_scratch;

void removeScratch()
{
    if (!s_scratch.empty())
        platform::emulated::fileops::removeTree(s_scratch);
}

} // namespace

void failure(const char *condition, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: property does not hold: %s\n", file, line, condition);
    std::fflush(stderr);
    std::abort();
}

const std::string &scratchFolder()
{
    if (s_scratch.empty()) {
        const char *base = std::getenv("NIMBREL_FUZZ_TMP");
        if (!base || !*base)
            base = std::getenv("TMPDIR");
        std::string parent = base && *base ? base : "/tmp";
        platform::emulated::fileops::makeDirs(parent);
        std::string pattern = parent + "/nimbrel-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        s_scratch = pattern;
        std::atexit(removeScratch);
    }
    return s_scratch;
}

std::string bytesAsString(const std::uint8_t *data, std::size_t size)
{
    return size ? std::string(reinterpret_cast<const char *>(data), size) : std::string();
}

} // namespace fuzz
