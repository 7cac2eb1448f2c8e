// What the text-memory cells look like on a Unicode terminal: each cell's
// character and how many terminal columns it takes.
#pragma once

#include <array>
#include <cstdint>

#include "platform/screen/screen.h"

namespace rumo {

struct Glyph {
  char32_t code = U' ';
  int columns = 1;  // 2 for a double-byte character

  friend bool operator==(const Glyph&, const Glyph&) = default;
};

// One-byte codes as themselves (half-width katakana as U+FF61..U+FF9F, the
// frame codes as box drawing), JIS words as the CP932 character, two columns.
// A JIS code CP932 has no character for shows as the geta mark.
[[nodiscard]] Glyph CellGlyph(std::uint16_t word);

// CellGlyph with the double-byte characters converted once each.
class GlyphTable {
 public:
  [[nodiscard]] Glyph Lookup(std::uint16_t word);

 private:
  static constexpr int kJisSide = 94;
  std::array<char32_t, std::size_t{kJisSide} * kJisSide> jis_{};  // 0: not converted yet
};

// A cell as the terminal shows it. A double-byte character takes its cell
// and covers the next one, as on the PC-9801, when that cell holds its
// second half; one whose second half was overwritten (or that stands in the
// last column) shows as a blank. A second half whose first was overwritten
// shows as a blank too: the console's right-half word always, the plain
// second byte that WriteText leaves while the cell holds the byte it held
// when last shown covered. A cell that is not visible shows as a plain blank.
struct ShownCell {
  char32_t code = U' ';
  std::uint8_t columns = 1;  // 0: covered by the character to its left
  std::uint8_t attribute = kBlankAttribute;
  std::uint8_t trail = 0;  // the one-byte code held as a second half, else 0

  friend bool operator==(const ShownCell&, const ShownCell&) = default;
};
using ShownFrame = std::array<ShownCell, kScreenCells>;

// frame holds the cells as last shown, and gets them as they are now.
void ShowCells(const Screen& screen, GlyphTable& glyphs, ShownFrame& frame);

}  // namespace rumo
