// Bytes from the far end into both Quick VAN machines: no read or write past
// a block buffer, and every transfer comes to an end.
#include <cstddef>
#include <cstdint>
#include <span>

#include "quickvan/protocol/transfer_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  rumo::FeedReceiverBytes(bytes);
  rumo::FeedSenderBytes(bytes);
  return 0;
}
