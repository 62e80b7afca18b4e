#include "TempMachine.h"

#include "platform/Registry.h"
#include "platform/emulated/RegExport.h"
#include "platform/emulated/RegImport.h"
#include "platform/emulated/RegTree.h"
#include "platform/emulated/WideText.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::emulated;

namespace {

const std::string kHeader = "Windows Registry Editor Version 5.00\n\n";

std::vector<std::uint8_t> utf16z(const std::wstring &text)
{
    std::vector<std::uint8_t> bytes = toUtf16Le(text);
    bytes.push_back(0);
    bytes.push_back(0);
    return bytes;
}

// Parses and applies into fresh roots; the value under HKLM\K named "v".
struct Parsed
{
    RegNode hklm;
    RegNode hkcu;
    const RegValueData *value(const std::vector<std::wstring> &path = {L"K"}, const std::wstring &name = L"v")
    {
        const RegNode *node = findNode(&hklm, path);
        return node ? node->value(name) : nullptr;
    }
};

bool parseInto(const std::string &text, Parsed *out, RegImport::Error *error = nullptr)
{
    RegImport import;
    if (!import.parse(std::vector<std::uint8_t>(text.begin(), text.end()))) {
        if (error)
            *error = import.error();
        return false;
    }
    import.applyTo(&out->hklm, &out->hkcu);
    return true;
}

struct ValueCase
{
    const char *name;
    std::string line;
    std::uint32_t type;
    std::vector<std::uint8_t> data;
};

} // namespace

TEST(RegImport, EachValueSyntaxGivesItsTypeAndBytes)
{
    const ValueCase cases[] = {
        {"string with escapes", R"("v"="C:\\Program Files\\A \"quoted\"")", 1, utf16z(L"C:\\Program Files\\A \"quoted\"")},
        {"empty string", R"("v"="")", 1, utf16z(L"")},
        {"non-ASCII string", "\"v\"=\"Caf\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x98\x80\"", 1, utf16z(L"Caf\u00e9 \u4e2d \U0001F600")},
        {"dword", "\"v\"=dword:0000002a", 4, {0x2a, 0, 0, 0}},
        {"short dword", "\"v\"=dword:ff", 4, {0xff, 0, 0, 0}},
        {"upper-case dword", "\"v\"=DWORD:DEADBEEF", 4, {0xef, 0xbe, 0xad, 0xde}},
        {"binary", "\"v\"=hex:01,ab,FF", 3, {0x01, 0xab, 0xff}},
        {"empty binary", "\"v\"=hex:", 3, {}},
        {"binary over lines", "\"v\"=hex:01,02,\\\n  03,04,\\\n  05", 3, {1, 2, 3, 4, 5}},
        {"expand string", "\"v\"=hex(2):25,00,41,00,25,00,00,00", 2, utf16z(L"%A%")},
        {"multi string", "\"v\"=hex(7):61,00,00,00,62,00,00,00,00,00", 7, {0x61, 0, 0, 0, 0x62, 0, 0, 0, 0, 0}},
        {"qword", "\"v\"=hex(b):01,00,00,00,00,00,00,80", 11, {1, 0, 0, 0, 0, 0, 0, 0x80}},
        {"any type number", "\"v\"=hex(100):07", 0x100, {7}},
        {"REG_NONE without bytes", "\"v\"=hex(0):", 0, {}},
        {"spaces around equals", "\"v\" = \"x\"", 1, utf16z(L"x")},
        {"trailing comment", "\"v\"=dword:00000001 ; one", 4, {1, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Parsed parsed;
        RegImport::Error error;
        ASSERT_TRUE(parseInto(kHeader + "[HKEY_LOCAL_MACHINE\\K]\n" + c.line + "\n", &parsed, &error))
            << error.toString();
        const RegValueData *value = parsed.value();
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->type, c.type);
        EXPECT_EQ(value->data, c.data);
    }
}

TEST(RegImport, DefaultValuesDeletionsAndRoots)
{
    Parsed parsed;
    RegImport::Error error;
    ASSERT_TRUE(parseInto(kHeader
                              + "; a comment line\n"
                                "[HKLM\\Gone\\Child]\n\"x\"=\"1\"\n"
                                "[HKEY_LOCAL_MACHINE\\K]\n@=\"default\"\n\"keep\"=\"1\"\n\"drop\"=\"2\"\n"
                                "[-HKEY_LOCAL_MACHINE\\Gone]\n"
                                "[HKEY_LOCAL_MACHINE\\K]\n\"drop\"=-\n"
                                "[HKEY_CLASSES_ROOT\\.txt]\n@=\"txtfile\"\n"
                                "[HKCU\\Software\\A]\n",
                          &parsed, &error))
        << error.toString();
    EXPECT_EQ(findNode(&parsed.hklm, {L"Gone"}), nullptr);
    ASSERT_NE(parsed.value({L"K"}, L""), nullptr);
    EXPECT_EQ(parsed.value({L"K"}, L"")->data, utf16z(L"default"));
    EXPECT_NE(parsed.value({L"K"}, L"keep"), nullptr);
    EXPECT_EQ(parsed.value({L"K"}, L"drop"), nullptr);
    EXPECT_NE(parsed.value({L"software", L"CLASSES", L".TXT"}, L""), nullptr);
    EXPECT_NE(findNode(&parsed.hkcu, {L"Software", L"A"}), nullptr);
}

TEST(RegImport, Utf16FilesWithByteOrderMarkAndRegedit4)
{
    const std::wstring text = L"Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\K]\r\n\"v\"=\"\u00fcber\"\r\n";
    std::vector<std::uint8_t> bytes = {0xFF, 0xFE};
    const std::vector<std::uint8_t> body = toUtf16Le(text);
    bytes.insert(bytes.end(), body.begin(), body.end());
    RegImport import;
    ASSERT_TRUE(import.parse(bytes)) << import.error().toString();
    Parsed parsed;
    import.applyTo(&parsed.hklm, &parsed.hkcu);
    ASSERT_NE(parsed.value(), nullptr);
    EXPECT_EQ(parsed.value()->data, utf16z(L"\u00fcber"));

    // REGEDIT4 keeps expandable strings as 8-bit text; the registry holds UTF-16.
    Parsed old;
    ASSERT_TRUE(parseInto("REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\K]\n\"v\"=hex(2):25,41,25,00\n", &old));
    ASSERT_NE(old.value(), nullptr);
    EXPECT_EQ(old.value()->type, 2u);
    EXPECT_EQ(old.value()->data, utf16z(L"%A%"));
}

namespace {
std::string repeated(const std::string &part, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += part;
    return out;
}
} // namespace

TEST(RegImport, MalformedInputNamesTheLine)
{
    struct Case
    {
        const char *name;
        std::string text;
        int line;
    };
    const Case cases[] = {
        {"no header", "[HKEY_LOCAL_MACHINE\\K]\n", 1},
        {"wrong header", "Windows Registry Editor Version 4.00\n", 1},
        {"value before any key", kHeader + "\"v\"=\"x\"\n", 3},
        {"unclosed key", kHeader + "[HKEY_LOCAL_MACHINE\\K\n", 3},
        {"unknown root", kHeader + "[HKEY_USERS\\S-1-5-18]\n", 3},
        {"parent step in path", kHeader + "[HKEY_LOCAL_MACHINE\\SOFTWARE\\..\\SYSTEM]\n", 3},
        {"empty component", kHeader + "[HKEY_LOCAL_MACHINE\\A\\\\B]\n", 3},
        {"key name too long", kHeader + "[HKEY_LOCAL_MACHINE\\" + std::string(256, 'k') + "]\n", 3},
        {"unclosed string", kHeader + "[HKLM\\K]\n\"v\"=\"abc\n", 4},
        {"unescaped backslash", kHeader + "[HKLM\\K]\n\"v\"=\"C:\\new\"\n", 4},
        {"text after string", kHeader + "[HKLM\\K]\n\"v\"=\"a\" b\n", 4},
        {"dword too long", kHeader + "[HKLM\\K]\n\"v\"=dword:123456789\n", 4},
        {"dword not hex", kHeader + "[HKLM\\K]\n\"v\"=dword:xyz\n", 4},
        {"hex byte too long", kHeader + "[HKLM\\K]\n\"v\"=hex:01,234\n", 4},
        {"hex without commas", kHeader + "[HKLM\\K]\n\"v\"=hex:01 02\n", 4},
        {"bad hex type", kHeader + "[HKLM\\K]\n\"v\"=hex(q):01\n", 4},
        {"bad byte on a continued line", kHeader + "[HKLM\\K]\n\"v\"=hex:01,\\\n  zz\n", 5},
        {"continuation at the end", kHeader + "[HKLM\\K]\n\"v\"=hex:01,\\\n", 4},
        {"unknown data", kHeader + "[HKLM\\K]\n\"v\"=word:1\n", 4},
        {"value under a deleted key", kHeader + "[-HKLM\\K]\n\"v\"=\"x\"\n", 4},
        {"stray text", kHeader + "[HKLM\\K]\nhello\n", 4},
        {"deleting a hive root", kHeader + "[-HKEY_CURRENT_USER]\n", 3},
        {"value name too long", kHeader + "[HKLM\\K]\n\"" + std::string(16384, 'n') + "\"=\"x\"\n", 4},
        // U+D800 and U+DC00 encoded one by one: a UTF-16 export would join them into U+10000.
        {"surrogates in a value name", kHeader + "[HKLM\\K]\n\"a\xed\xa0\x80\xed\xb0\x80\"=\"x\"\n", 4},
        {"key deeper than Windows allows", kHeader + "[HKLM" + repeated("\\k", 513) + "]\n", 3},
        {"surrogates in a key name", kHeader + "[HKLM\\K]\n\n[HKLM\\K\\\xed\xa0\x80\xed\xb0\x80]\n", 5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RegImport import;
        EXPECT_FALSE(import.parse(std::vector<std::uint8_t>(c.text.begin(), c.text.end())));
        EXPECT_EQ(import.error().line, c.line) << import.error().toString();
        EXPECT_TRUE(import.operations().empty());
        // A filter that keeps nothing still reads every line.
        RegImport filtered;
        filtered.setFilter([](const RegOperation &, const RegKeyRef &) { return false; });
        EXPECT_FALSE(filtered.parse(std::vector<std::uint8_t>(c.text.begin(), c.text.end())));
        EXPECT_EQ(filtered.error().line, c.line) << filtered.error().toString();
    }
}

TEST(RegImport, FilterKeepsWhatItAcceptsInFileOrder)
{
    const std::string text = kHeader + "[HKEY_LOCAL_MACHINE\\A]\n\"v\"=\"1\"\n[HKEY_CURRENT_USER\\B]\n\"w\"=dword:2\n"
                                       "[HKEY_LOCAL_MACHINE\\A]\n\"v\"=-\n";
    RegImport import;
    import.setFilter([](const RegOperation &op, const RegKeyRef &key) {
        return key.hive == Hive::LocalMachine && op.kind != RegOperation::Kind::CreateKey;
    });
    ASSERT_TRUE(import.parse(std::vector<std::uint8_t>(text.begin(), text.end())));
    ASSERT_EQ(import.operations().size(), 2u);
    EXPECT_EQ(import.operations()[0].kind, RegOperation::Kind::SetValue);
    EXPECT_EQ(import.operations()[0].line, 4);
    EXPECT_EQ(import.operations()[1].kind, RegOperation::Kind::DeleteValue);
    EXPECT_EQ(import.keys()[import.operations()[1].key].path, std::vector<std::wstring>{L"A"});
}

TEST(RegImport, MalformedFileChangesNothingInTheMachine)
{
    TempMachine machine;
    ASSERT_TRUE(machine.isValid()) << machine.error();
    ASSERT_TRUE(machine.importReg(kHeader + "[HKEY_CURRENT_USER\\Software\\Before]\n\"kept\"=\"yes\"\n"));
    std::string error;
    EXPECT_FALSE(machine.importReg(kHeader
                                       + "[HKEY_LOCAL_MACHINE\\SOFTWARE\\New]\n\"a\"=\"1\"\n"
                                         "[-HKEY_CURRENT_USER\\Software\\Before]\n"
                                         "[HKEY_LOCAL_MACHINE\\SOFTWARE\\New]\n\"b\"=dword:nothex\n",
                                   &error));
    EXPECT_NE(error.find("line 7"), std::string::npos) << error;
    RegKey key;
    EXPECT_EQ(RegKey::open(Hive::LocalMachine, L"SOFTWARE\\New", RegAccess::Read, key), kFileNotFound);
    ASSERT_EQ(RegKey::open(Hive::CurrentUser, L"Software\\Before", RegAccess::Read, key), kSuccess);
    EXPECT_EQ(key.queryValue(L"kept", nullptr, nullptr, nullptr), kSuccess);
}

TEST(RegExport, RoundTripKeepsTypesAndBytes)
{
    RegNode source;
    RegNode *key = ensureNode(&source, {L"Odd ] Name", L"Child"});
    key->setValue(L"", 1, utf16z(L"default"));
    key->setValue(L"quote \" and \\", 1, utf16z(L"a \"b\" \\c"));
    key->setValue(L"no terminator", 1, toUtf16Le(L"abc"));
    key->setValue(L"odd length", 1, {0x41, 0x00, 0x42});
    key->setValue(L"newline", 1, utf16z(L"line1\nline2"));
    key->setValue(L"emoji", 1, utf16z(L"\U0001F600"));
    key->setValue(L"dword", 4, {1, 2, 3, 4});
    key->setValue(L"short dword", 4, {1, 2});
    key->setValue(L"long binary", 3, std::vector<std::uint8_t>(300, 0x5a));
    key->setValue(L"type 0x2000", 0x2000, {9});
    ensureNode(&source, {L"Empty key"});

    std::wstring text = std::wstring(RegExport::header()) + L"\n";
    for (const auto &child : source.children())
        RegExport::appendKey(text, L"HKEY_LOCAL_MACHINE\\" + child->name(), *child, true);
    RegImport import;
    ASSERT_TRUE(import.parseText(text)) << import.error().toString();
    RegNode copy, unused;
    import.applyTo(&copy, &unused);

    EXPECT_NE(findNode(&copy, {L"Empty key"}), nullptr);
    const RegNode *back = findNode(&copy, {L"Odd ] Name", L"Child"});
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->values().size(), key->values().size());
    for (std::size_t i = 0; i < key->values().size(); ++i) {
        SCOPED_TRACE(toUtf8(key->values()[i].name));
        EXPECT_EQ(back->values()[i].name, key->values()[i].name);
        EXPECT_EQ(back->values()[i].type, key->values()[i].type);
        EXPECT_EQ(back->values()[i].data, key->values()[i].data);
    }
}
