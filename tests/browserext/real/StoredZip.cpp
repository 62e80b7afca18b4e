/*
 * Builds a ZIP archive in memory with its entries uncompressed. add() collects names and contents,
 * and bytes() lays them out in one pass, writing each local header and its data to the output
 * while gathering the matching central directory records separately. The directory and the end
 * record follow the last entry.
 */
#include "StoredZip.h"

#include <QtEndian>

#include <array>

namespace {

quint32 crc32(const QByteArray &data)
{
    // Built on the first call and shared by later ones; each slot holds the CRC effect of one byte
    // value, so data is handled a byte at a time.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void put16(QByteArray &out, quint16 value)
{
    const quint16 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&le), 2);
}

void put32(QByteArray &out, quint32 value)
{
    const quint32 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&le), 4);
}

} // namespace

void StoredZip::add(const QString &name, const QByteArray &content)
{
    m_entries.append({name.toUtf8(), content});
}

QByteArray StoredZip::bytes() const
{
    QByteArray out;
    QByteArray directory;
    for (const auto &entry : m_entries) {
        // Taken before the local header is written, because the directory must point at its start.
        // A first entry "a.txt" of 3 bytes takes 30 + 5 + 3 = 38 bytes, so the second has offset
        // 38.
        const quint32 offset = quint32(out.size());
        const quint32 crc = crc32(entry.second);
        const quint32 size = quint32(entry.second.size());
        put32(out, 0x04034b50);
        put16(out, 10); // version needed
        put16(out, 0);  // flags
        put16(out, 0);  // stored
        put16(out, 0);  // time
        // Month 1 and day 1 are (1 << 5) | 1; a fixed date keeps the output identical for
        // identical entries.
        put16(out, 0x21); // date: 1980-01-01
        put32(out, crc);
        // Compressed and uncompressed size are equal because the data is stored as it is.
        put32(out, size);
        put32(out, size);
        put16(out, quint16(entry.first.size()));
        put16(out, 0);
        out.append(entry.first);
        out.append(entry.second);

        put32(directory, 0x02014b50);
        put16(directory, 20);
        put16(directory, 10);
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0x21);
        put32(directory, crc);
        put32(directory, size);
        put32(directory, size);
        put16(directory, quint16(entry.first.size()));
        put16(directory, 0); // extra
        put16(directory, 0); // comment
        put16(directory, 0); // disk
        put16(directory, 0); // internal attributes
        put32(directory, 0); // external attributes
        put32(directory, offset);
        directory.append(entry.first);
    }
    // Must be read before the directory is appended, as the end record needs where it begins.
    const quint32 directoryOffset = quint32(out.size());
    out.append(directory);
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, quint16(m_entries.size()));
    put16(out, quint16(m_entries.size()));
    put32(out, quint32(directory.size()));
    put32(out, directoryOffset);
    put16(out, 0);
    return out;
}
