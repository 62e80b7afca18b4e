#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// The outcome of removing one packaged app.
struct RemoveResult
{
    QString name;         // the app's display name
    bool success = false; // no registration of the package is left for any user
    QString message;      // empty on success, else the reason shown to the user
};
