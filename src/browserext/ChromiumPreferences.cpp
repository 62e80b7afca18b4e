#include "browserext/ChromiumPreferences.h"

#include "browserext/JsonText.h"
#include "browserext/JsonTextEdit.h"
#include "browserext/ProfileFiles.h"

#include <QJsonDocument>

namespace ChromiumPreferences {

namespace {

const QString disableReasonsKey = QStringLiteral("disable_reasons");

// The user-action reason, the one Chromium sets when a user turns an extension off.
constexpr int kDisableUserAction = 1;

bool listHoldsUserAction(const JsonText &json, JsonText::Span list)
{
    for (const JsonText::Span element : json.elements(list)) {
        if (json.bytes(element) == QByteArray::number(kDisableUserAction))
            return true;
    }
    return false;
}

// The form the file's other entries give "disable_reasons": a list as soon as
// one uses a list, an integer when they use integers only, a list when none has one.
bool fileUsesIntegerForm(const JsonText &json, JsonText::Span settings, const QString &id)
{
    bool sawInteger = false;
    for (const JsonText::Member &entry : json.members(settings)) {
        if (entry.key == id)
            continue;
        const JsonText::Span reasons = json.value(entry.value, disableReasonsKey);
        const char kind = json.kind(reasons);
        if (kind == '[')
            return false;
        if (kind == '-' || (kind >= '0' && kind <= '9'))
            sawInteger = true;
    }
    return sawInteger;
}

void disableEntry(const JsonText &json, JsonTextEdit &edit, JsonText::Span entry, bool integerForm)
{
    const QByteArray reasonsForm = integerForm ? QByteArray("1") : QByteArray("[1]");
    if (json.kind(entry) != '{') {
        // Not an object: the entry becomes one holding just the two keys.
        edit.replace(entry, "{\"state\":0,\"disable_reasons\":" + reasonsForm + "}");
        return;
    }
    QList<QPair<QString, QByteArray>> added;
    const QList<JsonText::Span> states = json.values(entry, QStringLiteral("state"));
    for (const JsonText::Span state : states)
        edit.replace(state, "0");
    if (states.isEmpty())
        added.append({QStringLiteral("state"), "0"});

    const QList<JsonText::Span> reasons = json.values(entry, disableReasonsKey);
    for (const JsonText::Span value : reasons) {
        const char kind = json.kind(value);
        if (kind == '[') {
            if (listHoldsUserAction(json, value))
                continue;
            const bool empty = json.elements(value).isEmpty();
            // Added before the closing bracket, after what the list holds
            // ("[ ]" becomes "[ 1]").
            edit.replace(JsonText::Span{value.end - 1, value.end}, empty ? "1]" : ",1]");
        } else if (kind == '-' || (kind >= '0' && kind <= '9')) {
            edit.replace(value, "1");
        } else {
            edit.replace(value, reasonsForm);
        }
    }
    if (reasons.isEmpty())
        added.append({disableReasonsKey, reasonsForm});
    edit.insertMembers(entry, added);
}

} // namespace

QJsonObject extensionSettings(const QByteArray &text)
{
    const QJsonObject root = ProfileFiles::parseObject(text);
    return root.value(QStringLiteral("extensions")).toObject().value(QStringLiteral("settings")).toObject();
}

Patch disableExtension(const QByteArray &text, const QString &id)
{
    Patch patch;
    bool ok = false;
    const QJsonObject root = ProfileFiles::parseObject(text, &ok);
    if (!ok || !ProfileFiles::isEditable(text))
        return patch;
    patch.valid = true;
    patch.text = text;
    if (!root.value(QStringLiteral("extensions")).isObject())
        return patch;

    const JsonText json(text);
    const JsonText::Span extensions = json.value(json.root(), QStringLiteral("extensions"));
    const JsonText::Span settings = json.value(extensions, QStringLiteral("settings"));
    const QList<JsonText::Span> entries = json.values(settings, id);
    if (entries.isEmpty())
        return patch;

    JsonTextEdit edit(json);
    const bool integerForm = fileUsesIntegerForm(json, settings, id);
    for (const JsonText::Span entry : entries)
        disableEntry(json, edit, entry, integerForm);

    const JsonText::Span pinned = json.value(extensions, QStringLiteral("pinned_extensions"));
    const QList<JsonText::Span> pins = json.elements(pinned);
    QList<int> unpinned;
    for (int i = 0; i < pins.size(); ++i) {
        if (json.string(pins.at(i)) == id)
            unpinned.append(i);
    }
    edit.removeElements(pins, unpinned);

    QByteArray edited;
    bool editedOk = false;
    if (edit.apply(&edited))
        ProfileFiles::parseObject(edited, &editedOk);
    if (!editedOk) {
        // The text did not have the shape its parse promised: leave the file alone.
        patch.valid = false;
        return patch;
    }
    patch.changed = true;
    patch.text = edited;
    return patch;
}

} // namespace ChromiumPreferences
