#include "overview/SystemFactRules.h"

namespace SystemFactRules {

QString cleanProcessorName(const QString &rawName)
{
    QString name = rawName.simplified();
    name.remove(QStringLiteral("(R)"), Qt::CaseSensitive);
    name.remove(QStringLiteral("(TM)"), Qt::CaseSensitive);
    name = name.simplified();
    if (name.size() > 36)
        name = name.left(34) + QChar(0x2026);
    return name;
}

qint64 buildNumber(const QString &buildText)
{
    bool ok = false;
    const qint64 number = buildText.toLongLong(&ok, 10);
    return ok ? number : 0;
}

QString correctedProductName(const QString &productName, qint64 buildNumber)
{
    const QString windows10 = QStringLiteral("Windows 10");
    if (buildNumber < 22000 || !productName.contains(windows10, Qt::CaseSensitive))
        return productName;
    QString name = productName;
    name.replace(windows10, QStringLiteral("Windows 11"), Qt::CaseSensitive);
    return name;
}

QString buildLine(const QString &buildText, std::uint32_t ubr, const QString &displayVersion)
{
    return QStringLiteral("Build %1.%2  %3").arg(buildText, QString::number(ubr), displayVersion);
}

bool isUpdatePackageName(const QString &packageName)
{
    return packageName.contains(QStringLiteral("KB"), Qt::CaseInsensitive);
}

} // namespace SystemFactRules
