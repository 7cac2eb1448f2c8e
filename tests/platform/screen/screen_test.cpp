/*
 * Checks the screen model cell by cell: text, attributes, frames, bars, saved copies, the scroll
 * region and scrolling. The tests change fresh screens through the drawing functions and read them
 * back with the cell helpers or directly. Positions are column then row, counted from 0, and cell
 * x, y has index y * 80 + x. Widths and heights of bars and frames are distances to the last cell,
 * so a width of 5 covers six cells.
 */
#include "platform/screen/screen.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/screen/screen_cells.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

struct WriteTextCase {
  std::string name;
  int x;
  int y;
  std::string text;
  int colour;
  std::vector<CellIs> cells;
};

TEST(WriteText, PutsOneByteInEachCellAndRunsOn) {
  // A colour c shows as c * 32 + 1, so 7 gives 0xE1 and 2 gives 0x41. The pair 88 9F is JIS 3021
  // and gives 0x2110, second byte high and first less 0x20 low; 9F 40 is JIS 5D21 and gives
  // 0x213D. A pair advances one cell only, which is why its second byte is read again.
  const std::vector<WriteTextCase> cases = {
      {"four letters at column 78 run on into row 1",
       78,
       0,
       "ABCD",
       7,
       {{78, 0, 'A', 0xE1}, {79, 0, 'B', 0xE1}, {0, 1, 'C', 0xE1}, {1, 1, 'D', 0xE1}, {2, 1, ' ', 0xE1}}},
      {"colour goes in bits 5..7", 0, 3, "x", 2, {{0, 3, 'x', 0x41}}},
      // 漢 is 8A BF: the pair's word, then the follower again as a one-byte code.
      {"kanji then its follower",
       10,
       5,
       Sjis("漢") + "a",
       7,
       {{10, 5, 0x4114, 0xE1}, {11, 5, 0xBF, 0xE1}, {12, 5, 'a', 0xE1}}},
      // 88 9F 40: the follower 9F is itself a lead byte and pairs with 40.
      {"a follower that is a lead byte pairs again",
       0,
       6,
       "\x88\x9F\x40",
       7,
       {{0, 6, 0x2110, 0xE1}, {1, 6, 0x213D, 0xE1}, {2, 6, '@', 0xE1}}},
      {"a lead byte at the end stays one byte", 0, 7, "a\x88", 7, {{0, 7, 'a', 0xE1}, {1, 7, 0x88, 0xE1}}},
      {"text past the last cell stops there", 78, 24, "abcd", 6, {{78, 24, 'a', 0xC1}, {79, 24, 'b', 0xC1}}},
  };
  for (const auto& c : cases) {
    Screen screen;
    WriteText(screen, c.x, c.y, c.text, c.colour);
    ExpectCells(screen, c.cells, c.name);
  }
}

TEST(WriteText, KeepsBlinkReverseAndUnderlineOfTheCell) {
  Screen screen;
  ReverseBar(screen, 0, 0, 0, 5);    // 0xA5
  UnderlineBar(screen, 1, 0, 0, 5);  // 0xA9
  // WriteText replaces only the colour bits: with colour 6, 0xA5 becomes 0xC5 and 0xA9 becomes
  // 0xC9.
  WriteText(screen, 0, 0, "ab", 6);
  ExpectCells(screen, {{0, 0, 'a', 0xC5}, {1, 0, 'b', 0xC9}}, "kept");
}

TEST(DrawFrame, DrawsTheMessageBoxFrameOfATwentyByteText) {
  Screen screen;
  WriteText(screen, 28, 12, "#", 7);
  // The arguments after the position are height, width and colour. The left edge is 29 and the
  // right 29 + 21 = 50, so the inside is 30..49, twenty cells; the rows are 11..13. The # at
  // column 28 shows that the cell left of the frame loses its text.
  DrawFrame(screen, (80 - 20) / 2 - 1, 11, 2, 21, 2);
  ExpectCells(screen,
              {{29, 11, 0x9C, 0x41},
               {30, 11, 0x95, 0x41},
               {49, 11, 0x95, 0x41},
               {50, 11, 0x9D, 0x41},
               {29, 12, 0x96, 0x41},
               {30, 12, ' ', 0xE1},
               {49, 12, ' ', 0xE1},
               {50, 12, 0x96, 0x41},
               {29, 13, 0x9E, 0x41},
               {30, 13, 0x95, 0x41},
               {50, 13, 0x9F, 0x41},
               // the cell left of every row becomes a zero word, attribute kept
               {28, 11, 0, 0xE1},
               {28, 12, 0, 0xE1},
               {28, 13, 0, 0xE1},
               {51, 12, ' ', 0xE1},
               {29, 14, ' ', 0xE1}},
              "frame");
}

TEST(DrawFrame, ColourZeroErasesTheFrame) {
  Screen screen;
  DrawFrame(screen, 10, 2, 2, 5, 5);
  WriteText(screen, 11, 3, "abcd", 7);
  // Position and size have to match the frame drawn before. The edges become zero words, the
  // right-hand corners the word 1, and the inside is blanked, so abcd goes as well.
  DrawFrame(screen, 10, 2, 2, 5, 0);
  ExpectCells(screen,
              {{10, 2, 0, 0x01},
               {11, 2, 0, 0x01},
               {15, 2, 1, 0x01},
               {10, 3, 0, 0x01},
               {11, 3, ' ', 0xE1},
               {14, 3, ' ', 0xE1},
               {15, 3, 0, 0x01},
               {10, 4, 0, 0x01},
               {15, 4, 1, 0x01}},
              "erased");
}

TEST(DrawFrame, AtTheScreenEdgesWritesNothingOutside) {
  Screen screen;
  // At column 0 no cell is left of a row: the right edge above stays. Rows
  // 25 and 26 do not exist.
  DrawFrame(screen, 0, 23, 3, 79, 5);
  // The bottom edge would be row 26, so row 24 carries only the two sides. Cell 79, 22 comes right
  // before cell 0, 23 in index order, where a step left from column 0 would land.
  ExpectCells(screen,
              {{0, 23, 0x9C, 0xA1},
               {79, 23, 0x9D, 0xA1},
               {0, 24, 0x96, 0xA1},
               {79, 24, 0x96, 0xA1},
               {79, 22, ' ', 0xE1}},
              "edges");
}

struct BarCase {
  std::string name;
  // A plain function pointer, so the lambdas in the table cannot capture.
  void (*draw)(Screen&);
  int first;  // cell indexes that change
  int last;
  std::uint8_t attribute;
  std::uint8_t around = kBlankAttribute;  // the cells just outside
};

TEST(Bars, CoverCellsXToXPlusW) {
  const std::vector<BarCase> cases = {
      {"reverse bar of the F9 label: six cells 63..68", [](Screen& s) { ReverseBar(s, 63, 24, 5, 5); },
       24 * 80 + 63, 24 * 80 + 68, 0xA5},
      {"underline bar of a whole row", [](Screen& s) { UnderlineBar(s, 0, 17, 79, 7); }, 17 * 80,
       17 * 80 + 79, 0xE9},
      {"a bar past the last cell stops there", [](Screen& s) { ReverseBar(s, 78, 24, 5, 7); }, 1998, 1999,
       0xE5},
      {"plain bar clears blink, reverse and underline",
       [](Screen& s) {
         ReverseBar(s, 0, 2, 79, 7);
         s.attributes[2 * 80 + 3] = 0xEF;
         // Cells 2..4 keep only the colour and the visible bit: 0xE5 and the 0xEF at column 3 both
         // become 0xE1.
         PlainBar(s, 2, 2, 2);
       },
       2 * 80 + 2, 2 * 80 + 4, 0xE1, 0xE5},
  };
  for (const auto& c : cases) {
    Screen screen;
    c.draw(screen);
    // One cell on each side is checked as well; a bar ending at 1999 has none after it, hence the
    // bound.
    for (int i = c.first - 1; i <= c.last + 1 && i < kScreenCells; ++i) {
      const bool inside = i >= c.first && i <= c.last;
      EXPECT_EQ(screen.attributes[i], inside ? c.attribute : c.around) << c.name << " cell " << i;
    }
  }
}

TEST(SavedScreens, KeepRowsZeroToTwentyThreeOnly) {
  Screen screen;
  WriteText(screen, 0, 5, "before", 7);
  SaveScreen(screen);
  WriteText(screen, 0, 5, "after!", 2);
  WriteText(screen, 0, 24, "key row", 7);
  RestoreScreen(screen);
  EXPECT_EQ(Word(screen, 0, 5), 'b');
  EXPECT_EQ(Attr(screen, 0, 5), 0xE1);
  EXPECT_EQ(Word(screen, 0, 24), 'k');  // row 24 drawn after the save stays
  EXPECT_TRUE(screen.saved.empty());
}

TEST(SavedScreens, TenthSaveIsIgnoredAndRestoresWalkBackTheNine) {
  Screen screen;
  // Ten marks, 1 to 9 and then the character after 9; the tenth reaches the screen but is not
  // saved.
  for (char mark = '1'; mark <= '9' + 1; ++mark) {
    WriteText(screen, 0, 0, std::string(1, mark), 7);
    SaveScreen(screen);
  }
  EXPECT_EQ(screen.saved.size(), 9U);
  PeekScreen(screen);
  EXPECT_EQ(Word(screen, 0, 0), '9');
  EXPECT_EQ(screen.saved.size(), 9U);
  for (char expected = '9'; expected >= '1'; --expected) {
    RestoreScreen(screen);  // the tenth save's restore brings back the ninth copy
    EXPECT_EQ(Word(screen, 0, 0), expected);
  }
  WriteText(screen, 0, 0, "x", 7);
  RestoreScreen(screen);  // none left: nothing happens
  PeekScreen(screen);
  EXPECT_EQ(Word(screen, 0, 0), 'x');
}

TEST(WorkArea, CursorAndScrollRegion) {
  Screen screen;
  // Rows count from 1 here and from 0 in scrollTop and ScrollBottom: 2..24 becomes 1..23.
  SetScrollRegion(screen, 2, 24);
  EXPECT_EQ(screen.scrollTop, 1);
  EXPECT_EQ(ScrollBottom(screen), 23);
  SetScrollRegion(screen, 20, 3);  // inverted: kept as it was
  EXPECT_EQ(screen.scrollTop, 1);
  EXPECT_EQ(ScrollBottom(screen), 23);
  SetCursor(screen, 12, 7);
  EXPECT_EQ(CursorX(screen), 12);
  EXPECT_EQ(CursorY(screen), 7);
  SetCursor(screen, 100, -3);  // the console never writes outside the screen
  EXPECT_EQ(CursorX(screen), 79);
  EXPECT_EQ(CursorY(screen), 0);
  const auto before = screen.generation;
  HideCursor(screen);
  EXPECT_FALSE(screen.cursorVisible);
  EXPECT_GT(screen.generation, before);
  ShowCursor(screen);
  EXPECT_TRUE(screen.cursorVisible);
}

TEST(ScrollRows, MovesRowsAndBlanksTheOpenedOnes) {
  Screen screen;
  for (int y = 0; y < kScreenRows; ++y)
    WriteText(screen, 0, y, std::string(1, static_cast<char>('a' + y)), 2);
  ScrollRows(screen, 1, 23, 1);
  EXPECT_EQ(Word(screen, 0, 0), 'a');
  EXPECT_EQ(Word(screen, 0, 1), 'c');
  EXPECT_EQ(Word(screen, 0, 22), 'x');
  EXPECT_EQ(Word(screen, 0, 23), ' ');
  EXPECT_EQ(Attr(screen, 0, 23), kBlankAttribute);
  EXPECT_EQ(Word(screen, 0, 24), 'y');
  // A negative count moves rows down: c goes from row 1 to row 3.
  ScrollRows(screen, 1, 23, -2);
  EXPECT_EQ(Word(screen, 0, 1), ' ');
  EXPECT_EQ(Word(screen, 0, 2), ' ');
  EXPECT_EQ(Word(screen, 0, 3), 'c');
  ScrollRows(screen, 0, 24, 99);  // more than the region: all blank
  EXPECT_EQ(Word(screen, 0, 24), ' ');
}

// A scroll renumbers rows instead of moving cells: whatever order the rows
// are kept in, the screen must read, compare, save and clear as it shows.
TEST(ScrollRows, ScrolledScreenReadsComparesSavesAndClearsAsItShows) {
  auto row = [](int i) { return std::string(80, static_cast<char>('A' + i)); };
  Screen screen;
  for (int y = 0; y < kScreenRows; ++y) WriteText(screen, 0, y, row(y), y % 8);
  // The first scroll drops rows 2..4 and opens 18..20. The second moves rows 5..21 down by two,
  // dropping 22 and 23 and opening 5 and 6. The third drops row 0 and opens 10.
  ScrollRows(screen, 2, 20, 3);
  ScrollRows(screen, 5, 23, -2);
  ScrollRows(screen, 0, 10, 1);
  // Drawn afresh, row by row, as the three scrolls leave it.
  const std::vector<int> shown = {1,  5,  6,  7,  -1, -1, 8,  9,  10, 11, -1, 12, 13,
                                  14, 15, 16, 17, 18, 19, 20, -1, -1, -1, 21, 24};
  Screen expected;
  for (int y = 0; y < kScreenRows; ++y) {
    // -1 stands for an opened row, which the fresh screen already has blank.
    if (shown[y] >= 0) WriteText(expected, 0, y, row(shown[y]), shown[y] % 8);
  }
  for (int i = 0; i < kScreenCells; ++i) {
    ASSERT_EQ(screen.text[i], expected.text[i]) << "cell " << i;
    ASSERT_EQ(screen.attributes[i], expected.attributes[i]) << "cell " << i;
  }
  EXPECT_TRUE(screen.text == expected.text);
  EXPECT_TRUE(screen.attributes == expected.attributes);
  // The conversion to a plain array has to deliver the cells in shown order too.
  const std::array<std::uint16_t, kScreenCells> cells = screen.text;
  EXPECT_TRUE(expected.text == cells);

  // Saved in one order of rows, given back in another.
  SaveScreen(screen);
  ScrollRows(screen, 0, 23, 5);
  RestoreScreen(screen);
  EXPECT_TRUE(screen.text == expected.text);
  EXPECT_TRUE(screen.attributes == expected.attributes);

  // A range across rows that are not kept side by side.
  FillCells(screen, 2 * kScreenColumns + 70, 3 * kScreenColumns + 9, 0x41);
  EXPECT_EQ(Word(screen, 69, 2), 'G');
  EXPECT_EQ(Word(screen, 70, 2), ' ');
  EXPECT_EQ(Attr(screen, 79, 2), 0x41);
  EXPECT_EQ(Word(screen, 9, 3), ' ');
  EXPECT_EQ(Attr(screen, 9, 3), 0x41);
  EXPECT_EQ(Word(screen, 10, 3), 'H');
  EXPECT_EQ(Word(screen, 79, 1), 'F');
}

}  // namespace
}  // namespace rumo
