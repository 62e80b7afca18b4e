#include "platform/emulated/RegTree.h"

#include "platform/emulated/WideText.h"

#include <algorithm>

namespace platform::emulated {

RegNode::RegNode(std::wstring name) : m_name(std::move(name)), m_folded(fold(m_name)) {}

std::size_t RegNode::lowerBound(const std::wstring &folded) const
{
    const auto it = std::lower_bound(m_children.begin(), m_children.end(), folded,
                                     [](const std::unique_ptr<RegNode> &node, const std::wstring &key) {
                                         return node->m_folded < key;
                                     });
    return static_cast<std::size_t>(it - m_children.begin());
}

RegNode *RegNode::child(const std::wstring &name) const
{
    const std::wstring folded = fold(name);
    const std::size_t pos = lowerBound(folded);
    if (pos < m_children.size() && m_children[pos]->m_folded == folded)
        return m_children[pos].get();
    return nullptr;
}

RegNode *RegNode::ensureChild(const std::wstring &name)
{
    const std::wstring folded = fold(name);
    const std::size_t pos = lowerBound(folded);
    if (pos < m_children.size() && m_children[pos]->m_folded == folded)
        return m_children[pos].get();
    auto node = std::make_unique<RegNode>(name);
    RegNode *raw = node.get();
    m_children.insert(m_children.begin() + static_cast<std::ptrdiff_t>(pos), std::move(node));
    return raw;
}

bool RegNode::removeChild(const std::wstring &name)
{
    const std::wstring folded = fold(name);
    const std::size_t pos = lowerBound(folded);
    if (pos < m_children.size() && m_children[pos]->m_folded == folded) {
        m_children.erase(m_children.begin() + static_cast<std::ptrdiff_t>(pos));
        return true;
    }
    return false;
}

void RegNode::clear()
{
    m_children.clear();
    m_values.clear();
    m_valueIndex.clear();
}

const RegValueData *RegNode::value(const std::wstring &name) const
{
    const auto it = m_valueIndex.find(fold(name));
    return it == m_valueIndex.end() ? nullptr : &m_values[it->second];
}

void RegNode::setValue(const std::wstring &name, std::uint32_t type, std::vector<std::uint8_t> data)
{
    const auto [it, inserted] = m_valueIndex.emplace(fold(name), m_values.size());
    if (!inserted) {
        // Windows keeps the spelling the value was created with.
        RegValueData &v = m_values[it->second];
        v.type = type;
        v.data = std::move(data);
        return;
    }
    m_values.push_back(RegValueData{name, type, std::move(data)});
}

bool RegNode::removeValue(const std::wstring &name)
{
    const auto it = m_valueIndex.find(fold(name));
    if (it == m_valueIndex.end())
        return false;
    const std::size_t pos = it->second;
    m_valueIndex.erase(it);
    m_values.erase(m_values.begin() + static_cast<std::ptrdiff_t>(pos));
    for (auto &entry : m_valueIndex) {
        if (entry.second > pos)
            --entry.second;
    }
    return true;
}

std::unique_ptr<RegNode> RegNode::clone() const
{
    auto copy = std::make_unique<RegNode>(m_name);
    copy->m_values = m_values;
    copy->m_valueIndex = m_valueIndex;
    copy->m_children.reserve(m_children.size());
    for (const auto &c : m_children)
        copy->m_children.push_back(c->clone());
    return copy;
}

void RegNode::takeOver(RegNode &&other)
{
    for (RegValueData &value : other.m_values)
        setValue(value.name, value.type, std::move(value.data));
    for (std::unique_ptr<RegNode> &child : other.m_children) {
        const std::size_t pos = lowerBound(child->m_folded);
        if (pos < m_children.size() && m_children[pos]->m_folded == child->m_folded)
            m_children[pos]->takeOver(std::move(*child));
        else
            m_children.insert(m_children.begin() + static_cast<std::ptrdiff_t>(pos), std::move(child));
    }
    other.clear();
}

RegNode *findNode(RegNode *root, const std::vector<std::wstring> &components)
{
    RegNode *node = root;
    for (const auto &c : components) {
        node = node->child(c);
        if (!node)
            return nullptr;
    }
    return node;
}

RegNode *ensureNode(RegNode *root, const std::vector<std::wstring> &components)
{
    RegNode *node = root;
    for (const auto &c : components)
        node = node->ensureChild(c);
    return node;
}

} // namespace platform::emulated
