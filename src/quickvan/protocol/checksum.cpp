// Sum8 and Sum7.
#include "quickvan/protocol/checksum.h"

namespace rumo {

std::uint8_t Sum8(std::span<const std::uint8_t> bytes) {
  std::uint8_t sum = 0;
  // The cast drops the carry: 0xFF + 0x02 leaves 0x01.
  for (const std::uint8_t b : bytes) sum = static_cast<std::uint8_t>(sum + b);
  return sum;
}

std::uint8_t Sum7(std::span<const std::uint8_t> bytes) {
  // Sum8's wrap leaves the low seven bits intact: 0x105 gives 0x85.
  return static_cast<std::uint8_t>((Sum8(bytes) & 0x7F) | 0x80);
}

}  // namespace rumo
