#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Text conversions of the emulated backend. On Linux wchar_t holds whole code
// points (UTF-32); the registry keeps strings as UTF-16LE bytes and the file
// system names files in UTF-8, so every boundary converts explicitly.
namespace platform::emulated {

std::string toUtf8(const std::wstring &text);
// Invalid UTF-8 bytes are taken as Latin-1 characters, so nothing is lost silently.
std::wstring fromUtf8(const std::string &text);

// UTF-16LE bytes (no terminator added) and back; unpaired surrogates are kept as
// the single unit they are. appendUtf16Le adds them to the end of bytes.
std::vector<std::uint8_t> toUtf16Le(const std::wstring &text);
void appendUtf16Le(const std::wstring &text, std::vector<std::uint8_t> *bytes);
std::wstring fromUtf16Le(const std::uint8_t *data, std::size_t size);

// True when a high surrogate is directly followed by a low one as two separate
// characters (CESU-8 style UTF-8 decodes so): in UTF-16 the two units become
// one character, so such a name would change on its way through a UTF-16 file.
bool hasSplitSurrogatePair(const std::wstring &text);

// Windows compares names by their upper-case form, one character at a time.
wchar_t foldChar(wchar_t ch);
std::wstring fold(const std::wstring &text);
bool equalsIgnoreCase(const std::wstring &a, const std::wstring &b);
bool startsWithIgnoreCase(const std::wstring &text, const std::wstring &prefix);

} // namespace platform::emulated
