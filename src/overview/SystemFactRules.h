#pragma once

#include <QString>

#include <cstdint>

// The text rules applied to the static facts read from the registry, kept apart
// from the reading so that they can be checked with any input.
namespace SystemFactRules {

// Whitespace simplified, every "(R)" and "(TM)" removed, and names longer than
// 36 characters cut to 34 followed by an ellipsis.
QString cleanProcessorName(const QString &rawName);

// The base-10 value of a build text, 0 when it is not a number.
qint64 buildNumber(const QString &buildText);

// Windows 11 still reports "Windows 10" in its product name; the build number
// tells them apart (22000 was the first Windows 11 build).
QString correctedProductName(const QString &productName, qint64 buildNumber);

// "Build <build>.<ubr>  <display version>"; two spaces even when the display
// version is empty.
QString buildLine(const QString &buildText, std::uint32_t ubr, const QString &displayVersion);

// A servicing package that belongs to an update ("Package_for_KB5031356~...").
bool isUpdatePackageName(const QString &packageName);

} // namespace SystemFactRules
