// The path mapping of the emulated machine: every Windows path lands inside
// the machine (drive C: below drive_c, anything else below no-such-drive), a
// drive C: path maps back to itself, and "inside drive C:" means below
// <root>/drive_c, not beside it (drive_c2, a sibling of the machine root).

#include "FuzzSupport.h"

#include "platform/emulated/FileOps.h"
#include "platform/emulated/MachineState.h"
#include "platform/emulated/PathMapping.h"
#include "platform/emulated/WideText.h"

#include <algorithm>

using namespace platform::emulated;

namespace {

bool below(const std::string &path, const std::string &folder)
{
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

bool atOrBelow(const std::string &path, const std::string &folder)
{
    return path == folder || below(path, folder);
}

const Machine &machine()
{
    static const Machine m = [] {
        const std::string root = fuzz::scratchFolder() + "/machine";
        for (const char *folder : {"/drive_c/Windows/System32", "/drive_c/Program Files/App", "/drive_c/Users/demo",
                                   "/drive_c2/Windows", "2/drive_c/Windows"})
            fileops::makeDirs(root + folder);
        fileops::writeFile(root + "/" + kNoSuchDrive, "", 0);
        Machine made;
        made.root = root;
        made.realRoot = fileops::realPath(root);
        return made;
    }();
    return m;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const Machine &m = machine();
    // The first byte says where the path starts: as given, inside the machine
    // root, or in the folder beside it whose name extends the root's.
    std::string text = fuzz::bytesAsString(data + 1, size - 1);
    if (data[0] % 3 == 1)
        text = m.root + text;
    else if (data[0] % 3 == 2)
        text = m.root + "2" + text;
    const std::wstring path = fromUtf8(text);

    const std::string host = mapToHost(m, path);
    std::string normal;
    FUZZ_CHECK(fileops::normalizeAbsolute(host, &normal) && normal == host);
    FUZZ_CHECK(host.find('\0') == std::string::npos);
    FUZZ_CHECK(atOrBelow(host, m.root));
    if (path.empty() || path[0] != L'/')
        FUZZ_CHECK(atOrBelow(host, m.driveC()) || below(host, m.root + "/" + kNoSuchDrive));
    if (atOrBelow(host, m.driveC())) {
        const std::wstring windows = mapToWindows(m, host);
        FUZZ_CHECK(windows.compare(0, 3, L"C:\\") == 0);
        FUZZ_CHECK(mapToHost(m, windows) == host);
    }

    // The same text as a host path.
    std::string hostNormal;
    const bool absolute = fileops::normalizeAbsolute(text, &hostNormal);
    const bool inside = absolute && (below(hostNormal, m.driveC()) || below(hostNormal, m.realDriveC()));
    if (inside) {
        FUZZ_CHECK(isInsideDriveC(m, text));
    } else if (isInsideDriveC(m, text)) {
        // Only through a link that really leads below drive_c.
        FUZZ_CHECK(absolute && below(fileops::realPath(hostNormal), m.realDriveC()));
    }
    // mapToWindows takes either separator (callers hand it "\\Windows" as well).
    std::string slashed = text;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    std::string slashedNormal;
    if (fileops::normalizeAbsolute(slashed, &slashedNormal) && text.find('\0') == std::string::npos) {
        const std::wstring windows = mapToWindows(m, text);
        const bool onC = atOrBelow(slashedNormal, m.driveC()) || atOrBelow(slashedNormal, m.realDriveC());
        FUZZ_CHECK((windows.compare(0, 3, L"C:\\") == 0) == onC);
        FUZZ_CHECK(onC || windows.compare(0, 2, L"Z:") == 0);
    }
    return 0;
}
