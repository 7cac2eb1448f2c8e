// How data blocks are numbered on the wire: the sender's number modulo 256,
// the count byte of the replies, and the receiver's view of a sender whose
// numbering past block 255 it learns from block 256.
#pragma once

#include <cstdint>
#include <optional>

namespace rumo {

// The wire number of data block n (1, 2, 3 ...): n modulo 256.
[[nodiscard]] constexpr std::uint8_t SentBlockNumber(std::uint32_t n) {
  return static_cast<std::uint8_t>(n & 0xFF);
}

// The count byte of "A", "N" and "T": count modulo 128, plus 128.
[[nodiscard]] constexpr std::uint8_t CountByte(std::uint32_t count) {
  return static_cast<std::uint8_t>((count & 0x7F) | 0x80);
}

// The full number a reply's 7-bit value (count modulo 128) stands for: the
// first at or after from that has those low bits; absent when that lies
// past last. Any byte resolves, so no reply can send the count astray.
[[nodiscard]] constexpr std::optional<std::uint32_t> ResolveReplyCount(std::uint8_t value, std::uint32_t from,
                                                                       std::uint32_t last) {
  const std::uint32_t n = from + ((value - from) & 0x7F);
  if (n > last) return std::nullopt;
  return n;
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
