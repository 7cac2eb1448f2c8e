// Progress figures.
#include "quickvan/protocol/transfer_progress.h"

#include <algorithm>

#include "quickvan/protocol/line_codes.h"

namespace rumo {

// Turns a count of finished blocks into the figures shown, in 64 bits so the products cannot
// overflow.
TransferProgress ProgressAfter(std::uint32_t blocks, std::uint32_t size) {
  const std::uint64_t carried = std::uint64_t{blocks} * kRecordSize;
  // With 128-byte records, one block of a 200-byte file gives 128 bytes, 64 % and bar 6.
  const auto bytes = static_cast<std::uint32_t>(std::min<std::uint64_t>(carried, size));
  const int percent = size == 0 ? 100 : static_cast<int>(std::uint64_t{bytes} * 100 / size);
  return {.blocks = blocks, .bytes = bytes, .percent = percent, .bar = percent / 10};
}

}  // namespace rumo
