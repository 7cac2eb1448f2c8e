// Bytes as a structure file and as host menu lines: every table stays in its
// bounds, the check takes any bytes, and what the captures write reads back
// as written and holds together.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "patrol/structure/structure_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rumo::FuzzStructureInput(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
