// Assembling SOH blocks byte by byte within one block's buffer.
#include "quickvan/protocol/soh_assembler.h"

#include <algorithm>

namespace rumo {

SohInput SohAssembler::Take(std::span<const std::uint8_t> bytes, std::size_t& used) {
  used = 0;
  while (used < bytes.size()) {
    if (length_ == 0) {
      const std::uint8_t byte = bytes[used++];
      if (byte != kSoh) return {.kind = SohInputKind::kLooseByte, .byte = byte};
      buffer_[0] = kSoh;
      length_ = 1;
      continue;
    }
    const std::size_t n = std::min(kSohBlockSize - length_, bytes.size() - used);
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(used), n,
                buffer_.begin() + static_cast<std::ptrdiff_t>(length_));
    length_ += n;
    used += n;
    if (length_ < kSohBlockSize) break;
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
  return {};
}

}  // namespace rumo
