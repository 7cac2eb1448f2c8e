#include "platform/screen/cell_glyph.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/screen/console.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

struct GlyphCase {
  std::string name;
  std::uint16_t word;
  Glyph glyph;
};

TEST(CellGlyph, MapsCellsToTerminalCharacters) {
  const std::vector<GlyphCase> cases = {
      {"ASCII", 'A', {U'A', 1}},
      {"blank", ' ', {U' ', 1}},
      {"zero word of an erased frame", 0, {U' ', 1}},
      {"half-width katakana first", 0xA1, {U'\uFF61', 1}},
      {"half-width katakana a", 0xB1, {U'\uFF71', 1}},
      {"half-width katakana last", 0xDF, {U'\uFF9F', 1}},
      {"horizontal line", 0x95, {U'\u2500', 1}},
      {"vertical line", 0x96, {U'\u2502', 1}},
      {"top-left corner", 0x9C, {U'\u250C', 1}},
      {"top-right corner", 0x9D, {U'\u2510', 1}},
      {"bottom-left corner", 0x9E, {U'\u2514', 1}},
      {"bottom-right corner", 0x9F, {U'\u2518', 1}},
      {"kanji", 0x4114, {U'\u6F22', 2}},                                       // 漢
      {"kanji of the last JIS row", JisCellWord(0xEA, 0xA4), {U'\u7199', 2}},  // 熙
      {"NEC row 13", 0x210D, {U'\u2460', 2}},                                  // ①
      {"JIS code CP932 has no character for", 0x2109, {U'\u3013', 2}},
      {"double-byte word outside the JIS table", 0x7F01, {U'\u3013', 2}},
      {"right half alone", 0x4194, {U' ', 1}},
  };
  GlyphTable table;
  for (const auto& c : cases) {
    EXPECT_EQ(CellGlyph(c.word), c.glyph) << c.name;
    EXPECT_EQ(table.Lookup(c.word), c.glyph) << c.name;
    EXPECT_EQ(table.Lookup(c.word), c.glyph) << c.name << " (cached)";
  }
}

TEST(ShowCells, DoubleByteCharactersCoverTheNextCell) {
  Screen screen;
  WriteText(screen, 0, 0, Sjis("漢"), 7);   // the follower lands in cell 1 and is covered
  WriteText(screen, 79, 1, Sjis("漢"), 7);  // no room in the last column
  WriteText(screen, 0, 2, "ab", 7);
  screen.attributes[2 * 80 + 1] = 0x40;  // not visible
  ReverseBar(screen, 4, 3, 1, 6);
  Console console{screen};
  console.Write("\x1b[4;5H" + Sjis("漢"));
  GlyphTable glyphs;
  ShownFrame frame;
  ShowCells(screen, glyphs, frame);
  EXPECT_EQ(frame[0], (ShownCell{U'\u6F22', 2, 0xE1}));
  EXPECT_EQ(frame[1].columns, 0);
  EXPECT_EQ(frame[2], (ShownCell{U' ', 1, 0xE1}));
  EXPECT_EQ(frame[80 + 79], (ShownCell{U' ', 1, 0xE1}));
  EXPECT_EQ(frame[160], (ShownCell{U'a', 1, 0xE1}));
  EXPECT_EQ(frame[161], (ShownCell{U' ', 1, 0}));
  EXPECT_EQ(frame[240 + 4], (ShownCell{U'\u6F22', 2, 0xE1}));  // the console writes plain white
  EXPECT_EQ(frame[240 + 5], (ShownCell{U' ', 0, 0xE1}));
}

// "ア" leaves its second byte, "A", in the cell after it when WriteText draws it.
const std::string kKatakanaA = Sjis("ア");

TEST(ShowCells, AHalfCutOffShowsAsABlank) {
  GlyphTable glyphs;
  ShownFrame frame;
  Screen screen;
  WriteText(screen, 10, 0, kKatakanaA, 7);  // second half overwritten below
  Console console{screen};
  console.Write("\x1b[2;11H" + kKatakanaA);   // first half overwritten below
  WriteText(screen, 10, 2, kKatakanaA, 7);    // first half overwritten by a frame below
  WriteText(screen, 20, 2, "|B", 7);          // plain text beside a frame's edge
  WriteText(screen, 30, 2, Sjis("提供"), 7);  // the second byte of 提 is a lead byte itself
  ShowCells(screen, glyphs, frame);
  EXPECT_EQ(frame[2 * 80 + 10].code, U'\u30A2');
  EXPECT_EQ(frame[2 * 80 + 11].columns, 0);
  EXPECT_EQ(frame[2 * 80 + 30], (ShownCell{U'\u63D0', 2, 0xE1}));
  EXPECT_EQ(frame[2 * 80 + 32], (ShownCell{U'\u4F9B', 2, 0xE1}));

  WriteText(screen, 11, 0, "x", 7);
  WriteText(screen, 10, 1, "y", 7);
  DrawFrame(screen, 0, 1, 2, 10, 5);  // its right edge on column 10 of rows 1..3
  ShowCells(screen, glyphs, frame);
  EXPECT_EQ(frame[10], (ShownCell{U' ', 1, 0xE1}));
  EXPECT_EQ(frame[11], (ShownCell{U'x', 1, 0xE1}));
  EXPECT_EQ(frame[80 + 11].code, U' ');
  EXPECT_EQ(frame[2 * 80 + 10].code, U'\u2502');
  EXPECT_EQ(frame[2 * 80 + 11].code, U' ') << "the second byte showed as a letter";
  EXPECT_EQ(frame[2 * 80 + 11].columns, 1);
  EXPECT_EQ(frame[2 * 80 + 21].code, U'B');
  // Shown again, the cut half stays blank; its first half back, it is whole again.
  ShowCells(screen, glyphs, frame);
  EXPECT_EQ(frame[2 * 80 + 11].code, U' ');
  WriteText(screen, 10, 2, kKatakanaA, 7);
  ShowCells(screen, glyphs, frame);
  EXPECT_EQ(frame[2 * 80 + 10].code, U'\u30A2');
  EXPECT_EQ(frame[2 * 80 + 10].columns, 2);
}

}  // namespace
}  // namespace rumo
