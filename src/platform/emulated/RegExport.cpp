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
    out += L"\n[";
    out += fullName;
    out += L"]\n";
    for (const auto &value : node.values()) {
        out += valueLine(value);
        out += L'\n';
    }
    if (!recursive)
        return;
    for (const auto &child : node.children())
        appendKey(out, fullName + L"\\" + child->name(), *child, true);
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
