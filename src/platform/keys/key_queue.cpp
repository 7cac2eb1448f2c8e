// The type-ahead ring: keys go in at head + count and come out at head.
#include "platform/keys/key_queue.h"

namespace rumo {

std::size_t KeyQueueRoom(const KeyQueue& queue) { return queue.keys.size() - queue.count; }

void PushKey(KeyQueue& queue, QueuedKey key) {
  queue.keys[(queue.head + queue.count) % queue.keys.size()] = key;
  ++queue.count;
}

QueuedKey PopKey(KeyQueue& queue) {
  const QueuedKey key = queue.keys[queue.head];
  queue.head = (queue.head + 1) % queue.keys.size();
  --queue.count;
  return key;
}

bool QueueHolds(const KeyQueue& queue, std::uint8_t byte) {
  for (std::size_t i = 0; i < queue.count; ++i) {
    if (queue.keys[(queue.head + i) % queue.keys.size()].byte == byte) return true;
  }
  return false;
}

}  // namespace rumo
