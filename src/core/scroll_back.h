// The scroll-back store of received lines: 257 slots of a ShortString of 82
// (slots 0..255 used) with the number of the line each holds; 0 marks an
// empty slot.
#pragma once

#include <array>
#include <cstdint>

#include "platform/utilities/short_string.h"

namespace rumo {

inline constexpr int kScrollBackSlots = 256;

struct ScrollBack {
  std::array<ShortString<82>, kScrollBackSlots + 1> line;
  std::array<std::int32_t, kScrollBackSlots + 1> number{};
  std::uint8_t nextSlot = 0;  // filled by the next completed line
  std::uint8_t viewTop = 1;   // shown on row 1 while browsing
  std::int32_t lineCount = 0;
};

}  // namespace rumo
