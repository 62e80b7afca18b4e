#include "platform/emulated/HiveParse.h"
#include "platform/emulated/RegImport.h"
#include "platform/emulated/RegTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using namespace platform::emulated;

namespace {

std::vector<std::uint8_t> bytesOf(const std::string &text)
{
    return {text.begin(), text.end()};
}

// Keys below keys that other parts of the file name too, keys opened again
// far below where they first appear (in another spelling), values set again,
// values continued over lines, and both kinds of line break: what a large
// hive split into parts must still load exactly as in one piece.
std::string largeHive()
{
    std::string text = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE]\r\n\r\n";
    for (int i = 0; i < 3000; ++i) {
        const std::string n = std::to_string(i);
        const char *lineBreak = i % 7 == 0 ? "\r\n" : "\n";
        text += "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor " + std::to_string(i % 5) + "\\App " + n + "]" + lineBreak;
        text += "\"DisplayName\"=\"App " + n + "\"" + lineBreak;
        text += "\"Size\"=dword:" + std::to_string(1000 + i) + lineBreak;
        text += "\"Path\"=hex(2):43,00,3a,00,5c,00,\\" + std::string(lineBreak) + "  41,00,00,00" + lineBreak;
        text += lineBreak;
    }
    text += "[HKEY_LOCAL_MACHINE\\software\\VENDOR 1\\app 1]\n\"DisplayName\"=\"renamed\"\n\"Later\"=\"added\"\n\n";
    text += "; end of hive\n";
    return text;
}

void expectSameTree(const RegNode &expected, const RegNode &actual, const std::wstring &path)
{
    SCOPED_TRACE(std::string(path.begin(), path.end()));
    ASSERT_EQ(actual.name(), expected.name());
    ASSERT_EQ(actual.values().size(), expected.values().size());
    for (std::size_t i = 0; i < expected.values().size(); ++i) {
        EXPECT_EQ(actual.values()[i].name, expected.values()[i].name);
        EXPECT_EQ(actual.values()[i].type, expected.values()[i].type);
        EXPECT_EQ(actual.values()[i].data, expected.values()[i].data);
    }
    ASSERT_EQ(actual.children().size(), expected.children().size());
    for (std::size_t i = 0; i < expected.children().size(); ++i)
        expectSameTree(*expected.children()[i], *actual.children()[i], path + L"\\" + expected.children()[i]->name());
}

// What one parse of the whole file gives: the reference for the parts.
Status parseInOnePiece(const std::vector<std::uint8_t> &bytes, RegNode *root, std::string *problem)
{
    RegImport parser;
    const Status status = parseHive(bytes, "HKLM.reg", Hive::LocalMachine, {}, parser, problem);
    RegNode other;
    if (status == kSuccess)
        parser.moveInto(root, &other);
    return status;
}

} // namespace

TEST(HiveParse, LargeHiveLoadsInPartsAsInOnePiece)
{
    const std::vector<std::uint8_t> bytes = bytesOf(largeHive());
    ASSERT_GT(bytes.size(), 400u * 1024u);
    RegNode whole;
    std::string problem;
    ASSERT_EQ(parseInOnePiece(bytes, &whole, &problem), kSuccess) << problem;
    RegNode parts;
    ASSERT_EQ(loadHive(bytes, "HKLM.reg", Hive::LocalMachine, &parts, &problem), kSuccess) << problem;
    expectSameTree(whole, parts, L"HKLM");

    // The key named again at the end keeps its first spelling and place; its
    // value takes the later data.
    const RegNode *app = findNode(&parts, {L"SOFTWARE", L"Vendor 1", L"App 1"});
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->name(), L"App 1");
    ASSERT_EQ(app->values().size(), 4u);
    EXPECT_EQ(app->values().front().name, L"DisplayName");
    EXPECT_EQ(app->values().back().name, L"Later");
}

// A fault anywhere is reported as one parse of the file reports it: the same
// line of the file, and a line the parser cannot read before a key of the
// wrong hive further up.
TEST(HiveParse, FaultsInAnyPartNameTheLineOfTheFile)
{
    const std::string good = largeHive();
    const std::size_t end = good.rfind("; end of hive");
    const std::size_t middle = good.find("[HKEY_LOCAL_MACHINE", good.size() / 2);
    struct Case
    {
        const char *name;
        std::string text;
    };
    const Case cases[] = {
        {"bad line near the end", good.substr(0, end) + "this is not a registry line\n" + good.substr(end)},
        {"bad line in the middle", good.substr(0, middle) + "\"x\"=bogus\n" + good.substr(middle)},
        {"key of another hive in the middle",
         good.substr(0, middle) + "[HKEY_CURRENT_USER\\Software\\X]\n" + good.substr(middle)},
        {"a foreign key before an unreadable line",
         good.substr(0, middle) + "[HKEY_CURRENT_USER\\Software\\X]\n" + good.substr(middle, end - middle)
             + "\"y\"=nonsense\n" + good.substr(end)},
        {"continuation running into a key line",
         good.substr(0, middle) + "\"z\"=hex:01,\\\n" + good.substr(middle)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> bytes = bytesOf(c.text);
        RegNode whole;
        std::string expected;
        const Status reference = parseInOnePiece(bytes, &whole, &expected);
        ASSERT_EQ(reference, kRegistryCorrupt);
        RegNode parts;
        std::string problem;
        EXPECT_EQ(loadHive(bytes, "HKLM.reg", Hive::LocalMachine, &parts, &problem), reference);
        EXPECT_EQ(problem, expected);
        EXPECT_TRUE(parts.isEmpty()) << "a broken hive loads nothing";
    }
}
