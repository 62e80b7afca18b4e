/*
 * Works out the extension id from a packed extension held in memory. The fixed 12-byte prefix
 * gives the header length, two nested field lookups pull the public key out of that header, and
 * its hash is spelled in letters. Malformed input ends in an empty result at whichever step
 * notices it.
 */
#include "CrxId.h"

#include <QCryptographicHash>
#include <QtEndian>

namespace {

// Protocol-buffer reading, just enough for CrxFileHeader.
bool readVarint(const QByteArray &data, qsizetype *pos, quint64 *value)
{
    *value = 0;
    // Seven bits per byte, lowest group first: AC 02 gives 0x2C + (2 << 7) = 300. Running out of
    // data before a byte with a clear top bit is a failure.
    for (int shift = 0; shift < 64 && *pos < data.size(); shift += 7) {
        const quint8 byte = quint8(data.at((*pos)++));
        *value |= quint64(byte & 0x7F) << shift;
        if (!(byte & 0x80))
            return true;
    }
    return false;
}

// The first length-delimited field numbered field in message.
QByteArray lengthDelimited(const QByteArray &message, quint64 field)
{
    qsizetype pos = 0;
    while (pos < message.size()) {
        quint64 key = 0;
        if (!readVarint(message, &pos, &key))
            return QByteArray();
        const quint64 wireType = key & 7;
        quint64 value = 0;
        if (wireType == 0) {
            if (!readVarint(message, &pos, &value))
                return QByteArray();
        } else if (wireType == 2) {
            // Comparing with the bytes left keeps both the returned slice and the skip inside
            // message.
            if (!readVarint(message, &pos, &value) || value > quint64(message.size() - pos))
                return QByteArray();
            if ((key >> 3) == field)
                return message.mid(pos, qsizetype(value));
            pos += qsizetype(value);
        } else if (wireType == 5) {
            pos += 4;
        } else if (wireType == 1) {
            pos += 8;
        } else {
            return QByteArray();
        }
    }
    return QByteArray();
}

} // namespace

QString crxExtensionId(const QByteArray &crx)
{
    if (crx.size() < 12 || !crx.startsWith("Cr24") || qFromLittleEndian<quint32>(crx.constData() + 4) != 3)
        return QString();
    const quint32 headerSize = qFromLittleEndian<quint32>(crx.constData() + 8);
    const QByteArray header = crx.mid(12, headerSize);
    // CrxFileHeader.sha256_with_rsa (2) → AsymmetricKeyProof.public_key (1).
    const QByteArray publicKey = lengthDelimited(lengthDelimited(header, 2), 1);
    if (publicKey.isEmpty())
        return QString();
    const QByteArray digest = QCryptographicHash::hash(publicKey, QCryptographicHash::Sha256).left(16).toHex();
    QString id;
    // Each hexadecimal digit is an offset from 'a', so 3f becomes "dp" and 16 bytes give 32
    // letters.
    for (const char digit : digest)
        id.append(QChar(u'a' + QByteArray(1, digit).toInt(nullptr, 16)));
    return id;
}
