// One call for a fuzz target: arbitrary bytes as a PAD file through the
// line reader, the command table and the checker.
#pragma once

#include <cstdint>
#include <span>

namespace rumo {

// Checks bytes as a PAD file (no file exists for "#FILE=") and stops the
// program (abort) when a line number, an error's line or a count breaks
// the checker's own bounds, or when it passes a line the interpreter would
// refuse.
void FuzzPadChecker(std::span<const std::uint8_t> bytes);

}  // namespace rumo
