// Splitting PAD bytes into lines through a fixed buffer, so that a file of
// any length is read in constant memory.
#include "pad/script/pad_line_reader.h"

#include <algorithm>

#include "platform/utilities/control_bytes.h"

namespace rumo {

std::size_t PadBytes::Read(std::span<std::uint8_t> room) {
  const std::size_t n = std::min(room.size(), bytes.size());
  std::copy_n(bytes.begin(), n, room.begin());
  bytes = bytes.subspan(n);
  return n;
}

int PadLineReader::Peek() {
  if (position_ == filled_ && !ended_) {
    filled_ = std::min(source_(buffer_), buffer_.size());
    position_ = 0;
    ended_ = filled_ == 0;
  }
  if (position_ < filled_ && buffer_[position_] == kSub) {
    // A DOS editor's end-of-file mark: what follows it is not the file's.
    ended_ = true;
    filled_ = position_;
  }
  return position_ < filled_ ? buffer_[position_] : -1;
}

bool PadLineReader::AtEnd() { return Peek() < 0; }

String255 PadLineReader::ReadLine(std::size_t capacity) {
  return {ReadText(std::min<std::size_t>(capacity, String255::kCapacity))};
}

std::string PadLineReader::ReadText(std::size_t capacity) {
  if (linesRead_ < UINT32_MAX) ++linesRead_;
  std::string line;
  for (int c = Peek(); c >= 0; c = Peek()) {
    ++position_;
    if (c == '\n') break;
    if (c == '\r') {
      if (Peek() == '\n') ++position_;
      break;
    }
    if (line.size() < capacity) line += static_cast<char>(c);
  }
  return line;
}

}  // namespace rumo
