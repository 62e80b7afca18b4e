// The wide-text conversions of the emulated backend: UTF-16LE bytes survive a
// decode and encode unchanged, UTF-8 of any text decodes back to it, invalid
// UTF-8 never grows into more characters than bytes, and case folding agrees
// with the comparison built on it.

#include "FuzzSupport.h"

#include "platform/emulated/WideText.h"

#include <vector>

using namespace platform::emulated;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string narrow = fuzz::bytesAsString(data, size);

    // Any bytes as UTF-8.
    const std::wstring fromNarrow = fromUtf8(narrow);
    FUZZ_CHECK(fromNarrow.size() <= narrow.size());
    FUZZ_CHECK(fromUtf8(toUtf8(fromNarrow)) == fromNarrow);

    // Any bytes as UTF-16LE units.
    const std::size_t even = size & ~static_cast<std::size_t>(1);
    const std::wstring fromUnits = fromUtf16Le(data, even);
    FUZZ_CHECK(toUtf16Le(fromUnits) == std::vector<std::uint8_t>(data, data + even));
    FUZZ_CHECK(fromUtf8(toUtf8(fromUnits)) == fromUnits);

    // Folding is what the comparison means, and folding twice changes nothing more.
    const std::wstring folded = fold(fromNarrow);
    FUZZ_CHECK(fold(folded) == folded);
    FUZZ_CHECK(equalsIgnoreCase(fromNarrow, folded));
    const std::wstring half = fromNarrow.substr(0, fromNarrow.size() / 2);
    FUZZ_CHECK(startsWithIgnoreCase(folded, half));
    FUZZ_CHECK(equalsIgnoreCase(fromNarrow, fromUnits) == (fold(fromNarrow) == fold(fromUnits)));
    return 0;
}
