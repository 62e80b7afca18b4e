// Firefox's extensions.json: listing the add-ons never fails, and dropping an
// add-on's entries leaves a database that still parses, holds every other
// entry and every other key as before, and no entry of that id.

#include "FuzzSupport.h"

#include "browserext/FirefoxAddons.h"
#include "browserext/ProfileFiles.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

namespace {

void checkRemoval(const QByteArray &text, const QString &id)
{
    bool parsed = false;
    const QJsonObject before = ProfileFiles::parseObject(text, &parsed);
    const FirefoxAddons::Removal removal = FirefoxAddons::withoutAddon(text, id);
    FUZZ_CHECK(removal.valid == (parsed && ProfileFiles::isEditable(text)));
    if (removal.dropped == 0) {
        FUZZ_CHECK(!removal.valid || removal.text == text);
        return;
    }
    bool editedParsed = false;
    const QJsonObject after = ProfileFiles::parseObject(removal.text, &editedParsed);
    FUZZ_CHECK(editedParsed);
    QJsonArray kept;
    for (const QJsonValue &addon : before.value(QStringLiteral("addons")).toArray()) {
        const QJsonValue addonId = addon.toObject().value(QStringLiteral("id"));
        if (!(addon.isObject() && addonId.isString() && addonId.toString() == id))
            kept.append(addon);
    }
    FUZZ_CHECK(after.value(QStringLiteral("addons")).toArray() == kept);
    QJsonObject beforeRest = before;
    QJsonObject afterRest = after;
    beforeRest.remove(QStringLiteral("addons"));
    afterRest.remove(QStringLiteral("addons"));
    FUZZ_CHECK(beforeRest == afterRest);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QList<BrowserExt> listed = FirefoxAddons::listedAddons(text);
    QStringList ids{QStringLiteral("ad@x.example")};
    for (const BrowserExt &ext : listed) {
        FUZZ_CHECK(ext.browser == BrowserNames::firefox());
        FUZZ_CHECK(!ext.iconPath.startsWith(QLatin1String("jar:")));
        if (ids.size() < 4 && !ids.contains(ext.id))
            ids.append(ext.id);
    }
    for (const QString &id : ids)
        checkRemoval(text, id);
    return 0;
}
