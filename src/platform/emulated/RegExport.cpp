/*
 * Turns registry nodes into .reg text and then into file bytes. appendHive hands each child of a
 * root to appendKey, which appends bracketed names and value lines to the caller's string. That
 * text uses bare LF and holds no header, which a caller gets from header(); CRLF, the byte order
 * mark and the encoding are added last, by the two file functions.
 */
#include "platform/emulated/RegExport.h"

#include "platform/RegFileExport.h"
#include "platform/Registry.h"
#include "platform/emulated/RegTree.h"
#include "platform/emulated/WideText.h"

namespace platform::emulated {

const wchar_t *RegExport::header()
{
    return RegFileExport::header();
}

std::wstring RegExport::valueLine(const RegValueData &value)
{
    return RegFileExport::valueLine(value.name, value.type, value.data.data(), value.data.size());
}

void RegExport::appendKey(std::wstring &out, const std::wstring &fullName, const RegNode &node,
                          bool recursive)
{
    // Iterative, with one name that grows and shrinks by a component: depth
    // costs neither stack nor a copy of the whole name per level.
    std::wstring name = fullName;
    auto write = [&out, &name](const RegNode &key) {
        out += L"\n[";
        out += name;
        out += L"]\n";
        for (const auto &value : key.values()) {
            out += valueLine(value);
            out += L'\n';
        }
    };
    write(node);
    if (!recursive)
        return;
    struct Level
    {
        const RegNode *node;
        std::size_t nameLength;
        std::size_t nextChild;
    };
    // Each level remembers where its own name ends. With A holding B and C, the name grows to A\B,
    // is cut back to A by the resize and then becomes A\C.
    std::vector<Level> levels = {{&node, name.size(), 0}};
    while (!levels.empty()) {
        Level &level = levels.back();
        if (level.nextChild == level.node->children().size()) {
            levels.pop_back();
            continue;
        }
        // The index advances before the push below, which may reallocate the vector and invalidate
        // level.
        const RegNode &child = *level.node->children()[level.nextChild++];
        name.resize(level.nameLength);
        name += L'\\';
        name += child.name();
        write(child);
        levels.push_back({&child, name.size(), 0});
    }
}

void RegExport::appendHive(std::wstring &out, const std::wstring &rootName, const RegNode &root)
{
    // Values at the root are legal ("[HKEY_CURRENT_USER]" then "@=..."); left
    // out, they would be gone after the next reload.
    if (!root.values().empty())
        appendKey(out, rootName, root, false);
    for (const auto &child : root.children())
        appendKey(out, rootName + L"\\" + child->name(), *child, true);
}

std::vector<std::uint8_t> RegExport::toUtf16File(const std::wstring &text)
{
    std::wstring crlf;
    // The extra sixteenth is a guess at the line count: 1600 characters reserve 1700.
    crlf.reserve(text.size() + text.size() / 16);
    for (wchar_t ch : text) {
        if (ch == L'\n')
            crlf += L'\r';
        crlf += ch;
    }
    std::vector<std::uint8_t> bytes = {0xFF, 0xFE};
    const std::vector<std::uint8_t> body = toUtf16Le(crlf);
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

std::string RegExport::toUtf8File(const std::wstring &text)
{
    return toUtf8(text);
}

} // namespace platform::emulated
