// Times the readers of the emulated machine on inputs built to make them slow,
// each against a reference of the same size that any reader handles in one pass:
//
//   nimbrel-bench-registry [runs]
//
// - a .reg file whose one key holds 100,000 values, against the same values
//   spread over 1,000 keys of 100 (import and apply);
// - an .ico whose 65,535 directory entries all name one broken bitmap, against
//   the same directory whose best entry is a good one (decode).
// A ratio near 1 means the reader stays linear; a quadratic one shows as a
// ratio in the hundreds.

#include "platform/emulated/IconFile.h"
#include "platform/emulated/RegImport.h"
#include "platform/emulated/RegTree.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace platform::emulated;

namespace {

double medianSeconds(int runs, const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

std::vector<std::uint8_t> regFile(int keys, int valuesPerKey)
{
    std::string text = "Windows Registry Editor Version 5.00\n";
    for (int k = 0; k < keys; ++k) {
        text += "\n[HKEY_CURRENT_USER\\Software\\Bench\\Key" + std::to_string(k) + "]\n";
        for (int v = 0; v < valuesPerKey; ++v)
            text += "\"Value" + std::to_string(v) + "\"=dword:0000002a\n";
    }
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

void importAndApply(const std::vector<std::uint8_t> &bytes)
{
    RegImport import;
    if (!import.parse(bytes)) {
        std::fprintf(stderr, "bench input does not parse: %s\n", import.error().toString().c_str());
        std::exit(1);
    }
    RegNode hklm;
    RegNode hkcu;
    import.applyTo(&hklm, &hkcu);
}

void put16(std::vector<std::uint8_t> &b, std::uint32_t v)
{
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t> &b, std::uint32_t v)
{
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// 65,535 entries of 32 pixels; all but the first name one broken bitmap, the
// first names the machine's sample icon when goodFirst.
std::vector<std::uint8_t> iconFile(bool goodFirst)
{
    const std::vector<std::uint8_t> sample = IconFile::makeSampleIcon();
    // The sample's first image: its offset and size from its directory.
    const std::uint32_t sampleSize = sample[14] | (sample[15] << 8) | (sample[16] << 16);
    const std::uint32_t sampleOffset = sample[18] | (sample[19] << 8) | (sample[20] << 16);
    const std::vector<std::uint8_t> good(sample.begin() + sampleOffset, sample.begin() + sampleOffset + sampleSize);
    const std::vector<std::uint8_t> broken = {0x10, 0, 0, 0, 0, 0, 0, 0};
    constexpr std::uint32_t kEntries = 65535;
    const std::uint32_t brokenAt = 6 + 16 * kEntries;
    const std::uint32_t goodAt = brokenAt + static_cast<std::uint32_t>(broken.size());
    std::vector<std::uint8_t> ico;
    put16(ico, 0);
    put16(ico, 1);
    put16(ico, kEntries);
    for (std::uint32_t i = 0; i < kEntries; ++i) {
        const bool isGood = goodFirst && i == 0;
        ico.insert(ico.end(), {32, 32, 0, 0});
        put16(ico, 1);
        put16(ico, isGood ? 32 : 8);
        put32(ico, static_cast<std::uint32_t>(isGood ? good.size() : broken.size()));
        put32(ico, isGood ? goodAt : brokenAt);
    }
    ico.insert(ico.end(), broken.begin(), broken.end());
    ico.insert(ico.end(), good.begin(), good.end());
    return ico;
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    const auto oneKey = regFile(1, 100000);
    const auto manyKeys = regFile(1000, 100);
    const double wide = medianSeconds(runs, [&] { importAndApply(oneKey); });
    const double spread = medianSeconds(runs, [&] { importAndApply(manyKeys); });
    std::printf("import, 100,000 values in one key:      %8.3f s\n", wide);
    std::printf("import, 1,000 keys of 100 values:       %8.3f s\n", spread);
    std::printf("ratio one key / spread:                 %8.2f\n", wide / spread);

    const auto allBroken = iconFile(false);
    const auto goodFirst = iconFile(true);
    const double broken = medianSeconds(runs, [&] {
        if (IconFile::decode(allBroken, 32))
            std::exit(1);
    });
    const double good = medianSeconds(runs, [&] {
        if (!IconFile::decode(goodFirst, 32))
            std::exit(1);
    });
    std::printf("ico, 65,535 entries on one broken image: %8.3f s\n", broken);
    std::printf("ico, the same with a good best entry:    %8.3f s\n", good);
    std::printf("ratio broken / good:                     %8.2f\n", broken / good);
    return 0;
}
