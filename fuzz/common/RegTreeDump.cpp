#include "RegTreeDump.h"

#include "platform/emulated/RegTree.h"
#include "platform/emulated/WideText.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace fuzz {

std::string regTreeDump(const platform::emulated::RegNode &root)
{
    using platform::emulated::RegNode;
    std::string out;
    // Iterative, in the order keys are enumerated: depth costs no stack.
    std::vector<std::pair<const RegNode *, int>> pending = {{&root, 0}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        out += std::string(static_cast<std::size_t>(depth), ' ') + "[" + platform::emulated::toUtf8(node->name()) + "]\n";
        for (const auto &value : node->values()) {
            out += std::string(static_cast<std::size_t>(depth), ' ') + " \"" + platform::emulated::toUtf8(value.name)
                   + "\" " + std::to_string(value.type) + ":";
            for (std::uint8_t byte : value.data) {
                char hex[4];
                std::snprintf(hex, sizeof hex, "%02x", byte);
                out += hex;
            }
            out += "\n";
        }
        const auto &children = node->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            pending.emplace_back(it->get(), depth + 1);
    }
    return out;
}

} // namespace fuzz
