#pragma once

#include "platform/Registry.h"
#include "platform/Status.h"
#include "platform/emulated/RegImport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::emulated {

class RegNode;

// Parses a hive file's bytes with the checks of a load: the file only creates
// keys of its own hive and sets their values. keep chooses the operations kept
// (all without it); the check still sees every one. Lines in problem are
// those of the file, lineOffset added to the ones the parser counts.
Status parseHive(const std::vector<std::uint8_t> &bytes, const std::string &file, Hive which,
                 const RegImport::OperationFilter &keep, RegImport &parser, std::string *problem,
                 int lineOffset = 0);

// Loads a hive file into root (an empty key): the tree, and the first problem
// in file order, are those of one parse of the whole file. A large file is
// parsed in parts on threads of their own, each part into a tree of its own,
// and the trees are joined in file order; a hive file only creates keys and
// sets values, so joining them gives what applying the whole file would.
Status loadHive(const std::vector<std::uint8_t> &bytes, const std::string &file, Hive which, RegNode *root,
                std::string *problem);

} // namespace platform::emulated
