#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Shared by the fuzz targets: a property check that stops the run with its
// location, and a scratch folder of the process's own.
namespace fuzz {

[[noreturn]] void failure(const char *condition, const char *file, int line);

// A folder created once per process below $NIMBREL_FUZZ_TMP (else $TMPDIR),
// removed when the process exits normally.
const std::string &scratchFolder();

std::string bytesAsString(const std::uint8_t *data, std::size_t size);

} // namespace fuzz

// Unlike assert(), also active in release builds: a broken property is a finding.
#define FUZZ_CHECK(condition) ((condition) ? (void)0 : ::fuzz::failure(#condition, __FILE__, __LINE__))
