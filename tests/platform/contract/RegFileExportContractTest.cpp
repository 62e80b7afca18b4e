/*
 * Fills a scratch key with values of several types and one subkey, exports it as .reg text and
 * compares that text with the expected lines. The fixture creates the key before the test and
 * deletes it afterwards. The exporter finds its source by hive and path, not through the open
 * handle, and appends its output to a string the caller owns.
 */
#include "ContractSupport.h"

#include "platform/RegFileExport.h"
#include "platform/Registry.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

// A key of the test's own below HKCU's contract root, removed afterwards.
class RegFileExportContract : public testing::Test
{
protected:
    void SetUp() override
    {
        m_path = contract::kRegistryRoot + L"\\" + contract::currentTestName();
        ASSERT_EQ(RegKey::create(Hive::CurrentUser, m_path, m_key), kSuccess);
    }

    void TearDown() override
    {
        // The key's own handle goes first, then the key is deleted by name from its parent, since
        // deleteTree takes a name relative to the key it is called on.
        m_key.close();
        RegKey root;
        if (RegKey::open(Hive::CurrentUser, contract::kRegistryRoot, RegAccess::AllAccess, root) == kSuccess)
            root.deleteTree(contract::currentTestName());
    }

    std::wstring m_path;
    RegKey m_key;
};

} // namespace

// The backup a force removal writes before it deletes registry entries: every
// value type in the form regedit writes, the subkeys below, one value alone.
TEST_F(RegFileExportContract, KeysAndValuesComeOutAsRegeditWritesThem)
{
    ASSERT_EQ(setStringValue(m_key, L"Path", L"C:\\Apps\\Tool \"x\""), kSuccess);
    ASSERT_EQ(setStringValue(m_key, L"", L"default"), kSuccess);
    ASSERT_EQ(setDwordValue(m_key, L"Count", 42), kSuccess);
    ASSERT_EQ(setStringValue(m_key, L"Expand", L"%SystemRoot%", RegType::ExpandString), kSuccess);
    const std::uint8_t bytes[] = {0x01, 0xab};
    ASSERT_EQ(m_key.setValue(L"Blob", RegType::Binary, bytes, 2), kSuccess);
    RegKey child;
    ASSERT_EQ(RegKey::create(Hive::CurrentUser, m_path + L"\\Child", child), kSuccess);
    ASSERT_EQ(setStringValue(child, L"Note", L"inside"), kSuccess);

    std::wstring text;
    ASSERT_EQ(RegFileExport::appendKey(text, Hive::CurrentUser, m_path), kSuccess);
    const std::wstring key = L"[HKEY_CURRENT_USER\\" + m_path + L"]\n";
    // Position 0 means the export opens with an empty line followed by the key's header, so
    // several exports appended to one string stay separated.
    EXPECT_EQ(text.find(L"\n" + key), 0u) << contract::toUtf8(text);
    EXPECT_NE(text.find(L"\"Path\"=\"C:\\\\Apps\\\\Tool \\\"x\\\"\"\n"), std::wstring::npos) << contract::toUtf8(text);
    EXPECT_NE(text.find(L"@=\"default\"\n"), std::wstring::npos);
    // Numbers are written as eight lower-case hex digits: 42 is 0x2a, padded to 0000002a.
    EXPECT_NE(text.find(L"\"Count\"=dword:0000002a\n"), std::wstring::npos);
    // An expandable string comes out as its UTF-16 bytes, low byte first: 25,00 is '%' and 53,00
    // is 'S'. Only this beginning is compared.
    EXPECT_NE(text.find(L"\"Expand\"=hex(2):25,00,53,00"), std::wstring::npos);
    EXPECT_NE(text.find(L"\"Blob\"=hex:01,ab\n"), std::wstring::npos);
    EXPECT_NE(text.find(L"\n[HKEY_CURRENT_USER\\" + m_path + L"\\Child]\n\"Note\"=\"inside\"\n"), std::wstring::npos)
        << contract::toUtf8(text);

    std::wstring single;
    ASSERT_EQ(RegFileExport::appendValue(single, Hive::CurrentUser, m_path, L"Count"), kSuccess);
    EXPECT_EQ(single, L"\n" + key + L"\"Count\"=dword:0000002a\n");

    std::wstring missing;
    EXPECT_EQ(RegFileExport::appendValue(missing, Hive::CurrentUser, m_path, L"NoSuchValue"), kFileNotFound);
    EXPECT_EQ(RegFileExport::appendKey(missing, Hive::CurrentUser, m_path + L"\\NoSuchKey"), kFileNotFound);
    // Both failed calls were given the same string, so this shows that neither leaves a header or
    // other partial text behind.
    EXPECT_TRUE(missing.empty());
}
