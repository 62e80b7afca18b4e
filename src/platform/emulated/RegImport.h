#pragma once

#include "platform/Registry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::emulated {

class RegNode;

// A key a .reg file names in brackets.
struct RegKeyRef
{
    Hive hive = Hive::LocalMachine;
    std::vector<std::wstring> path;
};

// One change a .reg file asks for, in file order.
struct RegOperation
{
    enum class Kind { CreateKey, DeleteKey, SetValue, DeleteValue };
    Kind kind = Kind::CreateKey;
    std::size_t key = 0; // index into RegImport::keys()
    std::wstring valueName;
    std::uint32_t type = 0;
    std::vector<std::uint8_t> data;
    int line = 0;
};

// Reads registry files in the text format regedit and `reg export` write:
// "Windows Registry Editor Version 5.00" (UTF-8, or UTF-16LE with its byte
// order mark) and the older "REGEDIT4". The whole file is parsed before
// anything is applied, so malformed input changes nothing; the error names the
// first bad line.
class RegImport
{
public:
    struct Error
    {
        int line = 0;
        std::string message;
        std::string toString() const;
    };

    bool parse(const std::vector<std::uint8_t> &bytes);
    bool parseText(const std::wstring &text);

    // Called for every operation a parse reads, in file order; only those it
    // returns true for are kept. The whole text is still parsed, so a filtered
    // parse fails exactly where an unfiltered one does.
    using OperationFilter = std::function<bool(const RegOperation &op, const RegKeyRef &key)>;
    void setFilter(OperationFilter filter) { m_filter = std::move(filter); }

    const std::vector<RegOperation> &operations() const { return m_operations; }
    const std::vector<RegKeyRef> &keys() const { return m_keys; }
    const Error &error() const { return m_error; }

    // Applies the parsed operations to the two hive roots (index 0 HKLM, 1 HKCU).
    // Returns a bit mask of the hives that changed (1 HKLM, 2 HKCU).
    unsigned applyTo(RegNode *localMachine, RegNode *currentUser) const;
    // The same for a parse that is applied once: the values' data move into
    // the trees, and no operations are left.
    unsigned moveInto(RegNode *localMachine, RegNode *currentUser);

    // Reads a key line ("[HKEY_CURRENT_USER\\Key]", or "[-...]" for a deletion)
    // as a parse does; why says what is wrong with one that is not.
    static bool parseKeyLine(std::wstring_view line, RegKeyRef *key, bool *deletion, std::string *why);

    // Decodes a file's bytes the way regedit does: UTF-16LE with BOM, UTF-8 with
    // or without BOM (invalid bytes taken as Latin-1).
    static std::wstring decode(const std::vector<std::uint8_t> &bytes);

private:
    bool fail(int line, std::string message);
    void keep(RegOperation &&op);

    OperationFilter m_filter;
    std::vector<RegOperation> m_operations;
    std::vector<RegKeyRef> m_keys;
    Error m_error;
};

} // namespace platform::emulated
