// A file written whole or not at all: the bytes go to a temporary beside it,
// which takes the file's name only once they are all on disk.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace rumo {

// Writes path owner-only (0600). Any failure removes the temporary, leaves
// a file already at path as it was and ends the process with the run-time
// error report.
void ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace rumo
