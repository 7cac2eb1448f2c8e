// Assembling reply blocks byte by byte.
#include "quickvan/protocol/reply_assembler.h"

#include "quickvan/protocol/line_codes.h"

namespace rumo {

// Collects a reply in buffer_, where length_ is both the write position and the mark of an open
// block; the caller reads Block() before the next Take.
ReplyInput ReplyAssembler::Take(std::uint8_t byte) {
  if (byte == kStx) {
    buffer_[0] = kStx;
    length_ = 1;
    return {};
  }
  const bool control = byte < 0x20 && byte != 0 && byte != kCr;
  if (length_ == 0 || control) {
    length_ = 0;
    return {.kind = ReplyInputKind::kLooseByte, .byte = byte};
  }
  if (length_ == buffer_.size()) {
    length_ = 0;
    return {};
  }
  buffer_[length_++] = byte;
  if (byte != kCr) return {};
  // blockLength_ outlives the reset of length_, so Block() still spans the finished reply.
  blockLength_ = length_;
  length_ = 0;
  return {.kind = ReplyInputKind::kBlock};
}

}  // namespace rumo
