// Assembling SOH blocks byte by byte within one block's buffer.
#include "quickvan/protocol/soh_assembler.h"

#include <algorithm>

namespace rumo {

SohInput SohAssembler::Take(std::uint8_t byte) {
  if (length_ == 0) {
    if (byte != kSoh) return {.kind = SohInputKind::kLooseByte, .byte = byte};
    buffer_[0] = kSoh;
    length_ = 1;
    return {};
  }
  buffer_[length_++] = byte;
  if (length_ < kSohBlockSize) return {};
  const SohKind kind = ClassifySohBlock(Block());
  if (kind != SohKind::kInvalid) {
    length_ = 0;
    return {.kind = SohInputKind::kBlock, .blockKind = kind};
  }
  // The next SOH inside the failed frame may begin the real block.
  const auto next = std::find(buffer_.begin() + 1, buffer_.end(), kSoh);
  length_ = static_cast<std::size_t>(buffer_.end() - next);
  std::copy(next, buffer_.end(), buffer_.begin());
  return {.kind = SohInputKind::kBadFrame};
}

}  // namespace rumo
