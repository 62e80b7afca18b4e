#include "browserext/JsonText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool endsScalar(char c)
{
    return isSpace(c) || c == ',' || c == '}' || c == ']' || c == ':';
}

} // namespace

JsonText::JsonText(QByteArray text)
    : m_text(std::move(text))
{
}

qsizetype JsonText::skipSpace(qsizetype pos) const
{
    while (pos < m_text.size() && isSpace(m_text.at(pos)))
        ++pos;
    return pos;
}

// pos at the opening quote; returns one past the closing quote, or -1.
qsizetype JsonText::skipString(qsizetype pos) const
{
    if (pos >= m_text.size() || m_text.at(pos) != '"')
        return -1;
    for (++pos; pos < m_text.size(); ++pos) {
        const char c = m_text.at(pos);
        if (c == '\\')
            ++pos;
        else if (c == '"')
            return pos + 1;
    }
    return -1;
}

// pos at a value's first byte; returns one past its last byte, or -1. Objects
// and arrays are skipped by counting brackets outside strings, so any depth
// takes constant stack.
qsizetype JsonText::skipValue(qsizetype pos) const
{
    if (pos < 0 || pos >= m_text.size())
        return -1;
    const char first = m_text.at(pos);
    if (first == '"')
        return skipString(pos);
    if (first != '{' && first != '[') {
        qsizetype end = pos;
        while (end < m_text.size() && !endsScalar(m_text.at(end)))
            ++end;
        return end > pos ? end : -1;
    }
    qsizetype depth = 0;
    while (pos < m_text.size()) {
        const char c = m_text.at(pos);
        if (c == '"') {
            pos = skipString(pos);
            if (pos < 0)
                return -1;
            continue;
        }
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (--depth == 0)
                return pos + 1;
        }
        ++pos;
    }
    return -1;
}

JsonText::Span JsonText::root() const
{
    qsizetype pos = m_text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    pos = skipSpace(pos);
    const qsizetype end = skipValue(pos);
    if (end < 0)
        return Span();
    return Span{pos, end};
}

char JsonText::kind(Span value) const
{
    return value.isValid() && value.begin < m_text.size() ? m_text.at(value.begin) : '\0';
}

QByteArray JsonText::bytes(Span value) const
{
    if (!value.isValid() || value.end > m_text.size())
        return QByteArray();
    return m_text.mid(value.begin, value.end - value.begin);
}

QString JsonText::decodeString(Span token, bool asKey) const
{
    const QByteArray raw = bytes(token);
    if (raw.size() < 2)
        return QString();
    // Most keys are plain ASCII: their bytes between the quotes are the text.
    // Anything else is decoded by the JSON reader itself, so that escapes and
    // a leading U+FEFF (which UTF-8 decoding would drop) read as it reads them.
    const bool plain = std::all_of(raw.cbegin() + 1, raw.cend() - 1,
                                   [](char c) { return c >= 0x20 && c != '\\'; });
    if (plain)
        return QString::fromLatin1(raw.constData() + 1, raw.size() - 2);
    // Read as the reader reads it in that place: it treats a key's text and
    // a value's text apart (a leading U+FEFF stays in a key, not in a value).
    if (asKey) {
        const QJsonObject object = QJsonDocument::fromJson("{" + raw + ":0}").object();
        return object.isEmpty() ? QString() : object.constBegin().key();
    }
    return QJsonDocument::fromJson("[" + raw + "]").array().at(0).toString();
}

QString JsonText::string(Span value) const
{
    return kind(value) == '"' ? decodeString(value, false) : QString();
}

QList<JsonText::Member> JsonText::members(Span object) const
{
    QList<Member> result;
    if (kind(object) != '{')
        return result;
    qsizetype pos = skipSpace(object.begin + 1);
    if (pos < object.end && m_text.at(pos) == '}')
        return result;
    while (pos < object.end) {
        const qsizetype keyEnd = skipString(pos);
        if (keyEnd < 0)
            return {};
        Member member;
        member.keySpan = Span{pos, keyEnd};
        member.key = decodeString(member.keySpan, true);
        pos = skipSpace(keyEnd);
        if (pos >= object.end || m_text.at(pos) != ':')
            return {};
        pos = skipSpace(pos + 1);
        const qsizetype valueEnd = skipValue(pos);
        if (valueEnd < 0 || valueEnd > object.end)
            return {};
        member.value = Span{pos, valueEnd};
        result.append(member);
        pos = skipSpace(valueEnd);
        if (pos >= object.end)
            return {};
        if (m_text.at(pos) == '}')
            return result;
        if (m_text.at(pos) != ',')
            return {};
        pos = skipSpace(pos + 1);
    }
    return {};
}

QList<JsonText::Span> JsonText::values(Span object, const QString &key) const
{
    QList<Span> result;
    for (const Member &member : members(object)) {
        if (member.key == key)
            result.append(member.value);
    }
    return result;
}

JsonText::Span JsonText::value(Span object, const QString &key) const
{
    const QList<Span> found = values(object, key);
    return found.isEmpty() ? Span() : found.last();
}

QList<JsonText::Span> JsonText::elements(Span array) const
{
    QList<Span> result;
    if (kind(array) != '[')
        return result;
    qsizetype pos = skipSpace(array.begin + 1);
    if (pos < array.end && m_text.at(pos) == ']')
        return result;
    while (pos < array.end) {
        const qsizetype end = skipValue(pos);
        if (end < 0 || end > array.end)
            return {};
        result.append(Span{pos, end});
        pos = skipSpace(end);
        if (pos >= array.end)
            return {};
        if (m_text.at(pos) == ']')
            return result;
        if (m_text.at(pos) != ',')
            return {};
        pos = skipSpace(pos + 1);
    }
    return {};
}
