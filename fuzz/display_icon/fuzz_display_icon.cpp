// DisplayIcon references: "path,index" gives the path without quotes (nor blanks
// around it) and the
// index as written when it fits an int (negative ones are resource ids, kept
// as they are); a number that does not fit stays part of the path.

#include "FuzzSupport.h"

#include "uninstall/AppIcon.h"

#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const AppIcon::Reference reference = AppIcon::parseReference(text);
    FUZZ_CHECK(!reference.path.contains(QLatin1Char('"')));

    const QString trimmed = text.trimmed();
    const qsizetype comma = trimmed.lastIndexOf(QLatin1Char(','));
    bool fits = false;
    const int index = comma >= 1 ? trimmed.mid(comma + 1).trimmed().toInt(&fits) : 0;
    FUZZ_CHECK(reference.index == (fits ? index : 0));
    if (fits) {
        FUZZ_CHECK(reference.path == trimmed.left(comma).remove(QLatin1Char('"')).trimmed());
        // Written back with its index, the reference reads the same.
        const AppIcon::Reference again =
            AppIcon::parseReference(reference.path + QLatin1Char(',') + QString::number(reference.index));
        FUZZ_CHECK(again.index == reference.index || reference.path.isEmpty());
    } else {
        FUZZ_CHECK(reference.path == QString(trimmed).remove(QLatin1Char('"')).trimmed());
    }
    return 0;
}
