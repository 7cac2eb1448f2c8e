// Lines of a PAD file read from untrusted bytes: any length, any bytes, a
// last line with or without its end; a line is cut to the reader's room.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/utilities/function_ref.h"
#include "platform/utilities/short_string.h"

namespace rumo {

// Where the bytes come from: fills the room given and returns how many
// bytes it put there; 0 means the end.
using PadByteSource = FunctionRef<std::size_t(std::span<std::uint8_t>)>;

// Bytes held in memory as a PadByteSource.
struct PadBytes {
  std::span<const std::uint8_t> bytes;
  std::size_t Read(std::span<std::uint8_t> room);
};

// A line ends at CR LF, a lone CR or a lone LF (files edited here end in
// LF). The bytes of a line beyond `capacity` are skipped up to its end. A
// Ctrl+Z (0x1A), the end-of-file mark DOS editors write, ends the file.
class PadLineReader {
 public:
  explicit PadLineReader(PadByteSource source) : source_(source) {}

  // No byte is left: the line read last was the file's last.
  [[nodiscard]] bool AtEnd();
  // The next line without its end, cut to capacity (at most 255); the
  // empty text at the end.
  String255 ReadLine(std::size_t capacity);
  // The same for lines of any capacity.
  std::string ReadText(std::size_t capacity);
  // How many times ReadLine was called: the number of the line read last.
  [[nodiscard]] std::uint32_t LinesRead() const { return linesRead_; }

 private:
  // The next byte without taking it; -1 at the end.
  int Peek();

  PadByteSource source_;
  std::array<std::uint8_t, 4096> buffer_{};
  std::size_t position_ = 0;
  std::size_t filled_ = 0;
  bool ended_ = false;
  std::uint32_t linesRead_ = 0;
};

}  // namespace rumo
