// ReceiveRing: the 8193-slot ring of received line bytes, filled by the pump
// and emptied by the one consumer; a byte in it is never overwritten.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace rumo {

inline constexpr std::uint16_t kRingLastSlot = 8192;
inline constexpr std::size_t kRingSlots = kRingLastSlot + 1;
// One slot always stays empty, so that a full ring is not mistaken for an
// empty one.
inline constexpr std::size_t kRingCapacity = kRingSlots - 1;

// An index moves from slot 8192 back to 0.
[[nodiscard]] constexpr std::uint16_t NextRingIndex(std::uint16_t index) {
  return index >= kRingLastSlot ? 0 : static_cast<std::uint16_t>(index + 1);
}

struct ReceiveRing {
  std::array<std::uint8_t, kRingSlots> slots{};
  std::uint16_t writeIndex = 0;  // next slot the writer fills
  std::uint16_t readIndex = 0;   // next slot the consumer takes

  // As start-up leaves it: both indexes 0 and the first 8192 slots zero.
  void Reset();

  // Unread bytes: (write - read) mod 8193. Inline: the consumer's flow
  // control asks after every byte.
  [[nodiscard]] std::size_t Fill() const {
    return writeIndex >= readIndex ? std::size_t{writeIndex} - readIndex
                                   : kRingSlots - readIndex + writeIndex;
  }
  // Bytes the writer may still store: 8192 - Fill().
  [[nodiscard]] std::size_t Free() const { return kRingCapacity - Fill(); }
  [[nodiscard]] bool Empty() const { return writeIndex == readIndex; }

  // The oldest unread byte, which then counts as read; 0 on an empty ring,
  // which stays as it is. Inline: the consumer calls it for every byte.
  std::uint8_t Take() {
    if (Empty()) return 0;
    const std::uint8_t byte = slots[readIndex];
    readIndex = NextRingIndex(readIndex);
    return byte;
  }
  // The unread bytes from the read index up to the writer or the ring's
  // end, for a consumer that takes a block in place and then calls Consume.
  [[nodiscard]] std::span<const std::uint8_t> UnreadSpan() const {
    const std::size_t end = writeIndex >= readIndex ? writeIndex : kRingSlots;
    return std::span<const std::uint8_t>(slots).subspan(readIndex, end - readIndex);
  }
  // Counts the first n bytes of UnreadSpan() as read (n is cut to its size).
  void Consume(std::size_t n) {
    n = std::min(n, UnreadSpan().size());
    readIndex = static_cast<std::uint16_t>((readIndex + n) % kRingSlots);
  }
  // Every unread byte is dropped (read index := write index).
  void DiscardUnread() { readIndex = writeIndex; }

  // Stores one byte; false (and nothing stored) when the ring is full.
  bool Put(std::uint8_t byte);
  // The free slots from the write index up to the reader or the ring's end,
  // for a writer that copies a block in place and then calls Commit.
  [[nodiscard]] std::span<std::uint8_t> FreeSpan();
  // Counts the first n bytes of FreeSpan() as written (n is cut to its size).
  void Commit(std::size_t n);
};

}  // namespace rumo
