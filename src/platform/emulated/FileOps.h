#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Small POSIX file helpers of the emulated backend (paths are UTF-8 host paths).
namespace platform::emulated::fileops {

bool readFile(const std::string &path, std::vector<std::uint8_t> *bytes);
bool readText(const std::string &path, std::string *text);
// Writes a temporary file next to path and renames it over path, so readers
// see the old or the new content, never a part.
bool writeFileAtomic(const std::string &path, const void *data, std::size_t size, std::string *error);
bool writeFile(const std::string &path, const void *data, std::size_t size);
// A file of this size with no data written (sparse).
bool createSized(const std::string &path, std::uint64_t size);

bool exists(const std::string &path);
bool isDirectory(const std::string &path);
bool isRegularFile(const std::string &path);
bool makeDirs(const std::string &path);
std::string parentOf(const std::string &path);
std::string fileNameOf(const std::string &path);

// Which names of a folder listDirectory returns: all but "." and "..", or only
// those that do not start with a dot.
enum class Entries { All, Visible };
// The names in a folder in the order readdir gives them; false when the folder
// cannot be opened.
bool listDirectory(const std::string &path, std::vector<std::string> *names,
                   Entries which = Entries::All);

// Removes a tree without ever following a symbolic link (links are removed as
// links). Returns false when something could not be removed.
bool removeTree(const std::string &path);
// Hard link when source and target share a file system, else a copy that keeps
// the mode bits.
bool linkOrCopy(const std::string &source, const std::string &target);
bool copyFile(const std::string &source, const std::string &target);
// Copies a folder tree (regular files and folders; links are skipped).
bool copyTree(const std::string &source, const std::string &target);

// Lexical clean-up of an absolute path: drops empty and "." components and
// resolves ".."; false when ".." would climb above "/".
bool normalizeAbsolute(const std::string &path, std::string *out);
std::string realPath(const std::string &path); // empty when it does not resolve
std::string currentDirectory();
std::string executablePath(); // /proc/self/exe

} // namespace platform::emulated::fileops
