// The type-ahead buffer: a bounded ring of decoded key bytes, each with the
// SHIFT state the terminal reported for it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace rumo {

inline constexpr std::size_t kKeyQueueSize = 256;

struct QueuedKey {
  std::uint8_t byte = 0;
  bool shifted = false;  // the terminal reported SHIFT with this key
};

// Decoded keys never outnumber the terminal bytes they came from, so reading
// no more bytes than it has room for loses none.
struct KeyQueue {
  std::array<QueuedKey, kKeyQueueSize> keys{};
  std::size_t head = 0;
  std::size_t count = 0;
};

[[nodiscard]] std::size_t KeyQueueRoom(const KeyQueue& queue);
// The caller makes sure there is room.
void PushKey(KeyQueue& queue, QueuedKey key);
// The caller makes sure the queue is not empty.
QueuedKey PopKey(KeyQueue& queue);
[[nodiscard]] bool QueueHolds(const KeyQueue& queue, std::uint8_t byte);

}  // namespace rumo
