// .reg import (REGEDIT4 and 5.00, UTF-8 and UTF-16LE): what parses, applied,
// exported in both file forms and imported again gives the same trees; what
// does not parse leaves no operation behind, whatever was parsed before.

#include "FuzzSupport.h"
#include "RegTreeDump.h"

#include "platform/emulated/RegExport.h"
#include "platform/emulated/RegImport.h"
#include "platform/emulated/RegPath.h"
#include "platform/emulated/RegTree.h"

#include <vector>

using namespace platform::emulated;

namespace {

struct Hives
{
    RegNode localMachine;
    RegNode currentUser;
    std::string dump() const { return fuzz::regTreeDump(localMachine) + fuzz::regTreeDump(currentUser); }
};

std::wstring exportText(const Hives &hives)
{
    std::wstring text = RegExport::header();
    text += L"\n";
    RegExport::appendHive(text, hiveRootName(platform::Hive::LocalMachine), hives.localMachine);
    RegExport::appendHive(text, hiveRootName(platform::Hive::CurrentUser), hives.currentUser);
    return text;
}

void checkReimport(const std::vector<std::uint8_t> &file, const std::string &expected)
{
    RegImport again;
    FUZZ_CHECK(again.parse(file));
    Hives hives;
    again.applyTo(&hives.localMachine, &hives.currentUser);
    FUZZ_CHECK(hives.dump() == expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::vector<std::uint8_t> bytes(data, data + size);

    RegImport parser;
    // A parser that held a good file before: a failure must not leave any of it.
    const std::string earlier = "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\Earlier]\n\"a\"=\"b\"\n";
    FUZZ_CHECK(parser.parse(std::vector<std::uint8_t>(earlier.begin(), earlier.end())));

    if (!parser.parse(bytes)) {
        FUZZ_CHECK(parser.operations().empty());
        FUZZ_CHECK(parser.keys().empty());
        FUZZ_CHECK(parser.error().line >= 1);
        Hives untouched;
        FUZZ_CHECK(parser.applyTo(&untouched.localMachine, &untouched.currentUser) == 0);
        return 0;
    }

    Hives hives;
    parser.applyTo(&hives.localMachine, &hives.currentUser);
    const std::string expected = hives.dump();
    const std::wstring text = exportText(hives);
    const std::string utf8 = RegExport::toUtf8File(text);
    checkReimport(std::vector<std::uint8_t>(utf8.begin(), utf8.end()), expected);
    checkReimport(RegExport::toUtf16File(text), expected);
    return 0;
}
