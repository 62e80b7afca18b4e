// .ico decoding: any bytes give either nothing or an image of exactly the
// size asked for, and the same answer twice.

#include "FuzzSupport.h"

#include "platform/emulated/IconFile.h"

#include <vector>

using platform::emulated::IconFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::vector<std::uint8_t> bytes(data, data + size);
    for (int side : {16, 32, 48}) {
        const auto icon = IconFile::decode(bytes, side);
        if (!icon)
            continue;
        FUZZ_CHECK(icon->width == side && icon->height == side);
        FUZZ_CHECK(icon->pixels.size() == static_cast<std::size_t>(side) * side);
        const auto again = IconFile::decode(bytes, side);
        FUZZ_CHECK(again && again->pixels == icon->pixels);
    }
    return 0;
}
