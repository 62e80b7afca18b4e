/*
 * Checks environment expansion, icon decoding and lookup, and indirect strings of the emulated
 * backend. Tests that need machine state first create a TempMachine, which makes a fresh folder
 * the current machine; files they then write below its root are what fileIcon and
 * loadIndirectString should find. Icon bytes are built in memory by tinyIcon, while bitmapOf and
 * iconWithImages take such icons apart and recombine them into multi-image files. Several tests
 * patch those bytes by position, so a change to tinyIcon's layout must be carried into them.
 */
#include "TempMachine.h"

#include "platform/Paths.h"
#include "platform/Shell.h"
#include "platform/emulated/FileOps.h"
#include "platform/emulated/IconFile.h"
#include "platform/emulated/WideText.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace platform;
namespace fileops = platform::emulated::fileops;

namespace {

// Returns the text up to the terminator that the call wrote. The buffer is filled with '#' instead
// of zeros, so leftover characters would show in the comparison if the terminator came too late.
// The result has to fit into 1024 characters, terminator included.
std::wstring expand(const std::wstring &text)
{
    std::vector<wchar_t> buffer(1024, L'#');
    const std::uint32_t needed = expandEnvironmentStrings(text, buffer.data(), 1024);
    EXPECT_GT(needed, 0u);
    return std::wstring(buffer.data());
}

// Appends the low byte first, as the icon format wants whatever the host's byte order: 0x0118
// becomes 18 01. Bits above the lowest 16 are dropped.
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

// A one-image .ico of 2x2 pixels at the given depth with an AND mask whose
// top-left pixel is transparent.
std::vector<std::uint8_t> tinyIcon(int bpp)
{
    // The image is a 40-byte header, a palette at 8 bits only, the colour rows and the mask rows.
    // At 24 bits that makes 40 + 16 + 8 = 64 bytes, at 8 bits 40 + 1024 + 8 + 8 = 1080.
    std::vector<std::uint8_t> img;
    put32(img, 40);
    put32(img, 2);
    // The height is 4 for an icon 2 pixels high because the header counts colour rows and mask
    // rows together.
    put32(img, 4);
    put16(img, 1);
    put16(img, static_cast<std::uint32_t>(bpp));
    // Six zero fields bring the header from 16 to its declared 40 bytes; the byte patches in the
    // tests rely on pixels starting right there.
    for (int i = 0; i < 6; ++i)
        put32(img, 0);
    // Pixels, bottom row first: bottom-left blue, bottom-right green, top-left red, top-right white.
    const std::uint32_t colours[2][2] = {{0x0000FF, 0x00FF00}, {0xFF0000, 0xFFFFFF}};
    if (bpp == 8) {
        for (std::uint32_t c : {0x000000u, 0x0000FFu, 0x00FF00u, 0xFF0000u, 0xFFFFFFu})
            put32(img, c);
        // Fills the palette up to 256 entries, the full table for 8 bits, so the pixel rows start
        // at byte 40 + 1024.
        for (int i = 5; i < 256; ++i)
            put32(img, 0);
        // Palette indices, bottom row first: 1 and 2 are blue and green, 3 and 4 are red and
        // white. The two zeros pad each row to 4 bytes.
        const std::uint8_t rows[2][4] = {{1, 2, 0, 0}, {3, 4, 0, 0}};
        for (const auto &row : rows)
            img.insert(img.end(), row, row + 4);
    } else {
        for (int row = 0; row < 2; ++row) {
            std::size_t written = 0;
            for (int x = 0; x < 2; ++x) {
                const std::uint32_t c = colours[row][x];
                img.push_back(c & 0xFF);
                img.push_back((c >> 8) & 0xFF);
                img.push_back((c >> 16) & 0xFF);
                written += 3;
                if (bpp == 32) {
                    img.push_back(0); // no alpha: the AND mask decides
                    ++written;
                }
            }
            // Rows must end on a 4-byte boundary: at 24 bits two pixels take 6 bytes and get 2
            // more, at 32 bits they take 8 and get none.
            while (written % 4) {
                img.push_back(0);
                ++written;
            }
        }
    }
    // AND mask rows (bottom first), 4 bytes each: top-left transparent.
    const std::uint8_t mask[2][4] = {{0x00, 0, 0, 0}, {0x80, 0, 0, 0}};
    // The mask has one bit per pixel with the highest bit leftmost, so 0x80 in the second row
    // hides x = 0 of the top row and nothing else.
    for (const auto &row : mask)
        img.insert(img.end(), row, row + 4);

    std::vector<std::uint8_t> ico;
    put16(ico, 0);
    put16(ico, 1);
    put16(ico, 1);
    ico.push_back(2);
    ico.push_back(2);
    ico.push_back(0);
    ico.push_back(0);
    put16(ico, 1);
    put16(ico, static_cast<std::uint32_t>(bpp));
    put32(ico, static_cast<std::uint32_t>(img.size()));
    // The bitmap starts after the 6-byte file header and one 16-byte directory entry, 6 + 16 = 22.
    // bitmapOf cuts at the same offset.
    put32(ico, 22);
    ico.insert(ico.end(), img.begin(), img.end());
    return ico;
}

} // namespace

TEST(Shell, ExpandsVariablesTheWindowsWay)
{
    TempMachine machine;
    ASSERT_TRUE(machine.isValid()) << machine.error();
    ::setenv("NimbrelTestVar", "value", 1);
    struct Case
    {
        const char *name;
        std::wstring source;
        std::wstring expected;
    };
    // An unknown name keeps both of its percent signs and scanning goes on behind them, which is
    // why %windir% still expands right after %Nope%. The variable set above in mixed case must be
    // found under its upper-case spelling.
    const Case cases[] = {
        {"system root", L"%SystemRoot%\\System32\\x.dll", L"C:\\Windows\\System32\\x.dll"},
        {"names ignore case", L"%systemroot%|%PROGRAMFILES(X86)%", L"C:\\Windows|C:\\Program Files (x86)"},
        {"mixed-case name", L"%NIMBRELTESTVAR%", L"value"},
        {"unknown stays", L"%NoSuchVariable%\\x", L"%NoSuchVariable%\\x"},
        {"unknown then known", L"%Nope%%windir%", L"%Nope%C:\\Windows"},
        {"lone percent", L"100% sure", L"100% sure"},
        {"empty name", L"a%%b", L"a%%b"},
        {"no variables", L"plain", L"plain"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(expand(c.source), c.expected);
    }
    // Too small: the size needed (terminator included) comes back.
    wchar_t small[4] = {L'x', L'x', L'x', L'x'};
    // "C:\Windows" has 10 characters, so 11 with the terminator. A null buffer of size 0 must give
    // the same answer, which lets callers ask for the size first.
    EXPECT_EQ(expandEnvironmentStrings(L"%windir%", small, 4), 11u);
    EXPECT_EQ(expandEnvironmentStrings(L"%windir%", nullptr, 0), 11u);
    ::unsetenv("NimbrelTestVar");
}

TEST(Shell, IconFilesOfEveryDepthDecode)
{
    for (int bpp : {8, 24, 32}) {
        SCOPED_TRACE(bpp);
        const auto icon = emulated::IconFile::decode(tinyIcon(bpp), 2);
        ASSERT_TRUE(icon.has_value());
        ASSERT_EQ(icon->width, 2);
        ASSERT_EQ(icon->height, 2);
        // Decoded pixels run from the top row down, the reverse of the file, with alpha in the
        // highest byte. The 32-bit image stores alpha 0 everywhere, yet its unmasked pixels must
        // come out opaque.
        EXPECT_EQ(icon->pixels[0], 0x00000000u); // top-left masked out
        EXPECT_EQ(icon->pixels[1], 0xFFFFFFFFu); // top-right white
        EXPECT_EQ(icon->pixels[2], 0xFF0000FFu); // bottom-left blue
        EXPECT_EQ(icon->pixels[3], 0xFF00FF00u); // bottom-right green
    }
    // A broken file yields nothing rather than garbage.
    std::vector<std::uint8_t> cut = tinyIcon(32);
    // Keeps the 22 bytes of directory and only 8 of the 40 header bytes, so the directory entry
    // points at an image that ends too early.
    cut.resize(30);
    EXPECT_FALSE(emulated::IconFile::decode(cut).has_value());
}

namespace {

// An .ico whose directory lists the given images (each a BMP of an icon made
// by tinyIcon), every entry declaring 2x2 pixels at its image's depth.
std::vector<std::uint8_t> iconWithImages(const std::vector<std::pair<int, std::vector<std::uint8_t>>> &images)
{
    std::vector<std::uint8_t> ico;
    put16(ico, 0);
    put16(ico, 1);
    put16(ico, static_cast<std::uint32_t>(images.size()));
    // Image data follows the whole directory, so the first offset depends on the number of
    // entries: three images start at 6 + 16 * 3 = 54. Each later offset adds the sizes before it,
    // in the order of the second loop.
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (const auto &[bpp, image] : images) {
        ico.insert(ico.end(), {2, 2, 0, 0});
        put16(ico, 1);
        put16(ico, static_cast<std::uint32_t>(bpp));
        put32(ico, static_cast<std::uint32_t>(image.size()));
        put32(ico, offset);
        offset += static_cast<std::uint32_t>(image.size());
    }
    for (const auto &entry : images)
        ico.insert(ico.end(), entry.second.begin(), entry.second.end());
    return ico;
}

// Works for icons from tinyIcon only, whose single directory entry puts the bitmap at byte 22.
std::vector<std::uint8_t> bitmapOf(const std::vector<std::uint8_t> &ico)
{
    return std::vector<std::uint8_t>(ico.begin() + 22, ico.end());
}

} // namespace

// When the preferred image is broken, the next one in the same order of
// preference is used: the deepest colour among the exact size.
TEST(Shell, BrokenIconImageGivesWayToTheNextBest)
{
    std::vector<std::uint8_t> deep = bitmapOf(tinyIcon(24));
    deep[40] = 0x12; // bottom-left pixel, so the 24-bit image can be told apart
    deep[41] = 0x34;
    deep[42] = 0x56;
    const std::vector<std::uint8_t> broken = {0x10, 0, 0, 0, 1, 2, 3, 4};
    // The 8-bit image is listed before the 24-bit one, so taking the next entry in file order
    // would yield plain blue at pixel 2. The patched bytes 12 34 56 are blue, green and red, hence
    // 0xFF563412.
    const auto icon = emulated::IconFile::decode(
        iconWithImages({{32, broken}, {8, bitmapOf(tinyIcon(8))}, {24, deep}}), 2);
    ASSERT_TRUE(icon.has_value());
    EXPECT_EQ(icon->pixels[2], 0xFF563412u);

    // Many entries naming one broken bitmap give nothing (each is tried once).
    const std::vector<std::pair<int, std::vector<std::uint8_t>>> sameBroken(4000, {32, broken});
    // iconWithImages gives every entry its own copy of the data; the loop points all 4000 at the
    // first one, 6 + 16 * 4000 = 64006. The offset field lies 12 bytes into an entry, and copying
    // the integer's raw bytes presumes a little-endian host.
    std::vector<std::uint8_t> many = iconWithImages(sameBroken);
    for (std::size_t i = 0; i < sameBroken.size(); ++i) {
        const std::uint32_t first = 6 + 16 * static_cast<std::uint32_t>(sameBroken.size());
        std::copy_n(reinterpret_cast<const std::uint8_t *>(&first), 4, many.begin() + 6 + 16 * i + 12);
    }
    EXPECT_FALSE(emulated::IconFile::decode(many, 2).has_value());
}

TEST(Shell, FileIconsOfTheMachine)
{
    TempMachine machine;
    ASSERT_TRUE(machine.isValid()) << machine.error();
    const auto notepad = fileIcon(L"C:\\Windows\\notepad.exe", 0);
    ASSERT_TRUE(notepad.has_value());
    EXPECT_EQ(notepad->width, 32);
    const auto generic = emulated::IconFile::genericFileIcon();
    EXPECT_NE(notepad->pixels, generic.pixels);

    const std::string ico = machine.root() + "/drive_c/Users/demo/tiny.ico";
    const auto bytes = tinyIcon(24);
    ASSERT_TRUE(fileops::writeFile(ico, bytes.data(), bytes.size()));
    // The name differs in case from the file on disk, so this also checks that paths ignore case.
    const auto fromIco = fileIcon(L"C:\\Users\\demo\\TINY.ICO", 0);
    ASSERT_TRUE(fromIco.has_value());
    EXPECT_EQ(fromIco->width, 32); // scaled to the large-icon size

    const std::string plain = machine.root() + "/drive_c/Users/demo/readme.txt";
    ASSERT_TRUE(fileops::writeFile(plain, "x", 1));
    const auto shellIcon = fileIcon(L"C:\\Users\\demo\\readme.txt", 0);
    ASSERT_TRUE(shellIcon.has_value());
    EXPECT_EQ(shellIcon->pixels, generic.pixels);
    EXPECT_TRUE(fileIcon(L"C:\\Windows\\notepad.exe", 3).has_value()); // no such index: the shell icon

    // A negative index is a resource id, not a position: ",-101" and ",101" are different icons.
    const std::string icons = machine.root() + "/icons/Windows/notepad.exe";
    std::vector<std::uint8_t> resource = tinyIcon(24);
    // Changes the blue byte of the bottom-left pixel, behind 22 bytes of directory and 40 of
    // header, so the two icons can be told apart after scaling.
    resource[22 + 40] = 0x12;
    const auto positional = tinyIcon(24);
    ASSERT_TRUE(fileops::writeFile(icons + ",-101.ico", resource.data(), resource.size()));
    ASSERT_TRUE(fileops::writeFile(icons + ",101.ico", positional.data(), positional.size()));
    const auto byId = fileIcon(L"C:\\Windows\\notepad.exe", -101);
    const auto byPosition = fileIcon(L"C:\\Windows\\notepad.exe", 101);
    ASSERT_TRUE(byId.has_value() && byPosition.has_value());
    EXPECT_EQ(byId->pixels, emulated::IconFile::decode(resource, 32)->pixels);
    EXPECT_EQ(byPosition->pixels, emulated::IconFile::decode(positional, 32)->pixels);
    EXPECT_NE(byId->pixels, byPosition->pixels);

    EXPECT_FALSE(fileIcon(L"C:\\Windows\\missing.exe", 0).has_value());
    EXPECT_FALSE(fileIcon(L"D:\\anything.exe", 0).has_value());
}

TEST(Shell, IndirectStringsComeFromTheMachineTable)
{
    TempMachine machine;
    ASSERT_TRUE(machine.isValid()) << machine.error();
    const std::string table = "@{Contoso.App_1.0_x64__abc?ms-resource://Contoso.App/Resources/AppName}\tContoso App\n";
    ASSERT_TRUE(fileops::writeFile(machine.root() + "/shell/indirect-strings.txt", table.data(), table.size()));
    wchar_t out[512] = {};
    EXPECT_EQ(loadIndirectString(L"@{Contoso.App_1.0_x64__abc?ms-resource://Contoso.App/Resources/AppName}", out, 512), 0);
    EXPECT_EQ(std::wstring(out), L"Contoso App");
    // An indirect reference without an entry in the table fails with E_FAIL, whereas text that
    // does not start with "@" succeeds and is copied unchanged.
    EXPECT_EQ(loadIndirectString(L"@{Other?ms-resource://Other/Resources/AppName}", out, 512),
              static_cast<std::int32_t>(0x80004005u));
    EXPECT_EQ(loadIndirectString(L"Plain text", out, 512), 0);
    EXPECT_EQ(std::wstring(out), L"Plain text");
}
