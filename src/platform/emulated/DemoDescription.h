#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::emulated {

// The description a demo machine is generated from: a folder of ".reg" files
// (imported as they stand) and ".files" lists (folders, files with sizes or
// content, copied trees, stand-in programs, icons, indirect strings), applied in
// file-name order. The format is documented in tools/demogen/README.md.
class DemoDescription
{
public:
    bool load(const std::string &folder, std::string *error);

    // Changes whenever any file of the description (data folders included) changes.
    const std::string &hash() const { return m_hash; }

    // The description's files by name, size and modification time alone,
    // without reading them: while it stays the same, a machine built from the
    // description is current. Empty when the folder cannot be listed, and
    // while a file was changed in the last seconds: a second change within
    // the clock's step would keep its time, so such files are read each time.
    static std::string fingerprint(const std::string &folder);

    // Applies the description to a machine folder that already has its skeleton.
    bool applyTo(const std::string &root, std::string *error) const;

private:
    struct Source
    {
        std::string name; // relative to the folder
        std::string text;
    };

    bool applyFiles(const std::string &root, const Source &source, std::string *error) const;

    std::string m_folder;
    std::vector<Source> m_sources; // .reg and .files, in order
    std::vector<Source> m_userHives; // users/<SID>.reg: other users' HKEY_CURRENT_USER
    std::string m_hash;
};

} // namespace platform::emulated
