#pragma once

#include "browserext/JsonText.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// Replacements of byte ranges of one JSON text, applied together; the bytes
// outside them stay as they were. Overlapping edits are refused so that a
// mistake cannot garble a file.
class JsonTextEdit
{
public:
    explicit JsonTextEdit(const JsonText &json) : m_json(json) {}

    void replace(JsonText::Span value, const QByteArray &bytes);
    // Removes the members at indexes (of members(object)), with the commas
    // that separated them, so that the object stays valid.
    void removeMembers(const QList<JsonText::Member> &members, const QList<int> &indexes);
    // The same for the elements at indexes (of elements(array)).
    void removeElements(const QList<JsonText::Span> &elements, const QList<int> &indexes);
    // Adds the members ("key":value) at the start of the object, in this order.
    void insertMembers(JsonText::Span object, const QList<QPair<QString, QByteArray>> &members);

    bool isEmpty() const { return m_edits.isEmpty(); }
    // The edited text; false (and text untouched) when edits overlap.
    bool apply(QByteArray *text) const;

    // key or text as a JSON string token, quotes included.
    static QByteArray quoted(const QString &text);

private:
    struct Edit
    {
        qsizetype begin;
        qsizetype end;
        QByteArray bytes;
    };
    void removeItems(const QList<JsonText::Span> &items, QList<int> indexes);

    const JsonText &m_json;
    QList<Edit> m_edits;
};
