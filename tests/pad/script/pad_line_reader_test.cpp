/*
 * Feeds byte strings to PadLineReader through a read callback and compares the lines that come
 * out. Lines drives the reader as a caller must, asking AtEnd before each ReadLine, and the table
 * gives each input its own capacity. The inputs cover mixed line ends, cut lines, the end-of-file
 * mark and data that runs over the reader's buffer.
 */
#include "pad/script/pad_line_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rumo {
namespace {

std::vector<std::string> Lines(const std::string& bytes, std::size_t capacity) {
  PadBytes source{{reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}};
  auto read = [&](std::span<std::uint8_t> room) { return source.Read(room); };
  PadLineReader reader(read);
  std::vector<std::string> lines;
  while (!reader.AtEnd()) lines.push_back(reader.ReadLine(capacity).Str());
  return lines;
}

struct ReaderCase {
  const char* what;
  // A std::string with its length, since one case holds a NUL that would end a C string early.
  std::string bytes;
  std::size_t capacity;
  std::vector<std::string> lines;
};

TEST(PadLineReaderTest, SplitsAnyBytesIntoLinesCutToTheRoom) {
  const std::string longLine(5000, 'x');
  // The cases of 4095 and 4096 bytes place a CR as byte 4096 with its LF as 4097, and the mark as
  // byte 4097, so the reader must carry its state over a refill.
  const std::vector<ReaderCase> cases = {
      {"nothing", "", 255, {}},
      {"CR LF, lone CR, lone LF", "a\r\nb\rc\nd", 255, {"a", "b", "c", "d"}},
      {"empty lines", "\r\n\n\r", 255, {"", "", ""}},
      {"LF CR is two ends", "a\n\rb", 255, {"a", "", "b"}},
      {"a long line cut, its rest skipped", "abcdef\r\nxy", 3, {"abc", "xy"}},
      {"a line longer than the buffer", longLine + "\r\nz", 255, {longLine.substr(0, 255), "z"}},
      {"CR LF across the buffer's end", std::string(4095, 'y') + "\r\nz", 2, {"yy", "z"}},
      {"NUL and lone lead bytes kept",
       std::string("\0\x81\n\x9f", 4),
       255,
       {std::string("\0\x81", 2), "\x9f"}},
      // A DOS editor ends its file with Ctrl+Z: nothing from it on is a line.
      {"the DOS end-of-file mark after the last line", "a\r\nb\r\n\x1a", 255, {"a", "b"}},
      {"the mark ends the line it stands in", "a\x1a\r\nb", 255, {"a"}},
      {"the mark beyond the buffer's end", std::string(4096, 'y') + "\x1a\r\nz", 2, {"yy"}},
  };
  for (const ReaderCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Lines(c.bytes, c.capacity), c.lines);
  }
}

}  // namespace
}  // namespace rumo
