#include "platform/emulated/RegExport.h"

#include "platform/Registry.h"
#include "platform/emulated/RegTree.h"
#include "platform/emulated/WideText.h"

#include <cstdio>

namespace platform::emulated {

namespace {

std::wstring quoted(const std::wstring &text)
{
    std::wstring out = L"\"";
    for (wchar_t ch : text) {
        if (ch == L'\\' || ch == L'"')
            out += L'\\';
        out += ch;
    }
    out += L'"';
    return out;
}

// True when the bytes are UTF-16LE text that survives a round trip through a
// quoted string: one terminator at the end, no other NUL, no control characters,
// no lone surrogates.
bool asCleanString(const std::vector<std::uint8_t> &data, std::wstring *text)
{
    if (data.size() < 2 || data.size() % 2 != 0)
        return false;
    if (data[data.size() - 1] != 0 || data[data.size() - 2] != 0)
        return false;
    const std::wstring decoded = fromUtf16Le(data.data(), data.size() - 2);
    for (wchar_t ch : decoded) {
        const auto cp = static_cast<std::uint32_t>(ch);
        if (cp < 0x20 || cp == 0x7F || (cp >= 0xD800 && cp < 0xE000))
            return false;
    }
    *text = decoded;
    return true;
}

} // namespace

const wchar_t *RegExport::header()
{
    return L"Windows Registry Editor Version 5.00";
}

std::wstring RegExport::valueLine(const RegValueData &value)
{
    std::wstring line = value.name.empty() ? std::wstring(L"@") : quoted(value.name);
    line += L'=';
    std::wstring text;
    if (value.type == static_cast<std::uint32_t>(RegType::String) && asCleanString(value.data, &text)) {
        line += quoted(text);
        return line;
    }
    if (value.type == static_cast<std::uint32_t>(RegType::Dword) && value.data.size() == 4) {
        const std::uint32_t v = value.data[0] | (value.data[1] << 8) | (value.data[2] << 16)
                                | (static_cast<std::uint32_t>(value.data[3]) << 24);
        wchar_t buf[16];
        std::swprintf(buf, 16, L"dword:%08x", v);
        line += buf;
        return line;
    }
    if (value.type == static_cast<std::uint32_t>(RegType::Binary)) {
        line += L"hex:";
    } else {
        wchar_t buf[24];
        std::swprintf(buf, 24, L"hex(%x):", value.type);
        line += buf;
    }
    // regedit wraps long byte lists near 80 columns with a trailing backslash.
    std::size_t column = line.size();
    static const wchar_t digits[] = L"0123456789abcdef";
    for (std::size_t i = 0; i < value.data.size(); ++i) {
        const bool last = i + 1 == value.data.size();
        line += digits[value.data[i] >> 4];
        line += digits[value.data[i] & 0xF];
        column += 2;
        if (!last) {
            line += L',';
            ++column;
            if (column > 75) {
                line += L"\\\n  ";
                column = 2;
            }
        }
    }
    return line;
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
