/*
 * Feeds bytes to a Console and checks the cells, attributes and cursor it leaves in the Screen it
 * was built on. Tables cover control codes, escape sequences and the edges of the screen, with a
 * fresh screen for each case. The fixture tests look at scrolling, the function-key row, the bell
 * and overlong sequences. WriteText and SetCursor prepare the screen directly, past the console's
 * parser. Expected positions count from 0, while CUP and HVP count rows and columns from 1.
 */
#include "platform/screen/console.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/screen/screen_cells.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

// Only the listed cells are compared, each with its attribute; a CellIs given without one expects
// kBlankAttribute. The cursor is the position after the whole input.
struct ConsoleCase {
  std::string name;
  std::string input;
  std::vector<CellIs> cells;
  int cursorX;
  int cursorY;
};

class ConsoleTest : public ::testing::Test {
 protected:
  // The qualified call is needed: inside the class the member Word hides the function of that
  // name.
  [[nodiscard]] std::uint16_t Word(int x, int y) const { return rumo::Word(screen, x, y); }
  [[nodiscard]] std::uint8_t Attr(int x, int y) const { return rumo::Attr(screen, x, y); }

  Screen screen;
  Console console{screen};
};

TEST(Console, ControlCodesAndEscapeSequences) {
  // An attribute holds the colour in bits 5..7; bit 0 is visible, bit 1 blink, bit 2 reverse and
  // bit 3 underline. SGR 31 gives colour 2, so 2 * 32 + 1 = 0x41; SGR 44 gives colour 1 reversed,
  // 0x20 + 4 + 1 = 0x25. ESC = takes row and column as characters offset by 0x20: % is 5 and * is
  // 10. A kanji word has the second JIS byte high and the first less 0x20 low: JIS 3441 gives
  // 0x4114, and its right half adds 0x80.
  const std::vector<ConsoleCase> cases = {
      {"text at the cursor", "AB", {{0, 0, 'A'}, {1, 0, 'B'}}, 2, 0},
      {"CR LF", "AB\r\nC", {{0, 1, 'C'}}, 1, 1},
      {"LF alone keeps the column", "AB\nC", {{2, 1, 'C'}, {0, 1, ' '}}, 3, 1},
      {"BS moves left without erasing", "AB\bC\b\b\b", {{0, 0, 'A'}, {1, 0, 'C'}}, 0, 0},
      {"HT to the next multiple of 8", "A\tB", {{8, 0, 'B'}, {1, 0, ' '}}, 9, 0},
      {"HT stops at the last column", "\x1b[1;78H\t\t", {}, 79, 0},
      {"VT up, FF right", "\x1b[3;3H\x0b\x0c\x0c", {}, 4, 1},
      {"0x1E homes",
       "AB\r\nCD\x1e"
       "E",
       {{0, 0, 'E'}, {1, 0, 'B'}},
       1,
       0},
      {"0x1A clears and homes", "AB\r\nCD\x1a", {{0, 0, ' '}, {1, 1, ' '}}, 0, 0},
      {"ESC * clears and homes", "AB\x1b*", {{0, 0, ' '}}, 0, 0},
      {"BEL writes nothing",
       "A\x07"
       "B",
       {{1, 0, 'B'}},
       2,
       0},
      {"CUP is 1-based, row then column", "\x1b[5;10HX", {{9, 4, 'X'}}, 10, 4},
      {"CUP without parameters homes", "AB\x1b[HX", {{0, 0, 'X'}}, 1, 0},
      {"HVP", "\x1b[2;3fX", {{2, 1, 'X'}}, 3, 1},
      {"CUP stays above the function-key row", "\x1b[99;99H", {}, 79, 23},
      {"CUU CUD CUF CUB", "\x1b[5;5H\x1b[2A\x1b[B\x1b[3C\x1b[D", {}, 6, 3},
      {"cursor moves stop at the edges", "\x1b[9A\x1b[99D\x1b[0C", {}, 1, 0},
      {"EL erases to the end of the row",
       "ABCDE\x1b[1;3H\x1b[K",
       {{1, 0, 'B'}, {2, 0, ' '}, {4, 0, ' '}},
       2,
       0},
      {"EL 1 erases up to the cursor", "ABCDE\x1b[1;3H\x1b[1K", {{2, 0, ' '}, {3, 0, 'D'}}, 2, 0},
      {"EL 2 erases the row", "ABCDE\r\nF\x1b[1;3H\x1b[2K", {{4, 0, ' '}, {0, 1, 'F'}}, 2, 0},
      {"ED 0 erases to the end of the screen",
       "AB\r\nCD\x1b[1;2H\x1b[J",
       {{0, 0, 'A'}, {1, 0, ' '}, {0, 1, ' '}},
       1,
       0},
      {"ED 1 erases from the start",
       "AB\r\nCD\x1b[2;1H\x1b[1J",
       {{1, 0, ' '}, {0, 1, ' '}, {1, 1, 'D'}},
       0,
       1},
      {"ED 2 clears and homes", "AB\r\nCD\x1b[2J", {{0, 0, ' '}, {1, 1, ' '}}, 0, 0},
      {"SGR ANSI colour", "\x1b[31mR", {{0, 0, 'R', 0x41}}, 1, 0},
      {"SGR PC-9801 colour", "\x1b[18mB\x1b[21mY", {{0, 0, 'B', 0x21}, {1, 0, 'Y', 0xC1}}, 2, 0},
      {"SGR background colour shows reversed", "\x1b[44mB", {{0, 0, 'B', 0x25}}, 1, 0},
      {"SGR reverse, underline, blink, secret",
       "\x1b[7mR\x1b[0;4mU\x1b[m\x1b[5mB\x1b[0;8mS",
       {{0, 0, 'R', 0xE5}, {1, 0, 'U', 0xE9}, {2, 0, 'B', 0xE3}, {3, 0, 'S', 0xE0}},
       4,
       0},
      {"SGR several at once, then reset", "\x1b[5;36mC\x1b[mW", {{0, 0, 'C', 0xA3}, {1, 0, 'W', 0xE1}}, 2, 0},
      {"save and restore the cursor", "\x1b[3;4H\x1b[s\x1b[HAB\x1b[uX", {{3, 2, 'X'}}, 4, 2},
      {"ESC = row column", "\x1b=%*X", {{10, 5, 'X'}}, 11, 5},
      {"ESC E is CR LF, ESC D is LF",
       "AB\x1b"
       "EC\x1b"
       "DD",
       {{0, 1, 'C'}, {1, 2, 'D'}},
       2,
       2},
      {"unknown sequences are swallowed",
       "\x1b[6n\x1b[?25l\x1b[1;2;3xA\x1bZB\x1b(C",
       {{0, 0, 'A'}, {1, 0, 'B'}, {2, 0, 'C'}},
       3,
       0},
      {"a control code breaks a sequence off and still acts", "\x1b[12\r\nA", {{0, 1, 'A'}}, 1, 1},
      {"ESC inside a sequence starts a new one", "\x1b[5\x1b[2;2HA", {{1, 1, 'A'}}, 2, 1},
      // 漢 (8A BF): the JIS word and its right half
      {"Shift-JIS pair takes two cells",
       Sjis("漢") + "a",
       {{0, 0, 0x4114}, {1, 0, 0x4194}, {2, 0, 'a'}},
       3,
       0},
      {"a pair is never split across the row end",
       "\x1b[1;80H" + Sjis("漢"),
       {{79, 0, ' '}, {0, 1, 0x4114}, {1, 1, 0x4194}},
       2,
       1},
      {"a lead byte without its second byte shows alone",
       "\x88\rA\x88\x1b[CB",
       {{0, 0, 'A'}, {1, 0, 0x88}, {3, 0, 'B'}},
       4,
       0},
      {"half-width katakana are one byte", Sjis("ｱｲ"), {{0, 0, 0xB1}, {1, 0, 0xB2}}, 2, 0},
  };
  for (const auto& c : cases) {
    Screen screen;
    Console console{screen};
    console.Write(c.input);
    ExpectCells(screen, c.cells, c.name);
    EXPECT_EQ(CursorX(screen), c.cursorX) << c.name;
    EXPECT_EQ(CursorY(screen), c.cursorY) << c.name;
  }
}

TEST_F(ConsoleTest, CursorOffAndOn) {
  // The sense is inverted: setting the mode with h hides the cursor, resetting it with l shows it.
  console.Write("\x1b[>5h");
  EXPECT_FALSE(screen.cursorVisible);
  console.Write("\x1b[>5l");
  EXPECT_TRUE(screen.cursorVisible);
}

TEST_F(ConsoleTest, ScrollsInsideTheScrollRegionOnly) {
  SetScrollRegion(screen, 2, 24);  // row 0 is the status row
  WriteText(screen, 0, 0, "status", 6);
  WriteText(screen, 0, 24, "keys", 7);
  SetCursor(screen, 0, 1);
  // 24 lines go into 23 rows. The line end after w, on row 23, scrolls a out and the one after x
  // scrolls b out, which leaves c on top and the last row blank.
  for (int i = 0; i < 24; ++i) console.Write(std::string(1, static_cast<char>('a' + i)) + "\r\n");
  EXPECT_EQ(Word(0, 0), 's');
  EXPECT_EQ(Attr(0, 0), 0xC1);
  EXPECT_EQ(Word(0, 1), 'c');  // a and b scrolled out
  EXPECT_EQ(Word(0, 22), 'x');
  EXPECT_EQ(Word(0, 23), ' ');  // the opened row
  EXPECT_EQ(Word(0, 24), 'k');
  EXPECT_EQ(CursorY(screen), 23);
}

TEST_F(ConsoleTest, WrapsAtTheRowEndAndScrollsAtTheLastCell) {
  SetCursor(screen, 78, 23);
  // B fills the last cell of row 23 and the cursor wraps at once; the region scrolls, so A and B
  // move up to row 22 and C starts the opened row.
  console.Write("ABC");
  EXPECT_EQ(Word(78, 22), 'A');
  EXPECT_EQ(Word(79, 22), 'B');
  EXPECT_EQ(Word(0, 23), 'C');
  EXPECT_EQ(CursorX(screen), 1);
  EXPECT_EQ(CursorY(screen), 23);
}

// Where characters stop fitting in the cursor's row, and a work-area
// cursor that a program left outside the screen: the console writes inside
// the screen only, holding the cursor at its edges.
TEST(Console, CharactersAndPairsAtTheEdgesOfTheRowAndTheScreen) {
  struct EdgeCase {
    const char* name;
    int x;  // stored in the work area as they are
    int y;
    std::string input;
    std::vector<CellIs> cells;
    int cursorX;
    int cursorY;
  };
  const std::string kan = Sjis("漢");
  // A pair at 77 leaves the cursor at 79 on the same row; at 78 it fills the row and the cursor is
  // already on the next. Row 24 lies below the scroll region, yet a cursor held there still writes
  // there.
  const std::vector<EdgeCase> cases = {
      {"a pair at column 77 fits", 77, 0, kan, {{77, 0, 0x4114}, {78, 0, 0x4194}, {79, 0, ' '}}, 79, 0},
      {"a pair at column 78 takes the last two cells", 78, 0, kan, {{78, 0, 0x4114}, {79, 0, 0x4194}}, 0, 1},
      {"a character at column 79 ends the row", 79, 3, "AB", {{79, 3, 'A'}, {0, 4, 'B'}}, 1, 4},
      {"a column past the row end is the last", 85, 2, "A", {{79, 2, 'A'}}, 0, 3},
      {"a column left of the screen is the first", -4, 2, kan, {{0, 2, 0x4114}, {1, 2, 0x4194}}, 2, 2},
      {"a row below the screen is the last", 3, 30, "A" + kan, {{3, 24, 'A'}, {4, 24, 0x4114}}, 6, 24},
      {"a row above the screen is the first", 3, -1, "A", {{3, 0, 'A'}}, 4, 0},
  };
  for (const EdgeCase& c : cases) {
    Screen screen;
    Console console{screen};
    // Stored directly because SetCursor would bring the values inside the screen before the
    // console saw them.
    screen.cursorX = c.x;
    screen.cursorY = c.y;
    console.Write("\x1b[32m" + c.input);
    for (CellIs cell : c.cells) {
      // SGR 32 gives colour 4, which sets written cells apart from blank ones; those keep the
      // default attribute.
      if (cell.word != ' ') cell.attribute = ColourAttribute(4);
      ExpectCells(screen, {cell}, c.name);
    }
    EXPECT_EQ(CursorX(screen), c.cursorX) << c.name;
    EXPECT_EQ(CursorY(screen), c.cursorY) << c.name;
  }
}

// Write takes runs of characters a row at a time: what it leaves is what
// the same bytes put one by one leave, wherever the text is cut into writes.
TEST(Console, WriteLeavesWhatPutLeaves) {
  std::string text;
  for (int i = 0; i < 60; ++i) {
    // The colour changes each round and the run of x goes from 0 to 12 bytes, so text meets the
    // row end at shifting columns.
    text += Sjis("漢字ｶﾅ混じりの行、") + std::to_string(i) + "\x1b[3" + std::to_string(i % 8) + "m" +
            std::string(static_cast<std::size_t>(i % 13), 'x') + Sjis("終わり") + "\x1b[m";
    text += i % 3 == 0 ? "\r\n" : "\t";
    if (i % 10 == 0) text += "\x81\x7f\x82\r\n";  // pairs broken by a bad trail byte and by a CR
  }
  // A cut of 1 splits every pair and every sequence between writes, so the console has to carry a
  // half-read one over; the full size makes a single write.
  for (const std::size_t cut : {std::size_t{1}, std::size_t{7}, std::size_t{80}, text.size()}) {
    SCOPED_TRACE(cut);
    Screen byBytes;
    Console perByte{byBytes};
    for (const char c : text) perByte.Put(static_cast<std::uint8_t>(c));
    Screen byRuns;
    Console runs{byRuns};
    for (std::size_t at = 0; at < text.size(); at += cut) runs.Write(std::string_view(text).substr(at, cut));
    EXPECT_TRUE(byBytes.text == byRuns.text);
    EXPECT_TRUE(byBytes.attributes == byRuns.attributes);
    EXPECT_EQ(byBytes.cursorX, byRuns.cursorX);
    EXPECT_EQ(byBytes.cursorY, byRuns.cursorY);
  }
}

TEST_F(ConsoleTest, ReverseIndexScrollsDownAtTheTop) {
  SetScrollRegion(screen, 2, 24);
  WriteText(screen, 0, 1, "first", 7);
  SetCursor(screen, 0, 1);
  // ESC M on the top row of the region cannot move up, so it scrolls the region down and opens row
  // 1.
  console.Write("\x1bM");
  EXPECT_EQ(Word(0, 1), ' ');
  EXPECT_EQ(Word(0, 2), 'f');
}

TEST_F(ConsoleTest, FunctionKeyRowIsDrawnFromTheLabels) {
  KeyLabels labels;
  labels[0] = Sjis("切断 ");
  labels[6] = Sjis("ﾒﾆｭｰ ");
  labels[8] = Sjis("支援 ");
  labels[9] = "End";  // shorter labels are blank-filled
  console.SetKeyLabels(labels);
  // F1 at columns 4..9: a blank and the five label bytes, reversed.
  EXPECT_EQ(Word(3, 24), ' ');
  EXPECT_EQ(Attr(3, 24), 0xE1);
  EXPECT_EQ(Word(4, 24), ' ');
  EXPECT_EQ(Attr(4, 24), 0xE5);
  EXPECT_EQ(Word(5, 24), 0x5A20);  // 切
  EXPECT_EQ(Word(6, 24), 0x5AA0);  // its right half
  EXPECT_EQ(Word(9, 24), ' ');
  EXPECT_EQ(Attr(9, 24), 0xE5);
  EXPECT_EQ(Attr(10, 24), 0xE1);
  EXPECT_EQ(Word(KeyLabelColumn(6) + 1, 24), 0xD2);  // ﾒ
  EXPECT_EQ(KeyLabelColumn(8), 63);                  // F9's label, overwritten by " AUTO "
  EXPECT_EQ(KeyLabelColumn(7), 56);                  // F8's, by " 送信 "
  // F10's six cells are 70..75: a blank, End in 71..73, then blanks up to the end of the reversed
  // bar.
  EXPECT_EQ(Word(73, 24), 'd');
  EXPECT_EQ(Word(74, 24), ' ');
  EXPECT_EQ(Attr(75, 24), 0xE5);
  EXPECT_EQ(Attr(76, 24), 0xE1);

  // The program writes over the row; a cleared screen shows the labels again.
  WriteText(screen, 63, 24, " AUTO ", 7);
  WriteText(screen, 0, 3, "text", 7);
  // Clearing through the console redraws the row from the stored labels, so F9's first kanji is
  // back at 63 + 1.
  ClearScreen(console);
  EXPECT_EQ(Word(64, 24), JisCellWord(0x8E, 0x78));  // 支
  EXPECT_EQ(Word(0, 3), ' ');
  EXPECT_EQ(console.KeyRowLabels()[9].View(), "End");
}

TEST_F(ConsoleTest, HiddenKeyRowGivesItsRowToTheConsole) {
  // With the key row hidden the scroll region grows by row 24, and CUP can reach it as row 25.
  console.Write("\x1b[>1h");
  EXPECT_FALSE(console.KeyRowShown());
  EXPECT_EQ(Attr(4, 24), 0xE1);
  EXPECT_EQ(ScrollBottom(screen), 24);
  console.Write("\x1b[25;1HZ");
  EXPECT_EQ(Word(0, 24), 'Z');
  console.Write("\x1b[>1l");
  EXPECT_TRUE(console.KeyRowShown());
  EXPECT_EQ(ScrollBottom(screen), 23);
  EXPECT_EQ(Attr(4, 24), 0xE5);
  // Z left the cursor on row 24; showing the labels takes that row back, so the cursor moves up to
  // 23.
  EXPECT_EQ(CursorY(screen), 23);
}

TEST_F(ConsoleTest, BellIsCountedAndPassedOn) {
  int rung = 0;
  console.SetBellHook([&rung] { ++rung; });
  Print(console, "\x07x\x07");
  EXPECT_EQ(console.BellCount(), 2);
  EXPECT_EQ(rung, 2);
}

TEST_F(ConsoleTest, PrintLineEndsTheLine) {
  PrintLine(console, Sjis("EXITで復帰"));
  EXPECT_EQ(Word(0, 0), 'E');
  EXPECT_EQ(CursorX(screen), 0);
  EXPECT_EQ(CursorY(screen), 1);
}

TEST_F(ConsoleTest, HostBytesCannotOverrunTheParser) {
  // Endless digits and parameters: storage stays bounded and the sequence
  // still ends at its final byte (the column, parameter 102, is dropped).
  console.Write("\x1b[" + std::string(5000, '9') + ";" + std::string(100, ';') + "2HA");
  // The nines stop at 9999, which CUP holds to row 23, and the empty column counts as 1, so A
  // lands in column 0.
  EXPECT_EQ(Word(0, 23), 'A');
  // Every byte value through the console, at every cursor position: the
  // sanitizers see no access outside the screen.
  std::string all;
  for (int round = 0; round < 8; ++round) {
    // 37 is odd, so b * 37 takes each of the 256 byte values once in a round; round shifts the
    // series by one.
    for (int b = 0; b < 256; ++b) all += static_cast<char>((b * 37 + round) & 0xFF);
  }
  console.Write(all);
  EXPECT_LE(CursorX(screen), 79);
  EXPECT_LE(CursorY(screen), 24);
}

TEST(ConsoleParser, KeepsAtMostEightParametersEachAtMost9999) {
  ConsoleParser parser;
  ConsoleEvent event;
  // Each call replaces event, so what remains is the event of the final m.
  for (const char c : std::string("\x1b[>12345;2;3;4;5;6;7;8;9;10m")) event = FeedConsole(parser, c);
  EXPECT_EQ(event.kind, ConsoleEventKind::kCsi);
  EXPECT_EQ(event.byte, 'm');
  EXPECT_EQ(parser.marker, '>');
  EXPECT_EQ(parser.paramCount, kMaxConsoleParams);
  EXPECT_EQ(ConsoleParam(parser, 0, 1), 9999);
  EXPECT_EQ(ConsoleParam(parser, 7, 1), 8);
  // Index 8 is past the eight kept parameters, so the given default 1 comes back, not the 9 that
  // was sent.
  EXPECT_EQ(ConsoleParam(parser, 8, 1), 1);
}

}  // namespace
}  // namespace rumo
