#include "winapps/WinAppRules.h"

#include <QDir>
#include <QFileInfo>

namespace WinAppRules {

const QStringList &excludedPrefixes()
{
    // A function-local static: built once, thread-safely, on first use.
    static const QStringList prefixes = {
        QStringLiteral("MicrosoftWindows.Client."),
        QStringLiteral("MicrosoftWindows.60"),
        QStringLiteral("Microsoft.Windows.ShellExperienceHost"),
        QStringLiteral("Microsoft.Windows.StartMenuExperienceHost"),
        QStringLiteral("Microsoft.Windows.Search"),
        QStringLiteral("Microsoft.Windows.OOBE"),
        QStringLiteral("Microsoft.Windows.OOBENetwork"),
        QStringLiteral("Microsoft.Windows.PeopleExperienceHost"),
        QStringLiteral("Microsoft.Windows.XGpuEjectDialog"),
        QStringLiteral("Microsoft.Windows.PrintQueueActionCenter"),
        QStringLiteral("Microsoft.Windows.Cortana"),
        QStringLiteral("Microsoft.Windows.SecureAssessmentBrowser"),
        QStringLiteral("Microsoft.Windows.NarratorQuickStart"),
        QStringLiteral("Microsoft.Windows.ParentalControls"),
        QStringLiteral("Microsoft.Windows.CloudExperienceHost"),
        QStringLiteral("Microsoft.Windows.ContentDeliveryManager"),
        QStringLiteral("Microsoft.Windows.SecHealthUI"),
        QStringLiteral("Microsoft.Windows.Wifi"),
        QStringLiteral("Microsoft.Windows.DevHome"),
        QStringLiteral("Microsoft.SecHealthUI"),
        QStringLiteral("Microsoft.StartExperiencesApp"),
        QStringLiteral("Microsoft.StorePurchaseApp"),
        QStringLiteral("Microsoft.DesktopAppInstaller"),
        QStringLiteral("Microsoft.WindowsPackageManagerSource"),
        QStringLiteral("Microsoft.WindowsAppRuntime"),
        QStringLiteral("WinAppRuntime."),
        QStringLiteral("Microsoft.UI.Xaml"),
        QStringLiteral("Microsoft.VCLibs"),
        QStringLiteral("Microsoft.NET.Native"),
        QStringLiteral("Microsoft.DirectX"),
        QStringLiteral("Microsoft.AAD."),
        QStringLiteral("Microsoft.AccountsControl"),
        QStringLiteral("Microsoft.BioEnrollment"),
        QStringLiteral("Microsoft.CredDialogHost"),
        QStringLiteral("Microsoft.LockApp"),
        QStringLiteral("Microsoft.Win32WebViewHost"),
        QStringLiteral("Microsoft.LanguageExperiencePack"),
        QStringLiteral("Microsoft.OneDriveSync"),
        QStringLiteral("Microsoft.XboxGameOverlay"),
        QStringLiteral("Microsoft.XboxSpeechToTextOverlay"),
        QStringLiteral("Microsoft.Xbox.TCUI"),
        QStringLiteral("NcsiUwpApp"),
        QStringLiteral("LanguageExperiencePack"),
        QStringLiteral("MicrosoftWindows.Speech"),
        QStringLiteral("Microsoft.Windows.SpeechPack"),
        QStringLiteral("MicrosoftWindows.Client.WebExperience"),
        QStringLiteral("Microsoft.Winget.Source"),
    };
    return prefixes;
}

const QStringList &excludedKeywords()
{
    static const QStringList keywords = {
        QStringLiteral("LanguageExperiencePack"), QStringLiteral("SpeechPack"),
        QStringLiteral("Speech Pack"),            QStringLiteral("Local Experience Pack"),
        QStringLiteral("InputApp"),               QStringLiteral("VideoExtension"),
        QStringLiteral("ImageExtension"),         QStringLiteral("WebMediaExtension"),
        QStringLiteral("MPEG2Video"),             QStringLiteral("MPEG-2"),
    };
    return keywords;
}

const QStringList &logoQualifiers()
{
    // 125 after 200: the order the first logo lookup shipped with.
    static const QStringList qualifiers = {
        QStringLiteral("scale-100"), QStringLiteral("scale-150"), QStringLiteral("scale-200"),
        QStringLiteral("scale-125"), QStringLiteral("scale-400"),
    };
    return qualifiers;
}

bool isEdge(const QString &packageName)
{
    return packageName.startsWith(QLatin1String("Microsoft.MicrosoftEdge"), Qt::CaseInsensitive);
}

bool hasExcludedPrefix(const QString &packageName)
{
    for (const QString &prefix : excludedPrefixes()) {
        if (packageName.startsWith(prefix, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool hasExcludedKeyword(const QString &packageName)
{
    for (const QString &keyword : excludedKeywords()) {
        if (packageName.contains(keyword, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString elementText(const QByteArray &manifest, const QByteArray &element)
{
    const QByteArray open = '<' + element + '>';
    const QByteArray close = "</" + element + '>';
    const qsizetype start = manifest.indexOf(open);
    if (start < 0)
        return {};
    const qsizetype begin = start + open.size();
    const qsizetype end = manifest.indexOf(close, begin);
    if (end < 0)
        return {};
    return QString::fromUtf8(manifest.mid(begin, end - begin)).trimmed();
}

QString attributeValue(const QByteArray &manifest, const QByteArray &attribute)
{
    const QByteArray key = attribute + "=\"";
    const qsizetype start = manifest.indexOf(key);
    if (start < 0)
        return {};
    const qsizetype begin = start + key.size();
    const qsizetype end = manifest.indexOf('"', begin);
    if (end < 0)
        return {};
    return QString::fromUtf8(manifest.mid(begin, end - begin));
}

bool isResourceReference(const QString &text)
{
    return text.startsWith(QLatin1String("ms-resource"));
}

QString indirectStringSource(const QString &reference, const QString &packageName,
                             const QString &packageFullName)
{
    static const QLatin1String rooted("ms-resource:///");
    static const QLatin1String shortForm("ms-resource://");
    QString ref = reference;
    if (ref.startsWith(rooted)) {
        ref = shortForm + packageName + QLatin1Char('/') + ref.mid(rooted.size());
    } else if (ref.startsWith(shortForm)) {
        const QString rest = ref.mid(shortForm.size());
        if (!rest.contains(QLatin1Char('/')))
            ref = shortForm + packageName + QLatin1String("/Resources/") + rest;
    }
    return QStringLiteral("@{%1?%2}").arg(packageFullName, ref);
}

QString resolveLogo(const QString &installPath, const QString &relativePath)
{
    if (installPath.isEmpty() || relativePath.isEmpty())
        return {};
    QString relative = relativePath;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The manifest is outside input: a logo path may not climb out of the
    // package folder, start at a root or name a drive.
    if (relative.startsWith(QLatin1Char('/')) || relative.contains(QLatin1Char(':')))
        return {};
    for (const QString &part : relative.split(QLatin1Char('/'))) {
        if (part == QLatin1String(".."))
            return {};
    }
    const auto isFile = [](const QString &path) { return QFileInfo(path).isFile(); };
    const QString full = QDir::toNativeSeparators(installPath + QLatin1Char('/') + relative);
    if (isFile(full))
        return full;
    const QFileInfo info(full);
    const QString folder = info.path();
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix();
    for (const QString &qualifier : logoQualifiers()) {
        for (const QChar joint : {QLatin1Char('.'), QLatin1Char('_')}) {
            const QString candidate = QDir::toNativeSeparators(
                folder + QLatin1Char('/') + base + joint + qualifier + QLatin1Char('.') + suffix);
            if (isFile(candidate))
                return candidate;
        }
    }
    return {};
}

QString sizeText(qint64 bytes)
{
    constexpr qint64 kKiB = 1024;
    constexpr qint64 kMiB = kKiB * 1024;
    constexpr qint64 kGiB = kMiB * 1024;
    if (bytes <= 0)
        return {};
    if (bytes >= kGiB)
        return QStringLiteral("%1 GB").arg(QString::number(double(bytes) / double(kGiB), 'f', 2));
    if (bytes >= kMiB)
        return QStringLiteral("%1 MB").arg(qRound64(double(bytes) / double(kMiB)));
    if (bytes < kKiB)
        return QStringLiteral("%1 B").arg(bytes);
    return QStringLiteral("%1 KB").arg(qRound64(double(bytes) / double(kKiB)));
}

} // namespace WinAppRules
