#include "cli/ReportDocument.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// A value as Qt's indented form writes it one level deep: objects and arrays
// through QJsonDocument, with every line after the first indented once more;
// anything else through a one-element array, whose brackets are dropped.
QByteArray memberValue(const QJsonValue &value)
{
    if (value.isObject() || value.isArray()) {
        QByteArray text = value.isObject() ? QJsonDocument(value.toObject()).toJson(QJsonDocument::Indented)
                                           : QJsonDocument(value.toArray()).toJson(QJsonDocument::Indented);
        text.chop(1); // the document's final newline
        text.replace('\n', QByteArrayLiteral("\n    "));
        return text;
    }
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

QByteArray memberKey(const QString &key)
{
    const QByteArray quoted = memberValue(QJsonValue(key));
    return QByteArrayLiteral("    ") + quoted + QByteArrayLiteral(": ");
}

} // namespace

ReportDocument::ReportDocument(bool writesJson) : m_writesJson(writesJson) {}

void ReportDocument::insert(const QString &key, const QJsonValue &value)
{
    m_object.insert(key, value);
    if (m_writesJson)
        m_written.insert(key, memberKey(key) + memberValue(value));
}

QByteArray ReportDocument::json() const
{
    // Nothing was written ahead, or nothing to join.
    if (!m_writesJson || m_object.isEmpty())
        return QJsonDocument(m_object).toJson(QJsonDocument::Indented);
    // The members in the document's own order (sorted by key), as Qt writes them.
    QByteArray text = QByteArrayLiteral("{\n");
    for (auto it = m_object.constBegin(); it != m_object.constEnd(); ++it) {
        if (it != m_object.constBegin())
            text += QByteArrayLiteral(",\n");
        text += m_written.value(it.key());
    }
    text += QByteArrayLiteral("\n}\n");
    return text;
}
