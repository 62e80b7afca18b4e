#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::emulated {

struct RegValueData
{
    std::wstring name; // as written; the default value has an empty name
    std::uint32_t type = 0;
    std::vector<std::uint8_t> data;
};

// One key of a hive held in memory. Subkeys stay sorted by their folded name
// (the order RegEnumKeyExW reports); values keep the order they were created in
// (RegEnumValueW's) and are found through an index by folded name, so a key
// with many values loads in linear time.
class RegNode
{
public:
    explicit RegNode(std::wstring name = {});

    const std::wstring &name() const { return m_name; }
    const std::wstring &foldedName() const { return m_folded; }

    const std::vector<std::unique_ptr<RegNode>> &children() const { return m_children; }
    const std::vector<RegValueData> &values() const { return m_values; }

    RegNode *child(const std::wstring &name) const;
    // The existing child, or a new one with this spelling.
    RegNode *ensureChild(const std::wstring &name);
    bool removeChild(const std::wstring &name);
    void clear();

    const RegValueData *value(const std::wstring &name) const;
    void setValue(const std::wstring &name, std::uint32_t type, std::vector<std::uint8_t> data);
    bool removeValue(const std::wstring &name);

    std::unique_ptr<RegNode> clone() const;
    // Takes over other's keys and values as applying other's part of a file
    // after this one's would have made them: keys and values already here
    // keep their spelling and place, values other sets again take its data,
    // new ones come after. other is left empty.
    void takeOver(RegNode &&other);
    bool isEmpty() const { return m_children.empty() && m_values.empty(); }

private:
    std::size_t lowerBound(const std::wstring &folded) const;

    std::wstring m_name;
    std::wstring m_folded;
    std::vector<std::unique_ptr<RegNode>> m_children;
    std::vector<RegValueData> m_values;
    std::unordered_map<std::wstring, std::size_t> m_valueIndex; // folded name -> position
};

// Walks the folded components of a path from a root.
RegNode *findNode(RegNode *root, const std::vector<std::wstring> &components);
RegNode *ensureNode(RegNode *root, const std::vector<std::wstring> &components);

} // namespace platform::emulated
