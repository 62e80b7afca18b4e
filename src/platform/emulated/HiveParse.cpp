#include "platform/emulated/HiveParse.h"

#include "platform/emulated/RegTree.h"

#include <algorithm>
#include <cstring>
#include <system_error>
#include <thread>

namespace platform::emulated {

namespace {

// Below this a file is parsed in one piece: starting threads would cost more.
constexpr std::size_t kPartMinimum = 256 * 1024;
constexpr unsigned kMostParts = 4;

// One part of a file: its bytes (after the first part, behind a copy of the
// header line) and the lines of the file before it.
struct Part
{
    std::vector<std::uint8_t> bytes;
    int linesBefore = 0;
    RegNode localMachine;
    RegNode currentUser;
    Status status = kSuccess;
    std::string problem;
    bool unreadable = false; // a line the parser could not read, not a foreign key
};

// Line breaks as the parser counts them: CR LF, a lone CR and a lone LF are one each.
int linesIn(const std::uint8_t *begin, const std::uint8_t *end)
{
    int lines = 0;
    for (const std::uint8_t *p = begin; p < end; ++p) {
        if (*p == '\n' || (*p == '\r' && (p + 1 == end || p[1] != '\n')))
            ++lines;
    }
    return lines;
}

// The header line with its line break, when the file starts with one the
// parser accepts; empty otherwise (the file is then parsed whole, which
// reports the fault as it should).
std::vector<std::uint8_t> headerLine(const std::vector<std::uint8_t> &bytes)
{
    std::size_t start = 0;
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
        start = 3;
    for (const char *header : {"Windows Registry Editor Version 5.00", "REGEDIT4"}) {
        const std::size_t n = std::strlen(header);
        if (bytes.size() < start + n + 1 || std::memcmp(bytes.data() + start, header, n) != 0)
            continue;
        const std::size_t after = start + n;
        if (bytes[after] == '\n')
            return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(after + 1)};
        if (bytes[after] == '\r' && after + 1 < bytes.size() && bytes[after + 1] == '\n')
            return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(after + 2)};
    }
    return {};
}

// Whether a key line may start at: a "[" right after a line break that does
// not end a line continued by a backslash.
bool startsKeyLine(const std::vector<std::uint8_t> &bytes, std::size_t at)
{
    if (bytes[at] != '[' || (bytes[at - 1] != '\n' && bytes[at - 1] != '\r'))
        return false;
    std::size_t before = at - 1;
    while (before > 0 && (bytes[before] == '\n' || bytes[before] == '\r'))
        --before;
    while (before > 0 && (bytes[before] == ' ' || bytes[before] == '\t'))
        --before;
    return bytes[before] != '\\';
}

// Where the parts begin: at key lines near even shares of the file, so no
// part starts inside a value.
std::vector<std::size_t> partStarts(const std::vector<std::uint8_t> &bytes, unsigned parts)
{
    std::vector<std::size_t> starts{0};
    for (unsigned k = 1; k < parts; ++k) {
        std::size_t at = std::max(bytes.size() / parts * k, starts.back() + 1);
        while (at < bytes.size() && !startsKeyLine(bytes, at))
            ++at;
        if (at >= bytes.size())
            break;
        starts.push_back(at);
    }
    return starts;
}

Status parseWhole(const std::vector<std::uint8_t> &bytes, const std::string &file, Hive which, RegNode *root,
                  std::string *problem)
{
    RegImport parser;
    const Status status = parseHive(bytes, file, which, {}, parser, problem);
    if (status != kSuccess)
        return status;
    RegNode other;
    if (which == Hive::LocalMachine)
        parser.moveInto(root, &other);
    else
        parser.moveInto(&other, root);
    return kSuccess;
}

void parsePart(Part &part, const std::string &file, Hive which)
{
    RegImport parser;
    // A later part's first line is the copied header: its own line 2 is the
    // file's line linesBefore + 1.
    const int lineOffset = part.linesBefore == 0 ? 0 : part.linesBefore - 1;
    part.status = parseHive(part.bytes, file, which, {}, parser, &part.problem, lineOffset);
    part.unreadable = part.status != kSuccess && parser.error().line != 0;
    part.bytes = {};
    if (part.status == kSuccess)
        parser.moveInto(&part.localMachine, &part.currentUser);
}

} // namespace

Status parseHive(const std::vector<std::uint8_t> &bytes, const std::string &file, Hive which,
                 const RegImport::OperationFilter &keep, RegImport &parser, std::string *problem, int lineOffset)
{
    // A hive file only creates its own keys and sets their values; the check
    // sees every operation, also those keep drops.
    int foreignLine = 0;
    parser.setFilter([&](const RegOperation &op, const RegKeyRef &key) {
        const bool plain = op.kind == RegOperation::Kind::CreateKey || op.kind == RegOperation::Kind::SetValue;
        if ((key.hive != which || !plain) && foreignLine == 0)
            foreignLine = op.line;
        return !keep || keep(op, key);
    });
    const bool parsed = parser.parse(bytes);
    parser.setFilter({});
    if (!parsed) {
        RegImport::Error error = parser.error();
        error.line += lineOffset;
        *problem = file + " " + error.toString();
        return kRegistryCorrupt;
    }
    if (foreignLine != 0) {
        *problem = file + " line " + std::to_string(foreignLine + lineOffset) + ": not a key of this hive";
        return kRegistryCorrupt;
    }
    return kSuccess;
}

Status loadHive(const std::vector<std::uint8_t> &bytes, const std::string &file, Hive which, RegNode *root,
                std::string *problem)
{
    const unsigned parts = std::min(kMostParts, std::max(1u, std::thread::hardware_concurrency()));
    const std::vector<std::uint8_t> header = bytes.size() >= kPartMinimum && parts > 1 ? headerLine(bytes)
                                                                                        : std::vector<std::uint8_t>();
    const std::vector<std::size_t> starts = header.empty() ? std::vector<std::size_t>{0} : partStarts(bytes, parts);
    if (starts.size() < 2)
        return parseWhole(bytes, file, which, root, problem);

    std::vector<Part> split(starts.size());
    int lines = 0;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const auto begin = bytes.begin() + static_cast<std::ptrdiff_t>(starts[i]);
        const auto end = i + 1 < starts.size() ? bytes.begin() + static_cast<std::ptrdiff_t>(starts[i + 1]) : bytes.end();
        Part &part = split[i];
        if (i > 0) {
            lines += linesIn(bytes.data() + starts[i - 1], bytes.data() + starts[i]);
            part.linesBefore = lines;
            part.bytes.reserve(header.size() + std::size_t(end - begin));
            part.bytes = header;
        }
        part.bytes.insert(part.bytes.end(), begin, end);
    }
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < split.size(); ++i) {
        try {
            threads.emplace_back([&split, i, &file, which] { parsePart(split[i], file, which); });
        } catch (const std::system_error &) {
            parsePart(split[i], file, which); // no thread to be had: here, in turn
        }
    }
    parsePart(split[0], file, which);
    for (std::thread &thread : threads)
        thread.join();

    // As one parse would: the first line the parser cannot read, else the
    // first key of another hive.
    for (const bool unreadable : {true, false}) {
        for (const Part &part : split) {
            if (part.status != kSuccess && part.unreadable == unreadable) {
                *problem = part.problem;
                return part.status;
            }
        }
    }
    for (Part &part : split)
        root->takeOver(std::move(which == Hive::LocalMachine ? part.localMachine : part.currentUser));
    return kSuccess;
}

} // namespace platform::emulated
