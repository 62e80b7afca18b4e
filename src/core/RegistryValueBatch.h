#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

namespace platform {
class RegKey;
struct RegValueQuery;
} // namespace platform

// Several values of one key read in one registry call, each by the rule of
// the RegistryValue function of its kind. A scan sets up one batch and reads
// it from key after key: the buffers are allocated once.
class RegistryValueBatch
{
public:
    enum class Kind {
        String,      // RegistryValue::readString: absent when longer than the buffer
        WholeString, // RegistryValue::readWholeString: a longer value is read again whole
        Dword,       // RegistryValue::readDword
    };

    // stringBytes: the fixed buffer of each string value.
    explicit RegistryValueBatch(std::uint32_t stringBytes);
    ~RegistryValueBatch();
    RegistryValueBatch(const RegistryValueBatch &) = delete;
    RegistryValueBatch &operator=(const RegistryValueBatch &) = delete;

    // Adds a value to read; returns its index for string() and dword().
    int add(const wchar_t *name, Kind kind);

    // Reads every value of the key. False when the key could not be read:
    // every value then reads as absent.
    bool read(const platform::RegKey &key);

    // The value of the last read, empty or 0 when it was absent.
    QString string(int index) const;
    quint32 dword(int index) const;

private:
    struct Slot
    {
        Kind kind;
        std::size_t offset; // into m_buffer
        std::uint32_t capacity;
        QString wholeText; // a WholeString value that needed a second read
    };

    std::uint32_t m_stringBytes;
    std::vector<Slot> m_slots;
    std::vector<platform::RegValueQuery> m_queries;
    std::vector<std::uint8_t> m_buffer;
    bool m_read = false;
};
