// The room left on the file system of a directory, for the run menu's check
// of the LOG directory.
#pragma once

#include <cstdint>
#include <string>

namespace rumo {

// Bytes available to the program there, divided by 1024; 0 when the
// directory cannot be measured.
[[nodiscard]] std::uint64_t FreeKb(const std::string& dir);

}  // namespace rumo
