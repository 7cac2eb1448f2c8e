// How data blocks are numbered on the wire: the sender's number modulo 256,
// the count byte of the replies, and the receiver's view of a sender whose
// numbering past block 255 it learns from block 256.
#pragma once

#include <cstdint>

namespace rumo {

// The wire number of data block n (1, 2, 3 ...): n modulo 256.
[[nodiscard]] constexpr std::uint8_t SentBlockNumber(std::uint32_t n) {
  return static_cast<std::uint8_t>(n & 0xFF);
}

// The count byte of "A", "N" and "T": count modulo 128, plus 128.
[[nodiscard]] constexpr std::uint8_t CountByte(std::uint32_t count) {
  return static_cast<std::uint8_t>((count & 0x7F) | 0x80);
}

// The full count a reply's count (modulo 128) stands for, given that the
// receiver cannot hold more than sent blocks nor lag more than 127 behind.
[[nodiscard]] constexpr std::uint32_t CountFromReply(std::uint8_t count, std::uint32_t sent) {
  return sent - ((sent - count) & 0x7F);
}

// Senders number blocks modulo 256 (block 256 is 0) or skip 0 (block 256 is
// 1, as a control block also carries 0). The two agree up to block 255; the
// receiver takes either at block 256 and keeps to the one it met.
struct BlockNumbering {
  enum class Scheme : std::uint8_t { kUnsettled, kModulo256, kSkipZero };
  Scheme scheme = Scheme::kUnsettled;

  // wire is the number of block n under the scheme (either one while unsettled).
  [[nodiscard]] bool Matches(std::uint32_t n, std::uint8_t wire) const;
  // Block n arrived numbered wire: from block 256 on, the scheme is settled.
  void Take(std::uint32_t n, std::uint8_t wire);
};

}  // namespace rumo
