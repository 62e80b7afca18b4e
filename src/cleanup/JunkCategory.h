#pragma once

#include <QString>
#include <QStringList>

// One category of junk files: a fixed key, what the user sees, the folders (and
// at most one file) it is made of, and the bytes the last scan found there.
struct JunkCategory
{
    QString id;
    QString name;
    QString icon;
    QStringList paths;
    qint64 size = 0;
    bool selected = false;
};
