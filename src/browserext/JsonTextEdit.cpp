#include "browserext/JsonTextEdit.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

void JsonTextEdit::replace(JsonText::Span value, const QByteArray &bytes)
{
    if (value.isValid())
        m_edits.append(Edit{value.begin, value.end, bytes});
}

void JsonTextEdit::removeMembers(const QList<JsonText::Member> &members, const QList<int> &indexes)
{
    QList<JsonText::Span> items;
    items.reserve(members.size());
    for (const JsonText::Member &member : members)
        items.append(JsonText::Span{member.keySpan.begin, member.value.end});
    removeItems(items, indexes);
}

void JsonTextEdit::removeElements(const QList<JsonText::Span> &elements, const QList<int> &indexes)
{
    removeItems(elements, indexes);
}

// Each run of neighbouring items goes with the separator after it, or, for the
// run that ends the list, with the separator before it. Runs are apart by at
// least one kept item, so the removed ranges never overlap.
void JsonTextEdit::removeItems(const QList<JsonText::Span> &items, QList<int> indexes)
{
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    const int count = int(items.size());
    int i = 0;
    while (i < indexes.size()) {
        const int first = indexes.at(i);
        if (first < 0 || first >= count)
            return;
        int last = first;
        while (i + 1 < indexes.size() && indexes.at(i + 1) == last + 1) {
            ++last;
            ++i;
        }
        ++i;
        if (last >= count)
            return;
        if (first == 0 && last == count - 1)
            m_edits.append(Edit{items.at(first).begin, items.at(last).end, QByteArray()});
        else if (last < count - 1)
            m_edits.append(Edit{items.at(first).begin, items.at(last + 1).begin, QByteArray()});
        else
            m_edits.append(Edit{items.at(first - 1).end, items.at(last).end, QByteArray()});
    }
}

void JsonTextEdit::insertMembers(JsonText::Span object, const QList<QPair<QString, QByteArray>> &members)
{
    if (m_json.kind(object) != '{' || members.isEmpty())
        return;
    QList<QByteArray> texts;
    for (const auto &member : members)
        texts.append(quoted(member.first) + ':' + member.second);
    QByteArray inserted = texts.join(',');
    if (!m_json.members(object).isEmpty())
        inserted += ',';
    m_edits.append(Edit{object.begin + 1, object.begin + 1, inserted});
}

bool JsonTextEdit::apply(QByteArray *text) const
{
    QList<Edit> edits = m_edits;
    std::stable_sort(edits.begin(), edits.end(),
                     [](const Edit &a, const Edit &b) { return a.begin < b.begin; });
    for (int i = 1; i < edits.size(); ++i) {
        if (edits.at(i - 1).end > edits.at(i).begin)
            return false;
    }
    QByteArray result = m_json.text();
    for (auto it = edits.crbegin(); it != edits.crend(); ++it) {
        if (it->begin < 0 || it->end > result.size() || it->end < it->begin)
            return false;
        result.replace(it->begin, it->end - it->begin, it->bytes);
    }
    *text = result;
    return true;
}

QByteArray JsonTextEdit::quoted(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}
