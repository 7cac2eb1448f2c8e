// The reply blocks the receiver sends, STX to CR under a Sum7: RINIT, VRPOS,
// the acknowledgements "A" and "N" and VSTAT, built and recognised.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace rumo {

enum class ReplyKind : std::uint8_t { kRinit, kVrpos, kAcknowledgement, kNegative, kVstat, kOther };

struct Reply {
  ReplyKind kind = ReplyKind::kOther;
  std::uint8_t count = 0;  // "A", "T": blocks received, "N": the block wanted next; modulo 128
  int window = 0;          // RINIT: the window, 0 when unreadable
};

// A whole block from STX to CR. Absent when it is too short or its chk (the
// byte before CR) is not Sum7 of the bytes before it, so a RINIT with a NUL
// before its chk passes (a NUL adds nothing to the sum).
[[nodiscard]] std::optional<Reply> ParseReply(std::span<const std::uint8_t> block);

// STX "R" 0x80 "1" "0" w1 w2 "0" chk CR.
[[nodiscard]] std::string RinitBlock(int window);

// STX "P" 0x80 chk CR: data from the start of the file.
[[nodiscard]] std::string VrposBlock();

// STX "A" c chk CR, c = count modulo 128 + 128: the blocks taken so far.
[[nodiscard]] std::string AcknowledgementBlock(std::uint32_t count);

// STX "N" c chk CR, c = wanted modulo 128 + 128: the block the receiver
// wants next, which the sender goes back to.
[[nodiscard]] std::string NegativeBlock(std::uint32_t wanted);

// STX "T" c "0" chk CR.
[[nodiscard]] std::string VstatBlock(std::uint32_t count);

}  // namespace rumo
