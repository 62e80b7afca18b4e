/*
 * Sets up packaged apps on a test machine: install folders are made through the machine, while the
 * catalogue and the indirect-string table are text files under its root. add() creates a folder at
 * once and remembers the package, and write() turns the remembered list into the catalogue, so it
 * has to follow the last add(). addIndirectString() is independent of both. catalogText() reads
 * the file rather than the list, which lets a test see what a command changed after write().
 */
#include "PackageFixture.h"

#include "support/MachineFixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

QString FixturePackage::fullName() const
{
    return name + QLatin1Char('_') + version + QStringLiteral("_x64__8wekyb3d8bbwe");
}

QString FixturePackage::windowsFolder() const
{
    return QStringLiteral("C:/Program Files/WindowsApps/") + fullName();
}

PackageFixture::PackageFixture(MachineFixture &machine)
    : m_machine(machine)
{
}

bool PackageFixture::add(const FixturePackage &package)
{
    // The list keeps a copy, so changing the caller's package afterwards does not reach the
    // catalogue. It is stored before the folder steps and stays listed even if one of them fails.
    m_packages.append(package);
    if (!package.hasFolder)
        return true;
    if (!m_machine.addDir(package.windowsFolder()))
        return false;
    if (!package.manifest.isEmpty()
        && !m_machine.addFile(package.windowsFolder() + QStringLiteral("/AppxManifest.xml"), package.manifest))
        return false;
    if (package.payloadBytes > 0
        && !m_machine.addFile(package.windowsFolder() + QStringLiteral("/payload.bin"), package.payloadBytes))
        return false;
    return true;
}

bool PackageFixture::addIndirectString(const QString &source, const QString &text)
{
    // The whole table is written again from the strings gathered so far, so truncating it loses no
    // earlier entry and no write() is needed.
    m_strings.append(source + QLatin1Char('\t') + text);
    QDir().mkpath(m_machine.root() + QStringLiteral("/shell"));
    QFile table(m_machine.root() + QStringLiteral("/shell/indirect-strings.txt"));
    if (!table.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // qFail() records the failure but does not leave the function, so false is returned for
        // the caller to stop on.
        QTest::qFail("cannot write the indirect-string table", __FILE__, __LINE__);
        return false;
    }
    table.write(m_strings.join(QLatin1Char('\n')).toUtf8() + '\n');
    return true;
}

// Optional keys are left out rather than written empty. A second call rebuilds the file from the
// list and discards whatever a command changed in it.
bool PackageFixture::write()
{
    QString text;
    for (const FixturePackage &package : std::as_const(m_packages)) {
        // One arg() call with three values fills them in a single pass, so a "%2" inside a name
        // stays plain text.
        text += QStringLiteral("[%1]\nName=%2\nVersion=%3\n").arg(package.fullName(), package.name, package.version);
        if (!package.flags.isEmpty())
            text += QStringLiteral("Flags=%1\n").arg(package.flags);
        text += QStringLiteral("Signature=%1\n").arg(package.signature);
        if (package.hasFolder)
            text += QStringLiteral("Location=%1\n").arg(QString(package.windowsFolder()).replace(QLatin1Char('/'), QLatin1Char('\\')));
        text += QStringLiteral("DisplayName=%1\nPublisherDisplayName=%2\nUsers=%3\n")
                    .arg(package.runtimeDisplayName, package.runtimePublisher, package.users);
        if (package.provisioned)
            text += QStringLiteral("Provisioned=yes\n");
        if (package.removeFails)
            text += QStringLiteral("RemoveFails=yes\n");
        if (package.removeAllUsersFails)
            text += QStringLiteral("RemoveAllUsersFails=yes\n");
        if (!package.removeError.isEmpty())
            text += QStringLiteral("RemoveError=%1\n").arg(package.removeError);
        if (!package.removeAllUsersError.isEmpty())
            text += QStringLiteral("RemoveAllUsersError=%1\n").arg(package.removeAllUsersError);
        text += QLatin1Char('\n');
    }
    QDir().mkpath(m_machine.root() + QStringLiteral("/appx"));
    QFile catalogue(m_machine.root() + QStringLiteral("/appx/packages.txt"));
    // With no packages the text is empty and write() returns 0, which counts as success.
    if (!catalogue.open(QIODevice::WriteOnly | QIODevice::Truncate) || catalogue.write(text.toUtf8()) < 0) {
        QTest::qFail("cannot write the package catalogue", __FILE__, __LINE__);
        return false;
    }
    return true;
}

QString PackageFixture::catalogText() const
{
    QFile catalogue(m_machine.root() + QStringLiteral("/appx/packages.txt"));
    // An unreadable catalogue gives the same empty string as an empty one.
    if (!catalogue.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(catalogue.readAll());
}

QByteArray PackageFixture::manifest(const QString &displayName, const QString &publisher, const QString &logo)
{
    QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<Package xmlns=\"http://schemas.microsoft.com/appx/manifest/foundation/windows10\">\n"
        "  <Properties>\n"
        "    <DisplayName>%1</DisplayName>\n"
        "    <PublisherDisplayName>%2</PublisherDisplayName>\n"
        "    <Logo>Assets\\StoreLogo.png</Logo>\n"
        "  </Properties>\n"
        "  <Applications>\n"
        "    <Application Id=\"App\">\n"
        "      <uap:VisualElements DisplayName=\"%1\" Square150x150Logo=\"Assets\\Square150x150Logo.png\""
        " Square44x44Logo=\"%3\" BackgroundColor=\"transparent\"/>\n"
        "    </Application>\n"
        "  </Applications>\n"
        "</Package>\n")
                      .arg(displayName, publisher, logo);
    return xml.toUtf8();
}
