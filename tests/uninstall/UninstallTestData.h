#pragma once

// .reg text for uninstall entries and UserAssist launch records, shared by the
// uninstall suites.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

namespace UninstallTestData {

inline const QString kUninstall64 =
    QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall");
inline const QString kUninstall32 = QStringLiteral(
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall");
inline const QString kUserUninstall =
    QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall");
inline const QString kUserUninstall32 = QStringLiteral(
    "HKEY_CURRENT_USER\\SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall");
inline const QString kUserAssistExe = QStringLiteral(
    "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\UserAssist\\"
    "{CEBFF5CD-ACE2-4F4F-9178-9926F41749EA}\\Count");
inline const QString kUserAssistShortcut = QStringLiteral(
    "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\UserAssist\\"
    "{F4E57C4B-2036-45F0-A9AB-443BCFE33D9F}\\Count");

// "text" with .reg escaping.
QString quoted(const QString &text);
// "name"="text"
QString stringValue(const QString &name, const QString &text);
// "name"=dword:0000000a
QString dwordValue(const QString &name, quint32 value);
// "name"=hex(type):..
QString hexValue(const QString &name, int type, const QByteArray &bytes);
QByteArray utf16(const QString &text, bool terminator = true);

// A key block: "[path]" and its value lines.
QString key(const QString &path, const QStringList &values = {});
// The header line every .reg text starts with, followed by the blocks.
QString regText(const QStringList &blocks);

// The yyyyMMdd text of a date some days before today.
QString registryDateDaysAgo(int days);

// A Windows 7+ UserAssist record (72 bytes) whose last launch was at noon of date.
QByteArray launchRecord(const QDate &date, int size = 72, int fileTimeOffset = 60);
// A value of a UserAssist Count key: the ROT13 name and a launch record.
QString launchValue(const QString &decodedName, const QByteArray &record);

} // namespace UninstallTestData
