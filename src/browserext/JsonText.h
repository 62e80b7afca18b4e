#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Byte positions of the values inside a JSON text, so that an edit can change
// one value of a file another program owns and leave every other byte (key
// order, number spelling, escapes, indentation, line endings, a byte order
// mark) exactly as that program wrote it. Reserialising the whole document
// would reorder keys and respell numbers and strings.
//
// The text is expected to be valid JSON (callers parse it with QJsonDocument
// first); on anything unexpected the lookups return nothing rather than guess.
// Nothing here recurses, so deep nesting costs no stack.
class JsonText
{
public:
    struct Span
    {
        qsizetype begin = -1; // first byte of the value
        qsizetype end = -1;   // one past its last byte
        bool isValid() const { return begin >= 0 && end > begin; }
    };

    struct Member
    {
        QString key;
        Span keySpan; // the key's string token, quotes included
        Span value;
    };

    explicit JsonText(QByteArray text);

    const QByteArray &text() const { return m_text; }
    // The top-level value (after a UTF-8 byte order mark and white space).
    Span root() const;
    // The first byte of a value: '{', '[', '"', 't', 'f', 'n' or a number's first character.
    char kind(Span value) const;
    QByteArray bytes(Span value) const;

    // The members of an object value in text order (duplicates included); empty for anything else.
    QList<Member> members(Span object) const;
    // The value of every member of object named key, in text order.
    QList<Span> values(Span object, const QString &key) const;
    // The last value named key (the one a JSON reader keeps), or an invalid span.
    Span value(Span object, const QString &key) const;
    // The elements of an array value in text order; empty for anything else.
    QList<Span> elements(Span array) const;
    // A string value's text; empty for anything else.
    QString string(Span value) const;

private:
    qsizetype skipSpace(qsizetype pos) const;
    qsizetype skipString(qsizetype pos) const;
    qsizetype skipValue(qsizetype pos) const;
    QString decodeString(Span token, bool asKey) const;

    QByteArray m_text;
};
