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
    // The protected location (Windows form) that one of the paths is or
    // contains; such a category is never measured or emptied. Empty for the rest.
    QString protectedLocation;
};
