// The packaged-app manifest reader: element texts and attribute values found by
// byte search, the indirect-string source built from a name, and the logo path
// resolved inside an install folder, for any manifest bytes.

#include "FuzzSupport.h"

#include "winapps/WinAppRules.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace {

// An install folder with one logo variant, so resolution has something to find.
const QString &installFolder()
{
    static const QString folder = [] {
        const QString path = QString::fromStdString(fuzz::scratchFolder()) + QStringLiteral("/package");
        QDir().mkpath(path + QStringLiteral("/Assets"));
        QFile logo(path + QStringLiteral("/Assets/Square44x44Logo.scale-200.png"));
        if (logo.open(QIODevice::WriteOnly))
            logo.write("png");
        return path;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray manifest(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    const QString name = WinAppRules::elementText(manifest, "DisplayName");
    FUZZ_CHECK(name == name.trimmed());
    FUZZ_CHECK(name.isEmpty() || manifest.contains("<DisplayName>"));

    const QString logo = WinAppRules::attributeValue(manifest, "Square44x44Logo");
    FUZZ_CHECK(logo.isEmpty() || manifest.contains("Square44x44Logo=\""));

    const QString source = WinAppRules::indirectStringSource(name, QStringLiteral("Pkg"), QStringLiteral("Pkg_1.0.0.0_x64__id"));
    FUZZ_CHECK(source.startsWith(QStringLiteral("@{Pkg_1.0.0.0_x64__id?")) && source.endsWith(QLatin1Char('}')));

    // Whatever the manifest names, a resolved logo lies inside the install folder.
    const QString resolved = WinAppRules::resolveLogo(installFolder(), logo);
    if (!resolved.isEmpty()) {
        const QString canonical = QFileInfo(resolved).canonicalFilePath();
        FUZZ_CHECK(canonical.startsWith(QFileInfo(installFolder()).canonicalFilePath() + QLatin1Char('/')));
    }
    return 0;
}
