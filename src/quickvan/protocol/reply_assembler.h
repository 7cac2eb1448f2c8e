// The sender's reply assembler: takes the receiver's bytes one at a time and
// hands out each block from STX to CR (at most kMaxReplySize bytes) and each
// single byte outside a block (NAK, ACK, CAN, noise).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace rumo {

// The longest reply, a RINIT with a NUL before its chk, is 11 bytes.
inline constexpr std::size_t kMaxReplySize = 16;

enum class ReplyInputKind : std::uint8_t { kNone, kLooseByte, kBlock };

struct ReplyInput {
  ReplyInputKind kind = ReplyInputKind::kNone;
  std::uint8_t byte = 0;  // kLooseByte
};

class ReplyAssembler {
 public:
  // An STX starts a block afresh; a control byte other than NUL and CR ends
  // a block begun and is handed out alone; a block too long is dropped.
  ReplyInput Take(std::uint8_t byte);
  // The block of the last kBlock, until the next Take.
  [[nodiscard]] std::span<const std::uint8_t> Block() const { return std::span(buffer_).first(blockLength_); }

 private:
  std::array<std::uint8_t, kMaxReplySize> buffer_{};
  std::size_t length_ = 0;  // 0: outside a block
  std::size_t blockLength_ = 0;
};

}  // namespace rumo
