// Bytes as a PAD file through the line reader, the command table and the
// checker: every error's line and every count stays in the checker's bounds.
#include <cstddef>
#include <cstdint>
#include <span>

#include "pad/script/pad_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rumo::FuzzPadChecker(std::span(data, size));
  return 0;
}
