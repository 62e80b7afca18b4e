#pragma once

#include "platform/Shell.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::emulated {

// Reads Windows .ico files: BMP entries of 1, 4, 8, 24 and 32 bits with their
// AND mask. PNG entries (the 256-pixel images of modern icons) are skipped; an
// icon that has nothing else yields nothing.
class IconFile
{
public:
    // The entry Windows would pick for a size (32 for a large icon), scaled to
    // that size when no entry has it exactly.
    static std::optional<IconBitmap> decode(const std::vector<std::uint8_t> &bytes, int size = 32);

    // An icon with a 32- and a 16-pixel image (32 bits with alpha), for the
    // machine's own programs.
    static std::vector<std::uint8_t> makeSampleIcon();

    // Where the machine keeps the icons of a file that carries none itself (the
    // emulated resource section): <root>/icons/<path below drive_c>.ico for
    // index 0, "<...>,<index>.ico" for any other index as ExtractIconExW takes
    // it (a positive position, or a negative resource id: ",-101" is not ",101").
    static std::string resourceIconPath(const std::string &root, const std::string &pathBelowDriveC, int index);

    // The shell's icon for a file without an icon of its own (SHGetFileInfoW).
    static IconBitmap genericFileIcon();
};

} // namespace platform::emulated
