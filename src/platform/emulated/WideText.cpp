/*
 * Converts between wide strings of whole code points, UTF-8 and UTF-16LE bytes, and compares names
 * by their upper-case form. The decoders have no error result: malformed input is carried over one
 * byte or unit at a time. Folding and both comparisons rest on foldChar(), so they agree on which
 * characters are equal. The one piece of shared state is the locale that utf8Locale() creates on
 * first use and keeps.
 */
#include "platform/emulated/WideText.h"

#include <clocale>
#include <cwctype>
#include <locale.h>

namespace platform::emulated {

std::string toUtf8(const std::wstring &text)
{
    std::string out;
    out.reserve(text.size());
    for (wchar_t wc : text) {
        auto cp = static_cast<std::uint32_t>(wc);
        // Values past the Unicode range become U+FFFD. Lone surrogates are not replaced: 0xD800 is
        // written as ED A0 80, which fromUtf8() reads back as 0xD800.
        if (cp > 0x10FFFF)
            cp = 0xFFFD;
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            // The lead byte carries the top bits and each following byte six more: U+00E9 becomes
            // C3 A9.
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

std::wstring fromUtf8(const std::string &text)
{
    std::wstring out;
    out.reserve(text.size());
    const auto *s = reinterpret_cast<const unsigned char *>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        std::uint32_t cp = 0;
        std::size_t extra = 0;
        // The high bits of the lead byte tell how many bytes follow, its low bits begin the code
        // point. A stray continuation byte or one from 0xF8 up fits no pattern and is taken as a
        // character.
        if (c < 0x80) {
            out.push_back(static_cast<wchar_t>(c));
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            out.push_back(static_cast<wchar_t>(c));
            ++i;
            continue;
        }
        // The last continuation byte must lie inside the text. For E2 82 at the end, 0 + 2 < 2 is
        // false, so both bytes are taken singly.
        bool ok = i + extra < n;
        if (ok) {
            for (std::size_t k = 1; k <= extra; ++k) {
                if ((s[i + k] & 0xC0) != 0x80) {
                    ok = false;
                    break;
                }
                cp = (cp << 6) | (s[i + k] & 0x3F);
            }
        }
        // A longer form than needed is refused: C0 80 would decode to 0, which has a one-byte
        // form.
        const bool overlong = (extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800)
                              || (extra == 3 && cp < 0x10000);
        if (!ok || overlong || cp > 0x10FFFF) {
            out.push_back(static_cast<wchar_t>(c));
            // Moves on by one byte, not by the whole sequence, so good text after a broken lead
            // byte survives: C3 41 gives U+00C3 and "A".
            ++i;
            continue;
        }
        out.push_back(static_cast<wchar_t>(cp));
        i += extra + 1;
    }
    return out;
}

void appendUtf16Le(const std::wstring &text, std::vector<std::uint8_t> *bytes)
{
    // Sized for the worst case (every character a surrogate pair), written
    // in place, then cut to what was written.
    const std::size_t start = bytes->size();
    bytes->resize(start + text.size() * 4);
    // Taken after the resize, which may move the storage.
    std::uint8_t *out = bytes->data() + start;
    auto put = [&out](std::uint32_t unit) {
        *out++ = static_cast<std::uint8_t>(unit & 0xFF);
        *out++ = static_cast<std::uint8_t>((unit >> 8) & 0xFF);
    };
    for (wchar_t wc : text) {
        const auto cp = static_cast<std::uint32_t>(wc);
        if (cp > 0xFFFF && cp <= 0x10FFFF) {
            // U+1F600 less 0x10000 is 0xF600; its upper ten bits give D83D and its lower ten DE00,
            // stored as 3D D8 00 DE.
            put(0xD800 + ((cp - 0x10000) >> 10));
            put(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            put(cp & 0xFFFF);
        }
    }
    bytes->resize(static_cast<std::size_t>(out - bytes->data()));
}

std::vector<std::uint8_t> toUtf16Le(const std::wstring &text)
{
    std::vector<std::uint8_t> bytes;
    appendUtf16Le(text, &bytes);
    return bytes;
}

std::wstring fromUtf16Le(const std::uint8_t *data, std::size_t size)
{
    std::wstring out;
    out.reserve(size / 2);
    // An odd byte at the end is dropped: 5 bytes hold 2 units.
    const std::size_t units = size / 2;
    for (std::size_t i = 0; i < units; ++i) {
        const std::uint32_t u = data[2 * i] | (static_cast<std::uint32_t>(data[2 * i + 1]) << 8);
        // A high surrogate in last place has no partner to look at and is kept as a single unit.
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < units) {
            const std::uint32_t v = data[2 * i + 2] | (static_cast<std::uint32_t>(data[2 * i + 3]) << 8);
            if (v >= 0xDC00 && v < 0xE000) {
                out.push_back(static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (v - 0xDC00)));
                // Skips the low surrogate, which is already part of the character just added.
                ++i;
                continue;
            }
        }
        out.push_back(static_cast<wchar_t>(u));
    }
    return out;
}

bool hasSplitSurrogatePair(const std::wstring &text)
{
    // Written as i + 1 < size because size - 1 would wrap for an empty text.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const auto high = static_cast<std::uint32_t>(text[i]);
        const auto low = static_cast<std::uint32_t>(text[i + 1]);
        if (high >= 0xD800 && high < 0xDC00 && low >= 0xDC00 && low < 0xE000)
            return true;
    }
    return false;
}

namespace {
locale_t utf8Locale()
{
    // A private locale so the process-wide locale (which Qt sets) never changes
    // how registry and file names compare.
    static locale_t loc = [] {
        // The handle is null if the system lacks this locale; foldChar() then leaves characters
        // beyond ASCII as they are.
        locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        return l;
    }();
    return loc;
}
} // namespace

wchar_t foldChar(wchar_t ch)
{
    // ASCII is settled without the locale, so plain names compare the same on every system.
    if (ch < 0x80)
        return (ch >= L'a' && ch <= L'z') ? static_cast<wchar_t>(ch - 32) : ch;
    const locale_t loc = utf8Locale();
    if (loc == static_cast<locale_t>(nullptr))
        return ch;
    // Windows upper-cases per UTF-16 unit, so characters outside the BMP never change.
    if (static_cast<std::uint32_t>(ch) > 0xFFFF)
        return ch;
    const wint_t up = towupper_l(static_cast<wint_t>(ch), loc);
    // An upper-case form that does not fit one UTF-16 unit is refused and the character kept.
    return static_cast<std::uint32_t>(up) > 0xFFFF ? ch : static_cast<wchar_t>(up);
}

std::wstring fold(const std::wstring &text)
{
    std::wstring out(text);
    for (auto &ch : out)
        ch = foldChar(ch);
    return out;
}

bool equalsIgnoreCase(const std::wstring &a, const std::wstring &b)
{
    // Folding maps one character to one, so texts of different length cannot be equal.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Identical characters skip the folding, which is the costlier test.
        if (a[i] != b[i] && foldChar(a[i]) != foldChar(b[i]))
            return false;
    }
    return true;
}

bool startsWithIgnoreCase(const std::wstring &text, const std::wstring &prefix)
{
    // An empty prefix matches every text. The length test comes first, so a text shorter than the
    // prefix is turned down without a copy.
    return text.size() >= prefix.size() && equalsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

} // namespace platform::emulated
