#include "platform/emulated/RegImport.h"

#include "platform/emulated/RegPath.h"
#include "platform/emulated/RegTree.h"
#include "platform/emulated/WideText.h"

#include <string_view>
#include <type_traits>

namespace platform::emulated {

namespace {

constexpr wchar_t kHeader5[] = L"Windows Registry Editor Version 5.00";
constexpr wchar_t kHeader4[] = L"REGEDIT4";
// Two encoded surrogates (invalid UTF-8) would join into one character in a
// UTF-16 export, so the name could not survive a round trip.
constexpr char kSplitSurrogates[] = "name holding a surrogate pair encoded as two characters (invalid UTF-8)";

bool isSpace(wchar_t ch)
{
    return ch == L' ' || ch == L'\t';
}

// Lines are views into the decoded file: a hive of thousands of keys is read
// at every start, so no line is copied.
std::wstring_view trimmed(std::wstring_view s)
{
    std::size_t b = 0;
    std::size_t e = s.size();
    // 0xFEFF is the byte order mark. decode removes a leading one, but text passed straight to
    // parseText may still carry it and would otherwise fail the header comparison.
    while (b < e && (isSpace(s[b]) || s[b] == 0xFEFF))
        ++b;
    while (e > b && isSpace(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

// Returns -1 for anything that is not a digit, so callers can test a character and read its value
// with the same function.
int hexDigit(wchar_t ch)
{
    if (ch >= L'0' && ch <= L'9')
        return ch - L'0';
    if (ch >= L'a' && ch <= L'f')
        return ch - L'a' + 10;
    if (ch >= L'A' && ch <= L'F')
        return ch - L'A' + 10;
    return -1;
}

// Only whitespace or a comment may follow a complete item.
bool onlyTrailer(std::wstring_view s, std::size_t pos)
{
    // pos may equal the length, which counts as the end of the item, but must not exceed it, as
    // s[pos] is then read.
    while (pos < s.size() && isSpace(s[pos]))
        ++pos;
    return pos == s.size() || s[pos] == L';';
}

bool startsWithNoCase(std::wstring_view s, std::size_t pos, const wchar_t *prefix)
{
    // The length is tested for each character, so a line shorter than the prefix is a mismatch and
    // not a read past its end.
    for (std::size_t i = 0; prefix[i]; ++i) {
        if (pos + i >= s.size() || foldChar(s[pos + i]) != foldChar(prefix[i]))
            return false;
    }
    return true;
}

// Reads the hexadecimal digits from pos into value, leaving pos after them;
// returns how many there were (more than eight do not fit, which callers reject).
int readHexNumber(std::wstring_view line, std::size_t &pos, std::uint32_t *value)
{
    *value = 0;
    int digits = 0;
    // Digits beyond the eighth push the first ones out of the 32 bits: 123456789 leaves 0x23456789
    // and a count of 9. The value is therefore usable only after the count has been checked.
    while (pos < line.size() && hexDigit(line[pos]) >= 0) {
        *value = (*value << 4) | static_cast<std::uint32_t>(hexDigit(line[pos]));
        ++pos;
        ++digits;
    }
    return digits;
}

// How reading a quoted string ended.
enum class Quoted { Closed, Unclosed, UnknownEscape };

// Reads the text of a quoted string from pos (just after its opening quote) up
// to its closing quote, leaving pos after it. Value names and string data share
// the two escapes regedit writes: \\ for a backslash and \" for a quote.
Quoted readQuoted(std::wstring_view line, std::size_t &pos, std::wstring *text)
{
    while (pos < line.size()) {
        // The plain run up to the next escape or quote in one piece.
        std::size_t run = pos;
        // For the text a\\b" the first run is a, the escape adds one backslash, the next run is b
        // and the quote ends the string, giving a\b.
        while (run < line.size() && line[run] != L'\\' && line[run] != L'"')
            ++run;
        text->append(line.substr(pos, run - pos));
        pos = run;
        if (pos == line.size())
            break;
        const wchar_t ch = line[pos++];
        if (ch == L'\\') {
            if (pos < line.size() && (line[pos] == L'\\' || line[pos] == L'"')) {
                text->push_back(line[pos++]);
                continue;
            }
            // A backslash that ends the line lands here too, so it is reported as an unknown
            // escape and not as a missing quote.
            return Quoted::UnknownEscape;
        }
        if (ch == L'"')
            return Quoted::Closed;
        text->push_back(ch);
    }
    // Strings do not continue on the next line, so running out of characters is an error for the
    // caller to report.
    return Quoted::Unclosed;
}

std::vector<std::uint8_t> utf16WithTerminator(const std::wstring &text)
{
    // The quoted form in the file has no terminator, but registry strings are stored with one.
    // "ab" becomes 61 00 62 00 00 00, and an empty string becomes two zero bytes.
    std::vector<std::uint8_t> bytes;
    appendUtf16Le(text, &bytes);
    bytes.push_back(0);
    bytes.push_back(0);
    return bytes;
}

} // namespace

std::string RegImport::Error::toString() const
{
    return "line " + std::to_string(line) + ": " + message;
}

// Drops everything parsed so far, so a failed parse leaves nothing to apply. It returns false so
// that parseText can report and leave in one statement.
bool RegImport::fail(int line, std::string message)
{
    m_error.line = line;
    m_error.message = std::move(message);
    m_operations.clear();
    m_keys.clear();
    return false;
}

std::wstring RegImport::decode(const std::vector<std::uint8_t> &bytes)
{
    // UTF-16 is recognised by its mark alone; the same text without the mark goes down the UTF-8
    // path below.
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE)
        return fromUtf16Le(bytes.data() + 2, bytes.size() - 2);
    std::size_t skip = 0;
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
        skip = 3;
    return fromUtf8(std::string(bytes.begin() + static_cast<std::ptrdiff_t>(skip), bytes.end()));
}

bool RegImport::parseKeyLine(std::wstring_view line, RegKeyRef *key, bool *deletion, std::string *why)
{
    line = trimmed(line);
    const std::size_t close = line.rfind(L']');
    if (line.empty() || line[0] != L'[' || close == std::wstring::npos || !onlyTrailer(line, close + 1)) {
        *why = "key line without its closing \"]\"";
        return false;
    }
    std::wstring name(line.substr(1, close - 1));
    *deletion = false;
    if (!name.empty() && name[0] == L'-') {
        *deletion = true;
        name.erase(0, 1);
    }
    if (hasSplitSurrogatePair(name)) {
        *why = kSplitSurrogates;
        return false;
    }
    if (!parseRootedKey(name, &key->hive, &key->path, why))
        return false;
    if (*deletion && key->path.empty()) {
        *why = "a hive root cannot be deleted";
        return false;
    }
    return true;
}

bool RegImport::parse(const std::vector<std::uint8_t> &bytes)
{
    return parseText(decode(bytes));
}

void RegImport::keep(RegOperation &&op)
{
    if (!m_filter || m_filter(op, m_keys[op.key]))
        m_operations.push_back(std::move(op));
}

bool RegImport::parseText(const std::wstring &text)
{
    m_operations.clear();
    m_keys.clear();
    m_error = Error{};

    std::vector<std::wstring_view> lines;
    {
        const std::wstring_view all(text);
        std::size_t start = 0;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const wchar_t ch = all[i];
            if (ch != L'\r' && ch != L'\n')
                continue;
            lines.push_back(all.substr(start, i - start));
            if (ch == L'\r' && i + 1 < all.size() && all[i + 1] == L'\n')
                ++i;
            start = i + 1;
        }
        if (start < all.size())
            lines.push_back(all.substr(start));
    }

    // At most one operation per line; a filter keeps few of them.
    if (!m_filter)
        m_operations.reserve(lines.size());

    std::size_t index = 0;
    while (index < lines.size() && trimmed(lines[index]).empty())
        ++index;
    if (index == lines.size())
        return fail(1, "empty file: the first line must be \"Windows Registry Editor Version 5.00\" or \"REGEDIT4\"");
    const std::wstring_view header = trimmed(lines[index]);
    bool version4 = false;
    if (header == kHeader4) {
        version4 = true;
    } else if (header != kHeader5) {
        return fail(static_cast<int>(index) + 1,
                    "the first line must be \"Windows Registry Editor Version 5.00\" or \"REGEDIT4\"");
    }
    ++index;

    bool haveKey = false;
    bool keyDeleted = false;

    for (; index < lines.size(); ++index) {
        const int lineNo = static_cast<int>(index) + 1;
        const std::wstring_view line = trimmed(lines[index]);
        if (line.empty() || line[0] == L';')
            continue;

        if (line[0] == L'[') {
            RegKeyRef key;
            bool deletion = false;
            std::string why;
            if (!parseKeyLine(line, &key, &deletion, &why))
                return fail(lineNo, why);
            m_keys.push_back(std::move(key));
            RegOperation op;
            op.kind = deletion ? RegOperation::Kind::DeleteKey : RegOperation::Kind::CreateKey;
            op.key = m_keys.size() - 1;
            op.line = lineNo;
            keep(std::move(op));
            haveKey = true;
            keyDeleted = deletion;
            continue;
        }

        if (line[0] != L'"' && line[0] != L'@')
            return fail(lineNo, "expected a key in brackets, a value or a comment");
        if (!haveKey)
            return fail(lineNo, "value before the first key");
        if (keyDeleted)
            return fail(lineNo, "value under a key that this file deletes");

        // The value name.
        std::size_t pos = 0;
        std::wstring valueName;
        if (line[0] == L'@') {
            pos = 1;
        } else {
            pos = 1;
            const Quoted name = readQuoted(line, pos, &valueName);
            if (name == Quoted::UnknownEscape)
                return fail(lineNo, "unknown escape in value name (write \\\\ for a backslash)");
            if (name == Quoted::Unclosed)
                return fail(lineNo, "value name without its closing quote");
            if (hasSplitSurrogatePair(valueName))
                return fail(lineNo, kSplitSurrogates);
            if (checkValueName(valueName) != kSuccess)
                return fail(lineNo, "value name too long or holding control characters");
        }
        while (pos < line.size() && isSpace(line[pos]))
            ++pos;
        if (pos >= line.size() || line[pos] != L'=')
            return fail(lineNo, "expected \"=\" after the value name");
        ++pos;
        while (pos < line.size() && isSpace(line[pos]))
            ++pos;

        RegOperation op;
        op.key = m_keys.size() - 1;
        op.valueName = std::move(valueName);
        op.line = lineNo;

        if (pos < line.size() && line[pos] == L'-') {
            if (!onlyTrailer(line, pos + 1))
                return fail(lineNo, "unexpected text after \"-\"");
            op.kind = RegOperation::Kind::DeleteValue;
            keep(std::move(op));
            continue;
        }

        op.kind = RegOperation::Kind::SetValue;
        if (pos < line.size() && line[pos] == L'"') {
            std::wstring data;
            ++pos;
            const Quoted string = readQuoted(line, pos, &data);
            if (string == Quoted::UnknownEscape)
                return fail(lineNo, "unknown escape in string data (write \\\\ for a backslash)");
            if (string == Quoted::Unclosed)
                return fail(lineNo, "string data without its closing quote");
            if (!onlyTrailer(line, pos))
                return fail(lineNo, "unexpected text after the string data");
            op.type = static_cast<std::uint32_t>(RegType::String);
            op.data = utf16WithTerminator(data);
            keep(std::move(op));
            continue;
        }

        if (startsWithNoCase(line, pos, L"dword:")) {
            pos += 6;
            std::uint32_t value = 0;
            const int digits = readHexNumber(line, pos, &value);
            if (digits == 0 || digits > 8 || !onlyTrailer(line, pos))
                return fail(lineNo, "dword data must be 1 to 8 hexadecimal digits");
            op.type = static_cast<std::uint32_t>(RegType::Dword);
            op.data = {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>((value >> 8) & 0xFF),
                       static_cast<std::uint8_t>((value >> 16) & 0xFF),
                       static_cast<std::uint8_t>((value >> 24) & 0xFF)};
            keep(std::move(op));
            continue;
        }

        if (startsWithNoCase(line, pos, L"hex")) {
            pos += 3;
            std::uint32_t type = static_cast<std::uint32_t>(RegType::Binary);
            if (pos < line.size() && line[pos] == L'(') {
                ++pos;
                std::uint32_t t = 0;
                const int digits = readHexNumber(line, pos, &t);
                if (digits == 0 || digits > 8 || pos >= line.size() || line[pos] != L')')
                    return fail(lineNo, "hex(N): needs a hexadecimal type number");
                ++pos;
                type = t;
            }
            if (pos >= line.size() || line[pos] != L':')
                return fail(lineNo, "expected \":\" after hex");
            ++pos;

            // Byte list, continued on the next line after a trailing backslash.
            std::vector<std::uint8_t> bytes;
            std::wstring_view rest = line.substr(pos);
            int restLine = lineNo;
            bool expectByte = false; // after a comma, a further byte may follow
            while (true) {
                std::size_t p = 0;
                bool continued = false;
                while (p < rest.size()) {
                    const wchar_t ch = rest[p];
                    if (isSpace(ch)) {
                        ++p;
                    } else if (ch == L'\\') {
                        if (!onlyTrailer(rest, p + 1))
                            return fail(restLine, "unexpected text after the line continuation");
                        continued = true;
                        break;
                    } else if (ch == L';') {
                        break;
                    } else if (hexDigit(ch) >= 0) {
                        int v = hexDigit(ch);
                        ++p;
                        if (p < rest.size() && hexDigit(rest[p]) >= 0) {
                            v = v * 16 + hexDigit(rest[p]);
                            ++p;
                        }
                        if (p < rest.size() && hexDigit(rest[p]) >= 0)
                            return fail(restLine, "hex bytes are at most two digits");
                        bytes.push_back(static_cast<std::uint8_t>(v));
                        expectByte = false;
                        while (p < rest.size() && isSpace(rest[p]))
                            ++p;
                        if (p < rest.size() && rest[p] == L',') {
                            ++p;
                            expectByte = true;
                        } else if (p < rest.size() && rest[p] != L'\\' && rest[p] != L';') {
                            return fail(restLine, "hex bytes must be separated by commas");
                        }
                    } else {
                        return fail(restLine, "bad character in hex data");
                    }
                }
                if (!continued)
                    break;
                ++index;
                if (index >= lines.size())
                    return fail(restLine, "line continuation at the end of the file");
                rest = trimmed(lines[index]);
                restLine = static_cast<int>(index) + 1;
            }
            (void)expectByte; // a trailing comma before the end is accepted, as regedit does

            if (version4
                && (type == static_cast<std::uint32_t>(RegType::String)
                    || type == static_cast<std::uint32_t>(RegType::ExpandString)
                    || type == static_cast<std::uint32_t>(RegType::MultiString))) {
                // REGEDIT4 stores these as 8-bit text; the registry keeps UTF-16.
                const std::wstring asText = fromUtf8(std::string(bytes.begin(), bytes.end()));
                bytes = toUtf16Le(asText);
            }
            op.type = type;
            op.data = std::move(bytes);
            keep(std::move(op));
            continue;
        }

        return fail(lineNo, "unknown value data (expected \"text\", dword:, hex: or hex(N):)");
    }
    return true;
}

namespace {

// Applies operations in file order. Given them as non-const, it moves each
// value's data into the tree instead of copying it.
template<typename Operations>
unsigned applyOperations(Operations &operations, const std::vector<RegKeyRef> &keys, RegNode *localMachine,
                         RegNode *currentUser)
{
    // Bit 1 stands for the local machine hive and bit 2 for the current user hive; a file that
    // changes both returns 3.
    unsigned changed = 0;
    // The node of the current section, looked up once for all its values.
    std::size_t cachedKey = static_cast<std::size_t>(-1);
    RegNode *cachedNode = nullptr;
    for (auto &op : operations) {
        const RegKeyRef &key = keys[op.key];
        RegNode *root = key.hive == Hive::LocalMachine ? localMachine : currentUser;
        const unsigned bit = key.hive == Hive::LocalMachine ? 1u : 2u;
        switch (op.kind) {
        case RegOperation::Kind::CreateKey:
            // Looking before creating keeps a key that already exists from marking its hive as
            // changed.
            cachedNode = findNode(root, key.path);
            if (!cachedNode) {
                cachedNode = ensureNode(root, key.path);
                changed |= bit;
            }
            cachedKey = op.key;
            break;
        case RegOperation::Kind::DeleteKey: {
            // Only the parent is looked up, since a node is removed through it. For a\b\c the
            // parent path is a\b. parseText guarantees at least one component, without which end()
            // - 1 would be invalid. A key or parent that does not exist is no error and changes
            // nothing.
            std::vector<std::wstring> parentPath(key.path.begin(), key.path.end() - 1);
            if (RegNode *parent = findNode(root, parentPath)) {
                if (parent->removeChild(key.path.back()))
                    changed |= bit;
            }
            // The removed subtree may have contained the cached node, so the pointer is dropped
            // without checking.
            cachedKey = static_cast<std::size_t>(-1);
            cachedNode = nullptr;
            break;
        }
        case RegOperation::Kind::SetValue:
            // After a parse the section's CreateKey has already filled the cache. The lookup
            // covers a cache that belongs to another key or was dropped.
            if (cachedKey != op.key || !cachedNode) {
                cachedNode = ensureNode(root, key.path);
                cachedKey = op.key;
            }
            // Choosing at compile time lets one function serve both callers: a const list is
            // copied from, any other gives up its data.
            if constexpr (std::is_const_v<Operations>)
                cachedNode->setValue(op.valueName, op.type, op.data);
            else
                cachedNode->setValue(op.valueName, op.type, std::move(op.data));
            // Set even when the value already held the same data, as the two are not compared.
            changed |= bit;
            break;
        case RegOperation::Kind::DeleteValue:
            // Uses findNode, since deleting a value must not create its key. A missing key or
            // value is passed over.
            if (RegNode *node = findNode(root, key.path)) {
                if (node->removeValue(op.valueName))
                    changed |= bit;
            }
            break;
        }
    }
    return changed;
}

} // namespace

unsigned RegImport::applyTo(RegNode *localMachine, RegNode *currentUser) const
{
    // In a const method m_operations is const, which selects the copying branch, so the same parse
    // can be applied again.
    return applyOperations(m_operations, m_keys, localMachine, currentUser);
}

unsigned RegImport::moveInto(RegNode *localMachine, RegNode *currentUser)
{
    const unsigned changed = applyOperations(m_operations, m_keys, localMachine, currentUser);
    // The operations have lost their data by now. Clearing them keeps a second call from writing
    // empty values.
    m_operations.clear();
    m_keys.clear();
    return changed;
}

} // namespace platform::emulated
