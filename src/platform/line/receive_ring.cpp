// The ring's index arithmetic: one writer, one reader, 8193 slots.
#include "platform/line/receive_ring.h"

#include <algorithm>

namespace rumo {

void ReceiveRing::Reset() {
  std::fill_n(slots.begin(), kRingLastSlot, std::uint8_t{0});
  writeIndex = 0;
  readIndex = 0;
}

bool ReceiveRing::Put(std::uint8_t byte) {
  if (Free() == 0) return false;
  slots[writeIndex] = byte;
  writeIndex = NextRingIndex(writeIndex);
  return true;
}

std::span<std::uint8_t> ReceiveRing::FreeSpan() {
  // With writeIndex 8190 and readIndex 100, Free() is 102, but only 3 slots remain before the
  // ring's end, so the span is 3.
  const std::size_t toEnd = kRingSlots - writeIndex;
  return std::span<std::uint8_t>(slots).subspan(writeIndex, std::min(Free(), toEnd));
}

void ReceiveRing::Commit(std::size_t n) {
  n = std::min(n, FreeSpan().size());
  // A block that fills the last slot wraps to the start: 8190 + 3 gives 0.
  writeIndex = static_cast<std::uint16_t>((writeIndex + n) % kRingSlots);
}

}  // namespace rumo
