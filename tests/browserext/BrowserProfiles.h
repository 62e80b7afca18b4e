#pragma once

// Browser profiles inside a test machine, written the way the browsers lay
// them out:
//
//   BrowserProfiles profiles(machine);
//   profiles.addChromeExtension(BrowserProfiles::chromeDefault, "abc", "1.0_0",
//                               R"({"name":"Ad Stop","version":"1.0"})");
//   profiles.addFile(BrowserProfiles::chromeDefault + "/Preferences", R"({"extensions":{...}})");
//   profiles.addFirefoxProfile("abcd.default", R"({"addons":[...]})");

#include <QByteArray>
#include <QString>

class MachineFixture;

class BrowserProfiles
{
public:
    explicit BrowserProfiles(MachineFixture &machine) : m_machine(machine) {}

    // Windows paths of the usual profiles.
    static const QString chromeDefault;  // Chrome's stable channel, profile "Default"
    static const QString chromeProfile1; // Chrome's stable channel, profile "Profile 1"
    static const QString chromeBeta;     // Chrome Beta, profile "Default"
    static const QString edgeDefault;
    static const QString firefoxProfiles;

    // profile/Extensions/<id>/<version>/manifest.json with that text.
    bool addChromeExtension(const QString &profile, const QString &id, const QString &version,
                            const QByteArray &manifest);
    bool addFile(const QString &windowsPath, const QByteArray &content);
    bool addDir(const QString &windowsPath);
    // A Firefox profile folder with extensions.json (folder "extensions" included).
    bool addFirefoxProfile(const QString &name, const QByteArray &extensionsJson);

    QString host(const QString &windowsPath) const;
    QByteArray read(const QString &windowsPath) const;

private:
    MachineFixture &m_machine;
};
