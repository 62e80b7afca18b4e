#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>

// A report as its sections come in. For a JSON report each section is also
// written out the moment it is complete: the large ones (the programs) are
// then serialised while the scanners of the others still run, and the
// document itself is only their joining. The bytes are exactly those of
// QJsonDocument(object()).toJson(QJsonDocument::Indented).
class ReportDocument
{
public:
    explicit ReportDocument(bool writesJson);

    void insert(const QString &key, const QJsonValue &value);

    const QJsonObject &object() const { return m_object; }
    QByteArray json() const;

private:
    bool m_writesJson = false;
    QJsonObject m_object;
    QHash<QString, QByteArray> m_written; // member lines, indented as inside the document
};
