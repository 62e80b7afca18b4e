#pragma once

#include <string>

namespace platform::emulated {
class RegNode;
}

namespace fuzz {

// Everything a registry tree holds, as text: key names as spelled, values in
// their order with type and bytes. Two trees hold the same data when their
// dumps are equal.
std::string regTreeDump(const platform::emulated::RegNode &root);

} // namespace fuzz
