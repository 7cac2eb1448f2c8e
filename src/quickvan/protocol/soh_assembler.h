// The receiver's block assembler: takes the sender's bytes one at a time and
// hands out whole, valid SOH blocks. Bytes outside a block (noise, EOT) are
// handed out one by one; a frame that fails its checks is given up from its
// next SOH on, so a lost or corrupted byte costs one block, not the stream.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "quickvan/protocol/soh_block.h"

namespace rumo {

enum class SohInputKind : std::uint8_t {
  kNone,       // the byte went into a block still being assembled
  kLooseByte,  // a byte outside any block
  kBlock,      // a valid block is complete: Block() holds it
  kBadFrame,   // 132 bytes from an SOH failed their checks and were dropped
};

struct SohInput {
  SohInputKind kind = SohInputKind::kNone;
  std::uint8_t byte = 0;                  // kLooseByte
  SohKind blockKind = SohKind::kInvalid;  // kBlock
};

class SohAssembler {
 public:
  // Takes bytes from the first on until one makes an input, or all of them;
  // used is the number taken. A frame's bytes are copied in one go.
  SohInput Take(std::span<const std::uint8_t> bytes, std::size_t& used);
  SohInput Take(std::uint8_t byte) {
    std::size_t used = 0;
    return Take(std::span(&byte, 1), used);
  }
  // The block of the last kBlock, until the next Take.
  [[nodiscard]] SohFrame Block() const { return buffer_; }

 private:
  std::array<std::uint8_t, kSohBlockSize> buffer_{};
  std::size_t length_ = 0;
};

}  // namespace rumo
