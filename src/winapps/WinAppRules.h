#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The fixed rules of the packaged-app inventory, as plain functions: which
// packages are not shown, how manifest texts are found, how ms-resource names
// and logo files are resolved and how a folder size reads.
namespace WinAppRules {

// Packages whose names begin with one of these (case-insensitive) are system
// components the user cannot meaningfully remove.
const QStringList &excludedPrefixes();
// Packages whose names contain one of these anywhere (case-insensitive):
// language packs, input and media-codec extensions.
const QStringList &excludedKeywords();
// The scale qualifiers a logo file may carry, in the order they are tried.
const QStringList &logoQualifiers();

// Edge is listed although it is system-signed and a bundle (the page refuses
// to remove it from its row).
bool isEdge(const QString &packageName);
bool hasExcludedPrefix(const QString &packageName);
bool hasExcludedKeyword(const QString &packageName);

// The text between the first "<name>" and the next "</name>", UTF-8, trimmed.
QString elementText(const QByteArray &manifest, const QByteArray &element);
// The value between the first `name="` and the next quotation mark, UTF-8, untrimmed.
QString attributeValue(const QByteArray &manifest, const QByteArray &attribute);

bool isResourceReference(const QString &text); // starts with "ms-resource"
// The SHLoadIndirectString source for a manifest's ms-resource name:
// "@{<full name>?<reference>}", with the short reference forms completed by
// the package name.
QString indirectStringSource(const QString &reference, const QString &packageName,
                             const QString &packageFullName);

// The logo file for a manifest's relative path inside installPath, or a
// variant carrying a scale qualifier; empty when none exists. Paths that
// would leave the install folder are never resolved.
QString resolveLogo(const QString &installPath, const QString &relativePath);

// "%1 GB" (two decimals), "%1 MB", "%1 KB" (rounded), "%1 B"; empty for 0.
QString sizeText(qint64 bytes);

} // namespace WinAppRules
