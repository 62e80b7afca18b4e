#pragma once

// Canary files for destructive operations: plant them next to, above and behind
// links from a target, run the operation, then check that every one survived
// with its content.
//
//   CanaryFiles canaries;
//   canaries.plantIn(machine.hostPath("C:/Users/demo/Documents"));
//   canaries.plant(machine.hostPath("C:/Users/demo/AppData/Roaming/keep.txt"));
//   ... run the cleaner ...
//   QVERIFY2(canaries.allIntact(), qPrintable(canaries.damaged().join(", ")));

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class CanaryFiles
{
public:
    // A canary at this host path (folders created); returns false when it could not be written.
    bool plant(const QString &hostPath);
    // A canary named "canary-<n>.txt" inside the folder; returns its path (empty on failure).
    QString plantIn(const QString &hostFolder);

    QStringList paths() const;
    // Canaries that are gone or whose content changed.
    QStringList damaged() const;
    bool allIntact() const { return damaged().isEmpty(); }

private:
    QList<QPair<QString, QByteArray>> m_canaries;
};
