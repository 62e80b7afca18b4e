#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// Chromium's "Preferences" and "Secure Preferences" files: the extension
// settings the scanner filters on, and the edit that disables an extension.
namespace ChromiumPreferences {

// "extensions" → "settings" (an object keyed by extension id); empty when the
// text is not a JSON object or has none.
QJsonObject extensionSettings(const QByteArray &text);

struct Patch
{
    bool valid = false;   // the text is a JSON object
    bool changed = false; // the settings held the id: text is the edited file
    QByteArray text;
};

// Marks the extension id disabled: its settings entry gets "state" 0 and the
// user-action reason in "disable_reasons", written in the form the entry has
// (a list gets 1 added, an integer becomes 1; without one, the form the other
// entries of the file use, else a list: current Chromium reads only the list
// and would keep an extension with an integer enabled). The id also leaves
// "pinned_extensions". Every other byte of the file stays as it was. Without
// a settings entry for the id nothing counts as changed, so the pin stays.
Patch disableExtension(const QByteArray &text, const QString &id);

} // namespace ChromiumPreferences
