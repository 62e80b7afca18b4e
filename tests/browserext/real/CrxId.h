#pragma once

#include <QByteArray>
#include <QString>

// The extension id Chromium gives a packed extension (.crx, format 3): the
// first 16 bytes of the SHA-256 of the signing public key, written with the
// letters a to p for the hexadecimal digits. Empty when the file is not a CRX3.
QString crxExtensionId(const QByteArray &crx);
