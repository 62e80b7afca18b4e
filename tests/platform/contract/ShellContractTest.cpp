#include "ContractSupport.h"

#include "platform/Paths.h"
#include "platform/Shell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

using namespace platform;

namespace {

std::wstring expand(const std::wstring &source, std::uint32_t *needed)
{
    std::vector<wchar_t> buffer(1024, L'#');
    *needed = expandEnvironmentStrings(source, buffer.data(), 1024);
    if (*needed == 0 || *needed > 1024)
        return {};
    return std::wstring(buffer.data());
}

// A 32x32 icon in the format from before alpha channels: 24-bit colour plus an
// AND mask. Top half blue, bottom half red, the right-most 8 columns masked out.
std::vector<std::uint8_t> iconWithoutAlpha()
{
    constexpr std::uint32_t size = 32;
    constexpr std::uint32_t colourBytes = size * size * 3;
    constexpr std::uint32_t maskBytes = size * 4; // 32 bits a row, already 4-byte aligned
    std::vector<std::uint8_t> bytes;
    auto u8 = [&](std::uint32_t value) { bytes.push_back(static_cast<std::uint8_t>(value)); };
    auto u16 = [&](std::uint32_t value) { u8(value & 0xFF); u8(value >> 8); };
    auto u32 = [&](std::uint32_t value) { u16(value & 0xFFFF); u16(value >> 16); };

    u16(0); u16(1); u16(1);                          // icon directory: one image
    u8(size); u8(size); u8(0); u8(0); u16(1); u16(24);
    u32(40 + colourBytes + maskBytes); u32(6 + 16);  // its size and offset
    u32(40); u32(size); u32(size * 2); u16(1); u16(24); // BITMAPINFOHEADER
    u32(0); u32(colourBytes + maskBytes); u32(0); u32(0); u32(0); u32(0);
    for (std::uint32_t row = 0; row < size; ++row) { // bottom-up, B G R
        const bool lowerHalf = row < size / 2;
        for (std::uint32_t x = 0; x < size; ++x) {
            u8(lowerHalf ? 0x00 : 0xFF);
            u8(0x00);
            u8(lowerHalf ? 0xFF : 0x00);
        }
    }
    for (std::uint32_t row = 0; row < size; ++row) {
        u8(0x00); u8(0x00); u8(0x00); u8(0xFF);      // columns 24..31 transparent
    }
    return bytes;
}

// A 32x32 icon with an alpha channel: every pixel red, the left half opaque,
// column 16 half transparent (alpha 0x80), the rest fully transparent. Its AND
// mask is all zero: the alpha channel alone says what shows.
std::vector<std::uint8_t> iconWithAlpha()
{
    constexpr std::uint32_t size = 32;
    constexpr std::uint32_t colourBytes = size * size * 4;
    constexpr std::uint32_t maskBytes = size * 4;
    std::vector<std::uint8_t> bytes;
    auto u8 = [&](std::uint32_t value) { bytes.push_back(static_cast<std::uint8_t>(value)); };
    auto u16 = [&](std::uint32_t value) { u8(value & 0xFF); u8(value >> 8); };
    auto u32 = [&](std::uint32_t value) { u16(value & 0xFFFF); u16(value >> 16); };

    u16(0); u16(1); u16(1);
    u8(size); u8(size); u8(0); u8(0); u16(1); u16(32);
    u32(40 + colourBytes + maskBytes); u32(6 + 16);
    u32(40); u32(size); u32(size * 2); u16(1); u16(32);
    u32(0); u32(colourBytes + maskBytes); u32(0); u32(0); u32(0); u32(0);
    for (std::uint32_t row = 0; row < size; ++row) { // B G R A, straight alpha
        for (std::uint32_t x = 0; x < size; ++x) {
            u8(0x00); u8(0x00); u8(0xFF);
            u8(x < 16 ? 0xFF : x == 16 ? 0x80 : 0x00);
        }
    }
    for (std::uint32_t i = 0; i < maskBytes; ++i)
        u8(0x00);
    return bytes;
}

// Writes the bytes as a file of the test's own folder and reads its icon.
std::optional<IconBitmap> iconOfFile(const std::wstring &fileName, const std::vector<std::uint8_t> &bytes)
{
    const std::wstring folder = contract::kMachineFolder + L"\\" + contract::currentTestName();
    const std::filesystem::path file(hostPath(folder + L"\\" + fileName));
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    EXPECT_FALSE(error) << error.message();
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char *>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        EXPECT_TRUE(out.good());
    }
    std::optional<IconBitmap> icon = fileIcon(file.wstring(), 0);
    std::filesystem::remove_all(hostPath(folder), error);
    return icon;
}

} // namespace

// What Qt hands out ("C:/Program Files/...") goes to the shell and to the
// user in the backslash form on both backends.
TEST(ShellContract, WindowsPathGivesTheBackslashForm)
{
    const std::vector<std::wstring> rows = {
        L"C:\\Program Files\\App\\app.exe",
        L"C:/Program Files/App/app.exe",
        L"C:/Program Files\\App/app.exe",
    };
    for (const std::wstring &row : rows) {
        EXPECT_TRUE(contract::equalsIgnoringCase(windowsPath(hostPath(row)),
                                                 L"C:\\Program Files\\App\\app.exe"))
            << testing::PrintToString(windowsPath(hostPath(row)));
    }
}

TEST(ShellContract, SystemRootExpandsToTheWindowsFolderOnDriveC)
{
    std::uint32_t needed = 0;
    const std::wstring expanded = expand(L"%SystemRoot%\\system32\\notepad.exe", &needed);
    ASSERT_GT(needed, 0u);
    EXPECT_EQ(needed, expanded.size() + 1);
    EXPECT_EQ(expanded.find(L'%'), std::wstring::npos) << testing::PrintToString(expanded);
    EXPECT_TRUE(contract::equalsIgnoringCase(expanded, L"C:\\Windows\\system32\\notepad.exe"))
        << testing::PrintToString(expanded);

    // Names are not case-sensitive, and windir names the same folder.
    std::uint32_t neededLower = 0;
    EXPECT_TRUE(contract::equalsIgnoringCase(expand(L"%windir%", &neededLower),
                                             expand(L"%SYSTEMROOT%", &needed)));
}

TEST(ShellContract, TooSmallBufferReportsTheSizeNeeded)
{
    std::uint32_t needed = 0;
    const std::wstring expanded = expand(L"%SystemRoot%\\system32", &needed);
    ASSERT_GT(needed, 4u);

    std::vector<wchar_t> tooSmall(4, L'#');
    EXPECT_EQ(expandEnvironmentStrings(L"%SystemRoot%\\system32", tooSmall.data(), 4), needed);

    std::vector<wchar_t> exact(needed, L'#');
    EXPECT_EQ(expandEnvironmentStrings(L"%SystemRoot%\\system32", exact.data(), needed), needed);
    EXPECT_EQ(std::wstring(exact.data()), expanded);
}

TEST(ShellContract, UnknownVariablesAndPlainTextStayAsTheyAre)
{
    const std::vector<std::wstring> rows = {
        L"%NIMBREL_NO_SUCH_VARIABLE%\\tool.exe",
        L"C:\\Program Files\\Tool\\tool.exe",
        L"100% sure",
        L"",
    };
    for (const std::wstring &row : rows) {
        std::uint32_t needed = 0;
        EXPECT_EQ(expand(row, &needed), row);
        EXPECT_EQ(needed, row.size() + 1) << testing::PrintToString(row);
    }
}

TEST(ShellContract, AnExecutablesIconIsANonEmptyBitmap)
{
    const std::wstring notepad = hostPath(L"C:\\Windows\\notepad.exe");
    // Index 0 comes from ExtractIconExW; an index past the last icon falls back
    // to the shell's icon for the file, which every file has.
    for (const int index : {0, 500}) {
        const std::optional<IconBitmap> icon = fileIcon(notepad, index);
        ASSERT_TRUE(icon.has_value()) << "index " << index;
        EXPECT_GE(icon->width, 16) << "index " << index;
        EXPECT_GE(icon->height, 16) << "index " << index;
        EXPECT_LE(icon->width, 256) << "index " << index;
        ASSERT_EQ(icon->pixels.size(), static_cast<std::size_t>(icon->width * icon->height));
        const auto opaque = std::count_if(icon->pixels.begin(), icon->pixels.end(),
                                          [](std::uint32_t pixel) { return (pixel >> 24) != 0; });
        EXPECT_GT(opaque, 0) << "index " << index << ": every pixel transparent";
        const bool uniform = std::all_of(icon->pixels.begin(), icon->pixels.end(),
                                         [&](std::uint32_t pixel) { return pixel == icon->pixels[0]; });
        EXPECT_FALSE(uniform) << "index " << index << ": a blank square is no icon";
    }
}

TEST(ShellContract, IconWithoutAlphaTakesItsTransparencyFromTheMask)
{
    const std::optional<IconBitmap> icon = iconOfFile(L"legacy.ico", iconWithoutAlpha());
    ASSERT_TRUE(icon.has_value());
    ASSERT_EQ(icon->width, 32);
    ASSERT_EQ(icon->height, 32);
    auto pixel = [&](int x, int y) { return icon->pixels[static_cast<std::size_t>(y * 32 + x)]; };
    // Rows come top-down, colours as 0xAARRGGBB, masked pixels fully transparent.
    EXPECT_EQ(pixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(pixel(23, 15), 0xFF0000FFu);
    EXPECT_EQ(pixel(0, 31), 0xFFFF0000u);
    EXPECT_EQ(pixel(23, 16), 0xFFFF0000u);
    EXPECT_EQ(pixel(24, 0) >> 24, 0u);
    EXPECT_EQ(pixel(31, 31) >> 24, 0u);
}

// Qt's ARGB32 format, which the icon is handed to, is straight alpha: a
// premultiplied pixel would show the half-transparent edge darker than drawn.
TEST(ShellContract, IconWithAlphaKeepsStraightAlphaAtAHalfTransparentEdge)
{
    const std::optional<IconBitmap> icon = iconOfFile(L"alpha.ico", iconWithAlpha());
    ASSERT_TRUE(icon.has_value());
    ASSERT_EQ(icon->width, 32);
    ASSERT_EQ(icon->height, 32);
    auto pixel = [&](int x, int y) { return icon->pixels[static_cast<std::size_t>(y * 32 + x)]; };
    for (const int y : {0, 31}) {
        EXPECT_EQ(pixel(15, y), 0xFFFF0000u) << "row " << y;
        EXPECT_EQ(pixel(16, y), 0x80FF0000u) << "row " << y << ": premultiplied would be 0x80800000";
        EXPECT_EQ(pixel(17, y) >> 24, 0u) << "row " << y;
    }
}

TEST(ShellContract, MissingFileHasNoIcon)
{
    EXPECT_FALSE(fileIcon(hostPath(L"C:\\NimbrelNoSuchFolder\\tool.exe"), 0).has_value());
}

TEST(ShellContract, PlainTextPassesThroughIndirectStringLoading)
{
    std::vector<wchar_t> out(512, L'#');
    ASSERT_EQ(loadIndirectString(L"Calculator", out.data(), 512), 0);
    EXPECT_EQ(std::wstring(out.data()), L"Calculator");
}

TEST(ShellContract, StringResourceOfASystemLibraryLoads)
{
#ifdef _WIN32
    // "Recycle Bin" on Windows (in the system's language), "Trash" under Wine.
    std::vector<wchar_t> out(512, 0);
    ASSERT_EQ(loadIndirectString(L"@C:\\Windows\\system32\\shell32.dll,-8964", out.data(), 512), 0);
    EXPECT_NE(std::wstring(out.data()), L"");
#else
    GTEST_SKIP() << "the emulated machine has no resource libraries; it resolves only the "
                    "indirect strings its description lists";
#endif
}

TEST(ShellContract, ResourceOfAMissingPackageFails)
{
    std::vector<wchar_t> out(512, 0);
    EXPECT_NE(loadIndirectString(L"@{Nimbrel.NoSuchPackage_1.0.0.0_x64__0000000000000?"
                                 L"ms-resource://Nimbrel.NoSuchPackage/Resources/AppName}",
                                 out.data(), 512),
              0);
}
