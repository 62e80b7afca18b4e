#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// A ZIP archive with its entries stored uncompressed: the packed add-on
// (.xpi) Firefox installs from a profile's "extensions" folder.
class StoredZip
{
public:
    void add(const QString &name, const QByteArray &content);
    QByteArray bytes() const;

private:
    QList<QPair<QByteArray, QByteArray>> m_entries;
};
