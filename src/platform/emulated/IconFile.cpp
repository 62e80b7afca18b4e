#include "platform/emulated/IconFile.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

namespace platform::emulated {

namespace {

// Does no range check: the caller must have made sure that at + 1 lies inside the buffer, and at +
// 3 for le32.
std::uint32_t le16(const std::vector<std::uint8_t> &b, std::size_t at)
{
    return b[at] | (static_cast<std::uint32_t>(b[at + 1]) << 8);
}

std::uint32_t le32(const std::vector<std::uint8_t> &b, std::size_t at)
{
    return b[at] | (static_cast<std::uint32_t>(b[at + 1]) << 8) | (static_cast<std::uint32_t>(b[at + 2]) << 16)
           | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// One directory record. Width and bitCount serve only to rank the images; decodeBmp uses the
// offset and takes the real dimensions from the bitmap header.
struct Entry
{
    int width = 0;
    int height = 0;
    int bitCount = 0;
    std::size_t offset = 0;
    std::size_t size = 0;
};

std::optional<IconBitmap> decodeBmp(const std::vector<std::uint8_t> &b, const Entry &entry)
{
    const std::size_t at = entry.offset;
    // The fixed header is 40 bytes. A larger headerSize is accepted, and the extra bytes are
    // skipped when pos is set.
    if (at + 40 > b.size() || le32(b, at) < 40)
        return std::nullopt;
    const std::size_t headerSize = le32(b, at);
    const int width = static_cast<std::int32_t>(le32(b, at + 4));
    // The height field counts the colour rows and the mask rows together, so a 32-pixel-high image
    // stores 64.
    const int doubledHeight = static_cast<std::int32_t>(le32(b, at + 8));
    const int bpp = static_cast<int>(le16(b, at + 14));
    const std::uint32_t compression = le32(b, at + 16);
    std::uint32_t colorsUsed = le32(b, at + 32);
    // The limits of 1024 pixels a side also keep the size arithmetic below small for hostile or
    // damaged headers. Only uncompressed pixels are read.
    if (width <= 0 || width > 1024 || doubledHeight <= 0 || doubledHeight > 2048 || compression != 0)
        return std::nullopt;
    const int height = doubledHeight / 2;
    if (height <= 0)
        return std::nullopt;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32)
        return std::nullopt;

    std::vector<std::uint32_t> palette;
    std::size_t pos = at + headerSize;
    if (bpp <= 8) {
        // Zero stands for a full palette: at 8 bits per pixel that is 256 entries, or 1024 bytes.
        // A count beyond what the depth can address is cut to the same number.
        if (colorsUsed == 0 || colorsUsed > (1u << bpp))
            colorsUsed = 1u << bpp;
        if (pos + colorsUsed * 4 > b.size())
            return std::nullopt;
        for (std::uint32_t i = 0; i < colorsUsed; ++i) {
            const std::size_t p = pos + i * 4;
            palette.push_back((static_cast<std::uint32_t>(b[p + 2]) << 16) | (b[p + 1] << 8) | b[p]);
        }
        pos += colorsUsed * 4;
    }
    // Rows are padded to whole 32-bit words. At 17 pixels and 4 bits a row has 68 bits, so (68 +
    // 31) / 32 = 3 words or 12 bytes; its mask row of 17 bits takes 4 bytes.
    const std::size_t xorStride = ((static_cast<std::size_t>(width) * bpp + 31) / 32) * 4;
    const std::size_t andStride = ((static_cast<std::size_t>(width) + 31) / 32) * 4;
    const std::size_t xorSize = xorStride * height;
    // Missing colour rows reject the image, but a missing or cut-off mask is tolerated and leaves
    // the pixels opaque.
    const bool haveMask = pos + xorSize + andStride * height <= b.size();
    if (pos + xorSize > b.size())
        return std::nullopt;

    IconBitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.pixels.resize(static_cast<std::size_t>(width) * height);
    bool anyAlpha = false;
    for (int y = 0; y < height; ++y) {
        // Rows are stored bottom-up.
        const std::size_t row = pos + xorStride * static_cast<std::size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            std::uint32_t argb = 0;
            switch (bpp) {
            case 32: {
                const std::size_t p = row + static_cast<std::size_t>(x) * 4;
                argb = (static_cast<std::uint32_t>(b[p + 3]) << 24) | (static_cast<std::uint32_t>(b[p + 2]) << 16)
                       | (b[p + 1] << 8) | b[p];
                if (b[p + 3])
                    anyAlpha = true;
                break;
            }
            case 24: {
                const std::size_t p = row + static_cast<std::size_t>(x) * 3;
                argb = 0xFF000000u | (static_cast<std::uint32_t>(b[p + 2]) << 16) | (b[p + 1] << 8) | b[p];
                break;
            }
            default: {
                // Pixels are packed from the high bits down. At 4 bits, x = 3 starts at bit 12, so
                // byte 1 is shifted by 8 - 4 - 4 = 0 and the low half is taken; x = 2 gets a shift
                // of 4 and the high half.
                const std::size_t bit = static_cast<std::size_t>(x) * bpp;
                const std::uint8_t byte = b[row + bit / 8];
                const int shift = 8 - bpp - static_cast<int>(bit % 8);
                const std::uint32_t index = (byte >> shift) & ((1u << bpp) - 1);
                // An index past a short palette becomes opaque black instead of reading outside
                // it.
                argb = 0xFF000000u | (index < palette.size() ? palette[index] : 0);
                break;
            }
            }
            bitmap.pixels[static_cast<std::size_t>(y) * width + x] = argb;
        }
    }
    // 32-bit images carry their own alpha; the others (and 32-bit images whose
    // alpha is all zero, written before alpha existed) take it from the AND mask.
    if (bpp != 32 || !anyAlpha) {
        for (int y = 0; y < height; ++y) {
            const std::size_t row = pos + xorSize + andStride * static_cast<std::size_t>(height - 1 - y);
            for (int x = 0; x < width; ++x) {
                bool transparent = false;
                // A set mask bit means transparent, and the leftmost pixel sits in the top bit: x
                // = 10 is bit 5 of byte 1.
                if (haveMask)
                    transparent = (b[row + x / 8] >> (7 - x % 8)) & 1;
                auto &px = bitmap.pixels[static_cast<std::size_t>(y) * width + x];
                px = transparent ? 0u : (px | 0xFF000000u);
            }
        }
    }
    return bitmap;
}

// Picks the nearest source pixel without blending. From 48 to 32, x = 2 reads column 3 and x = 31
// reads column 46, so the index stays below the source width. An image that is not square is
// stretched to a square.
IconBitmap scaled(const IconBitmap &source, int size)
{
    if (source.width == size && source.height == size)
        return source;
    IconBitmap out;
    out.width = size;
    out.height = size;
    out.pixels.resize(static_cast<std::size_t>(size) * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int sx = x * source.width / size;
            const int sy = y * source.height / size;
            out.pixels[static_cast<std::size_t>(y) * size + x] =
                source.pixels[static_cast<std::size_t>(sy) * source.width + sx];
        }
    }
    return out;
}

void put16(std::vector<std::uint8_t> &b, std::uint32_t v)
{
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}

void put32(std::vector<std::uint8_t> &b, std::uint32_t v)
{
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// A small notepad-like picture: a light page with blue lines and a dark edge.
std::uint32_t samplePixel(int x, int y, int size)
{
    // At size 32 the margin is 4, so the page covers columns 4 to 27 and rows 2 to 29. The size
    // must be at least 8, because size / 8 is used as a divisor below.
    const int margin = size / 8;
    if (x < margin || x >= size - margin || y < margin / 2 || y >= size - margin / 2)
        return 0;
    if (x == margin || x == size - margin - 1 || y == margin / 2 || y == size - margin / 2 - 1)
        return 0xFF334155u;
    // The order of the tests decides overlaps: the edge wins over this header band, and the band
    // over the lines. At size 32 the band fills rows 3 to 7 and the lines start at row 8.
    if (y < margin + size / 8)
        return 0xFF2563EBu;
    if ((y - margin) % (size / 8) == 0 && x > margin + 1 && x < size - margin - 2)
        return 0xFF93C5FDu;
    return 0xFFF8FAFCu;
}

} // namespace

std::optional<IconBitmap> IconFile::decode(const std::vector<std::uint8_t> &bytes, int size)
{
    // An icon file starts with a zero word, the type 1 and the number of images; each image then
    // has a 16-byte record in the directory.
    if (bytes.size() < 6 || le16(bytes, 0) != 0 || le16(bytes, 2) != 1)
        return std::nullopt;
    const std::size_t count = le16(bytes, 4);
    if (count == 0 || 6 + count * 16 > bytes.size())
        return std::nullopt;
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = 6 + i * 16;
        Entry e;
        // The size is held in one byte, where 0 stands for 256.
        e.width = bytes[at] ? bytes[at] : 256;
        e.height = bytes[at + 1] ? bytes[at + 1] : 256;
        e.bitCount = static_cast<int>(le16(bytes, at + 6));
        e.size = le32(bytes, at + 8);
        e.offset = le32(bytes, at + 12);
        // An entry that points outside the file is passed over, so one bad record does not cost
        // the others. The 8 extra bytes cover the signature test that follows.
        if (e.offset + 8 > bytes.size() || e.offset + e.size > bytes.size())
            continue;
        if (bytes[e.offset] == 0x89 && bytes[e.offset + 1] == 'P')
            continue; // PNG image: not decoded here
        entries.push_back(e);
    }
    // Exact size first, then the nearest larger, then the largest; the deepest
    // colour wins among equals. A broken entry gives way to the next in that
    // order, and each bitmap is tried once, however many entries point at it.
    auto score = [size](const Entry &e) {
        // A lower score is better. For a wanted size of 32, widths 32, 48, 256 and 16 score 0, 16,
        // 224 and 9984, so smaller images come last, the largest of them first.
        const int diff = e.width - size;
        return diff == 0 ? 0 : (diff > 0 ? diff : 10000 - e.width);
    };
    // The stable sort keeps directory order among entries equal in both score and depth, so the
    // choice is the same on every run.
    std::stable_sort(entries.begin(), entries.end(), [&score](const Entry &a, const Entry &b) {
        const int sa = score(a);
        const int sb = score(b);
        return sa != sb ? sa < sb : a.bitCount > b.bitCount;
    });
    // The bitmap depends on the offset alone: one that failed fails for every entry naming it.
    std::unordered_set<std::size_t> brokenOffsets;
    for (const Entry &entry : entries) {
        if (brokenOffsets.count(entry.offset))
            continue;
        if (auto bitmap = decodeBmp(bytes, entry))
            return scaled(*bitmap, size);
        brokenOffsets.insert(entry.offset);
    }
    return std::nullopt;
}

std::vector<std::uint8_t> IconFile::makeSampleIcon()
{
    const int sizes[] = {32, 16};
    std::vector<std::vector<std::uint8_t>> images;
    for (int size : sizes) {
        std::vector<std::uint8_t> img;
        put32(img, 40);
        put32(img, static_cast<std::uint32_t>(size));
        // Doubled to count the mask rows too, matching how decodeBmp halves the field.
        put32(img, static_cast<std::uint32_t>(size * 2));
        put16(img, 1);
        put16(img, 32);
        // These six words complete the 40-byte header; the first is the compression field, where 0
        // means uncompressed.
        for (int i = 0; i < 6; ++i)
            put32(img, 0);
        for (int y = size - 1; y >= 0; --y) {
            for (int x = 0; x < size; ++x) {
                const std::uint32_t px = samplePixel(x, y, size);
                // Bytes go out as blue, green, red, alpha, the order in which decodeBmp puts a
                // 32-bit pixel together again.
                img.push_back(px & 0xFF);
                img.push_back((px >> 8) & 0xFF);
                img.push_back((px >> 16) & 0xFF);
                img.push_back(px >> 24);
            }
        }
        // The mask repeats the transparency already held in the alpha bytes, for readers that use
        // the mask.
        const int andStride = ((size + 31) / 32) * 4;
        for (int y = size - 1; y >= 0; --y) {
            std::vector<std::uint8_t> row(static_cast<std::size_t>(andStride), 0);
            for (int x = 0; x < size; ++x) {
                if ((samplePixel(x, y, size) >> 24) == 0)
                    row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
            }
            img.insert(img.end(), row.begin(), row.end());
        }
        images.push_back(std::move(img));
    }
    std::vector<std::uint8_t> ico;
    put16(ico, 0);
    put16(ico, 1);
    put16(ico, static_cast<std::uint32_t>(images.size()));
    // Image data begins after the 6-byte header and two 16-byte records, at 38. The 32-pixel image
    // takes 40 + 4096 + 128 = 4264 bytes, so the second one starts at 4302.
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        ico.push_back(static_cast<std::uint8_t>(sizes[i]));
        ico.push_back(static_cast<std::uint8_t>(sizes[i]));
        ico.push_back(0);
        ico.push_back(0);
        put16(ico, 1);
        put16(ico, 32);
        put32(ico, static_cast<std::uint32_t>(images[i].size()));
        put32(ico, offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    // Must append in the order used for the records above, since their offsets assume it.
    for (const auto &img : images)
        ico.insert(ico.end(), img.begin(), img.end());
    return ico;
}

// Index 0 adds no suffix: "Windows/a.exe" gives "<root>/icons/Windows/a.exe.ico", and index -5
// gives "<root>/icons/Windows/a.exe,-5.ico". The path is only composed, not checked on disk.
std::string IconFile::resourceIconPath(const std::string &root, const std::string &pathBelowDriveC, int index)
{
    std::string path = root + "/icons/" + pathBelowDriveC;
    if (index != 0)
        path += "," + std::to_string(index);
    return path + ".ico";
}

IconBitmap IconFile::genericFileIcon()
{
    // A white sheet with a folded top-right corner, as the shell draws for files
    // of no known kind.
    IconBitmap icon;
    icon.width = 32;
    icon.height = 32;
    icon.pixels.assign(32 * 32, 0);
    const int left = 6, right = 25, top = 2, bottom = 29, fold = 7;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            // The fold takes in columns 19 to 25 and rows 2 to 8. Its diagonal runs where x - 18
            // equals y - 2, so in row 5 the crease is at column 21 and columns 22 to 25 stay
            // transparent.
            const bool inFold = x > right - fold && y < top + fold;
            if (inFold && (x - (right - fold)) > (y - top))
                continue; // cut corner
            const bool edge = x == left || x == right || y == top || y == bottom
                              || (inFold && (x - (right - fold)) == (y - top));
            const bool foldFace = inFold || (x == right - fold && y < top + fold);
            // The edge colour is tested first so that the outline and the crease stay unbroken
            // where they meet the fold.
            std::uint32_t px = edge ? 0xFF64748Bu : (foldFace ? 0xFFE2E8F0u : 0xFFFFFFFFu);
            icon.pixels[static_cast<std::size_t>(y) * 32 + x] = px;
        }
    }
    return icon;
}

} // namespace platform::emulated
