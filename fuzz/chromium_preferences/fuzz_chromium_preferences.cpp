// Chromium's Preferences files: the settings the scanner filters on are read
// without harm, and disabling an extension edits only its own entry (and its
// pin), leaving a file that still parses with every other key as it was.

#include "FuzzSupport.h"

#include "browserext/ChromiumPreferences.h"
#include "browserext/ProfileFiles.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

namespace {

bool holdsUserAction(const QJsonValue &reasons)
{
    if (reasons.isArray())
        return reasons.toArray().contains(QJsonValue(1));
    return reasons.toInt(-1) == 1;
}

void checkDisable(const QByteArray &text, const QString &id)
{
    bool parsed = false;
    const QJsonObject before = ProfileFiles::parseObject(text, &parsed);
    const ChromiumPreferences::Patch patch = ChromiumPreferences::disableExtension(text, id);
    FUZZ_CHECK(patch.valid == (parsed && ProfileFiles::isEditable(text)));
    if (!patch.changed) {
        FUZZ_CHECK(!patch.valid || patch.text == text);
        return;
    }
    bool editedParsed = false;
    const QJsonObject after = ProfileFiles::parseObject(patch.text, &editedParsed);
    FUZZ_CHECK(editedParsed);
    // Nothing outside "extensions" changed.
    QJsonObject beforeRest = before;
    QJsonObject afterRest = after;
    beforeRest.remove(QStringLiteral("extensions"));
    afterRest.remove(QStringLiteral("extensions"));
    FUZZ_CHECK(beforeRest == afterRest);
    const QJsonObject entry = after.value(QStringLiteral("extensions"))
                                  .toObject()
                                  .value(QStringLiteral("settings"))
                                  .toObject()
                                  .value(id)
                                  .toObject();
    FUZZ_CHECK(entry.value(QStringLiteral("state")).toInt(-1) == 0);
    FUZZ_CHECK(holdsUserAction(entry.value(QStringLiteral("disable_reasons"))));
    // Edited once more, the entry stays as it is.
    const ChromiumPreferences::Patch again = ChromiumPreferences::disableExtension(patch.text, id);
    FUZZ_CHECK(again.valid && again.changed);
    FUZZ_CHECK(ProfileFiles::parseObject(again.text) == after);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QJsonObject settings = ChromiumPreferences::extensionSettings(text);
    QStringList ids{QStringLiteral("aaaabbbbccccddddeeeeffffgggghhhh")};
    for (auto it = settings.constBegin(); it != settings.constEnd() && ids.size() < 4; ++it)
        ids.append(it.key());
    for (const QString &id : ids)
        checkDisable(text, id);
    return 0;
}
