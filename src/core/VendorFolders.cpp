#include "core/VendorFolders.h"

namespace VendorFolders {

const QStringList &genericFolderNames()
{
    static const QStringList names = {
        QStringLiteral("cache"),      QStringLiteral("temp"),          QStringLiteral("tmp"),
        QStringLiteral("packages"),   QStringLiteral("package cache"), QStringLiteral("package caches"),
        QStringLiteral("containers"), QStringLiteral("sandbox"),       QStringLiteral("assemblyregistration"),
        QStringLiteral("assembly"),
    };
    return names;
}

const QStringList &protectedNames()
{
    static const QStringList names = {
        QStringLiteral("microsoft"),     QStringLiteral("windows"),           QStringLiteral("system32"),
        QStringLiteral("syswow64"),      QStringLiteral("windowsapps"),       QStringLiteral("windowspowershell"),
        QStringLiteral("windowsnt"),     QStringLiteral("internet explorer"), QStringLiteral("common files"),
        QStringLiteral("mozilla"),       QStringLiteral("google"),            QStringLiteral("chrome"),
        QStringLiteral("apple"),         QStringLiteral("dotnet"),            QStringLiteral(".net"),
        QStringLiteral("nuget"),         QStringLiteral("nvidia"),            QStringLiteral("amd"),
        QStringLiteral("intel"),         QStringLiteral("package cache"),
    };
    return names;
}

bool isSharedVendorFolder(const QString &folderName)
{
    const QString name = folderName.trimmed().toLower();
    if (genericFolderNames().contains(name))
        return true;
    for (const QString &shared : protectedNames()) {
        if (name.contains(shared))
            return true;
    }
    return false;
}

} // namespace VendorFolders
