// Building and recognising the reply blocks.
#include "quickvan/protocol/reply_block.h"

#include "quickvan/protocol/block_numbering.h"
#include "quickvan/protocol/checksum.h"
#include "quickvan/protocol/line_codes.h"
#include "quickvan/protocol/window_digits.h"

namespace rumo {
namespace {

// Turns reply blocks into Reply values and back, with Sum7 closing a block on one side and
// checking it on the other. ParseReply tests the frame first, then the type byte and the fields
// that type needs; a block with a good checksum but an unknown type or missing fields comes back
// as kOther, not absent. The builders hand only the body to Closed.
constexpr std::size_t kShortestReply = 4;  // STX, type, chk, CR

// body behind STX, then its Sum7 and CR.
std::string Closed(const std::string& body) {
  std::string block(1, static_cast<char>(kStx));
  block += body;
  block += static_cast<char>(Sum7(AsBytes(block)));
  block += static_cast<char>(kCr);
  return block;
}

}  // namespace

std::optional<Reply> ParseReply(std::span<const std::uint8_t> block) {
  const std::size_t n = block.size();
  if (n < kShortestReply || block[0] != kStx || block[n - 1] != kCr) return std::nullopt;
  if (block[n - 2] != Sum7(block.first(n - 2))) return std::nullopt;
  // body still begins with the STX, so the type is body[1], which the four-byte minimum guarantees
  // to exist.
  const std::span<const std::uint8_t> body = block.first(n - 2);
  Reply reply;
  const bool marked = body.size() >= 3 && (body[2] & 0x80) != 0;
  switch (body[1]) {
    case 'R':
      if (body.size() >= 7 && body[2] == 0x80) {
        reply.kind = ReplyKind::kRinit;
        reply.window = WindowDigits(body[5], body[6]);
      }
      break;
    case 'P':
      if (marked) reply.kind = ReplyKind::kVrpos;
      break;
    case 'A':
    case 'N':
    case 'T':
      if (marked) {
        reply.kind = body[1] == 'A'   ? ReplyKind::kAcknowledgement
                     : body[1] == 'N' ? ReplyKind::kNegative
                                      : ReplyKind::kVstat;
        // Block 300 travels as 172 (300 modulo 128 is 44, plus 128) and masks back to 44, so the
        // count alone cannot tell block 44 from block 172.
        reply.count = static_cast<std::uint8_t>(body[2] & 0x7F);
      }
      break;
    default: break;
  }
  return reply;
}

std::string RinitBlock(int window) {
  // The literal is split because a hex escape takes in every hex digit that follows, and "\x8010"
  // would be one oversized character.
  return Closed(
      "R\x80"
      "10" +
      WindowText(window) + "0");
}

std::string VrposBlock() { return Closed("P\x80"); }

std::string AcknowledgementBlock(std::uint32_t count) {
  return Closed({'A', static_cast<char>(CountByte(count))});
}

std::string NegativeBlock(std::uint32_t wanted) {
  return Closed({'N', static_cast<char>(CountByte(wanted))});
}

std::string VstatBlock(std::uint32_t count) {
  return Closed({'T', static_cast<char>(CountByte(count)), '0'});
}

}  // namespace rumo
