#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class MachineFixture;

// Packaged apps on a test machine: the package catalogue, install folders under
// C:\Program Files\WindowsApps with their AppxManifest.xml, and the
// indirect-string table.
//
//   PackageFixture packages(machine);
//   FixturePackage notes;
//   notes.name = "Contoso.Notes";
//   notes.manifest = PackageFixture::manifest("Notes", "Contoso", "Assets\\Logo.png");
//   packages.add(notes);
//   QVERIFY(packages.write());
struct FixturePackage
{
    QString name;
    QString version = QStringLiteral("1.0.0.0");
    QString flags;                             // "framework", "resource", "bundle"
    QString signature = QStringLiteral("Store");
    QString runtimeDisplayName;
    QString runtimePublisher;
    QString users = QStringLiteral("demo");
    bool hasFolder = true;
    QByteArray manifest;                       // empty: no AppxManifest.xml
    qint64 payloadBytes = 0;                   // one file of this size in the folder
    bool provisioned = false;
    bool removeFails = false;          // Remove-AppxPackage fails
    QString removeError;               // ... with this error text
    bool removeAllUsersFails = false;  // Remove-AppxPackage -AllUsers fails
    QString removeAllUsersError;

    QString fullName() const;                  // <name>_<version>_x64__8wekyb3d8bbwe
    QString windowsFolder() const;
};

class PackageFixture
{
public:
    explicit PackageFixture(MachineFixture &machine);

    // Creates the folder and its files at once; the catalogue on write().
    bool add(const FixturePackage &package);
    bool addIndirectString(const QString &source, const QString &text);
    bool write();

    // The catalogue as the machine holds it now (the stand-in rewrites it).
    QString catalogText() const;

    static QByteArray manifest(const QString &displayName, const QString &publisher,
                               const QString &logo = QString());

private:
    MachineFixture &m_machine;
    QList<FixturePackage> m_packages;
    QStringList m_strings;
};
