#include "platform/utilities/sjis_chars.h"

namespace rumo {

// The conversion's byte arithmetic: hi = first * 2 and lo = second - 0x1F, both
// 8-bit; a lo that is not negative as a signed byte (second below 0x9F) is
// moved down by 0x22 (or 0x21 from 0x80 on, past the hole at 0x7F), wrapping
// in 8 bits; then the 16-bit sum with 0x1FA1, masked to two 7-bit bytes.
std::uint16_t SjisToJis(std::uint8_t first, std::uint8_t second) {
  const auto hi = static_cast<std::uint8_t>(first * 2);
  auto lo = static_cast<std::uint8_t>(second - 0x1F);
  if ((lo & 0x80) == 0) lo = static_cast<std::uint8_t>(lo + 0xDE + (lo < 0x61 ? 1 : 0));
  return static_cast<std::uint16_t>((hi * 256 + lo + 0x1FA1) & 0x7F7F);
}

}  // namespace rumo
