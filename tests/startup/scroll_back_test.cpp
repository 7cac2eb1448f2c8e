#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/machine/key_print.h"
#include "platform/machine/key_wait.h"
#include "platform/utilities/sjis_text.h"
#include "startup/keys_during_reception.h"
#include "startup/scroll_back_view.h"
#include "startup/terminal_fixture.h"

namespace rumo {
namespace {

class ScrollBackTest : public TerminalFixture, public ::testing::Test {
 protected:
  // The key as the terminal loop takes it: read, then the scroll keys.
  void Press(std::string_view key) {
    keys.Type(key);
    const Key read = ReadKey(machine);
    ASSERT_TRUE(read.IsProgramKey());
    ScrollBackKeys(program, read);
  }

  [[nodiscard]] bool Underlined(int x, int y) const {
    return (machine.screen.attributes[y * kScreenColumns + x] & kAttrUnderline) != 0;
  }

  // The cells from x, y hold the text, whatever their attributes (a text
  // that ends in a double-byte character is written with a blank after it).
  [[nodiscard]] ::testing::AssertionResult Shows(int x, int y, std::string_view utf8) const {
    Screen expected;
    const std::string sjis = Sjis(utf8);
    WriteText(expected, x, y, sjis, kWhite);
    const int first = y * kScreenColumns + x;
    for (int i = first; i < first + static_cast<int>(sjis.size()); ++i) {
      if (machine.screen.text[i] != expected.text[i]) {
        return ::testing::AssertionFailure() << "cell " << i - first << ": " << machine.screen.text[i];
      }
    }
    return ::testing::AssertionSuccess();
  }

  // Row y as either Redraw or the terminal wrote it, without trailing blanks.
  [[nodiscard]] std::string ScreenRow(int y) const {
    std::string text;
    for (int x = 0; x < kScreenColumns; ++x) {
      const std::uint16_t word = machine.screen.text[y * kScreenColumns + x];
      text += word == 0 ? ' ' : static_cast<char>(word & 0xFF);
    }
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
};

TEST_F(ScrollBackTest, RedrawWritesCellWordsAndLeavesAttributes) {
  const std::uint16_t a = JisCellWord(0x82, 0xA0);  // "あ"
  struct RedrawCase {
    const char* name;
    std::string line;
    std::vector<std::uint16_t> cells;  // then zero words to column 79
  };
  const std::vector<RedrawCase> cases = {
      {"one-byte codes", "Az~", {'A', 'z', '~'}},
      {"controls 0..30 as blanks, 31 as itself",
       std::string("\x00\x01\x1e\x1f", 4),
       {0x20, 0x20, 0x20, 0x1F}},
      {"a double-byte character", Sjis("あ") + "b", {a, 0xA0, 'b'}},
      {"a lead byte at the end alone", "a\x82", {'a', 0x82}},
      {"half-width katakana", Sjis("ｱ"), {0xB1}},
      {"an empty slot", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    machine.screen.attributes.fill(ColourAttribute(3));
    machine.screen.text.fill('#');
    program.scrollBack.line[5] = c.line;
    Redraw(program, 5);
    for (int x = 0; x < kScreenColumns; ++x) {
      const std::uint16_t expected = x < static_cast<int>(c.cells.size()) ? c.cells[x] : 0;
      ASSERT_EQ(machine.screen.text[kScreenColumns + x], expected) << "column " << x;
    }
    EXPECT_EQ(machine.screen.attributes[kScreenColumns], ColourAttribute(3));
    // Row 0 and the rows below 17 are not touched.
    EXPECT_EQ(machine.screen.text[0], '#');
    EXPECT_EQ(machine.screen.text[std::size_t{18} * kScreenColumns], '#');
  }
}

TEST_F(ScrollBackTest, RedrawWrapsAroundTheSlotsAndKeepsLongLinesInTheirRow) {
  program.scrollBack.line[255] = "last slot";
  program.scrollBack.line[0] = std::string(82, 'x');
  machine.screen.text.fill('#');
  Redraw(program, 250);
  EXPECT_EQ(StoredRow(6), "last slot");
  EXPECT_EQ(StoredRow(7), std::string(80, 'x'));
  EXPECT_EQ(StoredRow(8), "");
}

TEST_F(ScrollBackTest, UpWithFewLinesShowsThemAboveTheLiveRowsAndCannotGoBack) {
  StoreLines(5);
  Press(kKeyUp);
  EXPECT_TRUE(program.run.scrollBackMode);
  EXPECT_TRUE(Underlined(0, 17) && Underlined(79, 17));
  // Live output scrolls in rows 18 .. 23 while browsing, from row 18 on.
  EXPECT_EQ(machine.screen.scrollTop, 18);
  EXPECT_EQ(ScrollBottom(machine.screen), kKeyRow - 1);
  EXPECT_EQ(CursorY(machine.screen), 18);
  for (int y = 1; y <= 12; ++y) EXPECT_EQ(StoredRow(y), "") << "row " << y;
  for (int y = 13; y <= 17; ++y) EXPECT_EQ(StoredRow(y), "line " + std::to_string(y - 13)) << "row " << y;
  const std::uint8_t top = program.scrollBack.viewTop;
  Press(kKeyUp);
  Press(kKeyRollUp);
  EXPECT_EQ(program.scrollBack.viewTop, top);
  EXPECT_TRUE(Shows(54, 0, "履歴0行前/検索  "));
}

// The view on entering runs straight on into the live rows below it: no line
// is shown twice, none is skipped.
TEST_F(ScrollBackTest, EnteringGoesBackFromTheLiveScreenWithoutDoublingALine) {
  StoreLines(100);
  ASSERT_EQ(CursorY(machine.screen), 23);
  ASSERT_EQ(ScreenRow(22), "line 99");
  Press(kKeyUp);
  for (int y = 1; y <= 17; ++y) EXPECT_EQ(ScreenRow(y), "line " + std::to_string(76 + y)) << "row " << y;
  // The live rows still show what they did: line 95 follows line 94.
  for (int y = 18; y <= 22; ++y) EXPECT_EQ(ScreenRow(y), "line " + std::to_string(77 + y)) << "row " << y;
}

TEST_F(ScrollBackTest, CursorAndRollKeysStepShowTheirPlaceAndLeaveAtTheBottom) {
  StoreLines(100);
  struct Step {
    std::string_view key;
    int top;  // the line shown on row 1; -1: browsing has ended
    std::string status;
  };
  const std::vector<Step> steps = {
      {kKeyUp, 77, "履歴1行前/検索  "},  // line 78 on row 1 is the live screen's
      {kKeyUp, 76, "履歴2行前/検索  "},
      {kKeyRollUp, 68, "履歴10行前/検索 "},
      {kKeyDown, 69, "履歴9行前/検索  "},
      {kKeyRollDown, 77, "履歴1行前/検索  "},
      {kKeyRollDown, -1, ""},  // reaching the live screen ends browsing
      {kKeyRollUp, 70, "履歴8行前/検索  "},
      {kKeyDown, 71, "履歴7行前/検索  "},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.status);
    Press(step.key);
    if (step.top < 0) {
      EXPECT_FALSE(program.run.scrollBackMode);
      EXPECT_FALSE(Underlined(0, 17));
      EXPECT_EQ(machine.screen.scrollTop, 1);
      EXPECT_EQ(StoredRow(1), "line 78");
      EXPECT_EQ(StoredRow(17), "line 94");
      EXPECT_TRUE(Shows(54, 0, std::string(16, ' ')));
      continue;
    }
    ASSERT_TRUE(program.run.scrollBackMode);
    ASSERT_EQ(program.scrollBack.viewTop, step.top);
    ASSERT_EQ(StoredRow(1), "line " + std::to_string(step.top));
    ASSERT_EQ(StoredRow(17), "line " + std::to_string(step.top + 16));
    EXPECT_TRUE(Shows(54, 0, step.status));
  }
  for (int i = 0; i < 20; ++i) Press(kKeyRollUp);
  EXPECT_EQ(program.scrollBack.viewTop, 7);  // 71 - 8 x 8: a roll more would reach slot 255
  for (int i = 0; i < 7; ++i) Press(kKeyUp);
  // Line 0 shares its number with the empty slots and is never shown on row 1.
  EXPECT_EQ(StoredRow(1), "line 1");
}

TEST_F(ScrollBackTest, ThePlaceCountsOnAsLinesArriveBelowTheView) {
  StoreLines(100);
  Press(kKeyRollUp);
  ASSERT_TRUE(Shows(54, 0, "履歴8行前/検索  "));
  for (const char c : std::string("new\r\n")) {
    machine.line.ring.Put(static_cast<std::uint8_t>(c));
  }
  program.reception.showHostText = true;
  ProcessReceivedRun(program);
  EXPECT_EQ(StoredRow(1), "line 70") << "the view stays";
  EXPECT_TRUE(Shows(54, 0, "履歴9行前/検索  "));
}

TEST_F(ScrollBackTest, BrowsingGoesBackAbout246Lines) {
  StoreLines(400);
  Press(kKeyUp);
  EXPECT_EQ(StoredRow(1), "line 377");
  for (int i = 0; i < 40; ++i) Press(kKeyRollUp);
  // Moves while row 1 is newer than line 400 - 246.
  EXPECT_EQ(StoredRow(1), "line 153");
}

TEST_F(ScrollBackTest, NothingMovesWhileTheScrollBackIsHeld) {
  StoreLines(100);
  const Screen before = machine.screen;
  program.run.scrollBackHeld = true;
  Press(kKeyRollUp);
  Press(kKeyUp);
  EXPECT_FALSE(program.run.scrollBackMode);
  EXPECT_EQ(machine.screen.text, before.text);
  EXPECT_EQ(machine.screen.attributes, before.attributes);
}

TEST_F(ScrollBackTest, DownOutsideBrowsingLeavesTheLiveScreen) {
  StoreLines(100);
  WriteText(machine.screen, 0, 1, "live text", kWhite);
  Press(kKeyDown);
  Press(kKeyRollDown);
  EXPECT_FALSE(program.run.scrollBackMode);
  EXPECT_EQ(machine.screen.text[kScreenColumns], 'l');
  EXPECT_EQ(machine.screen.text[kScreenColumns + 5], 't');
}

TEST_F(ScrollBackTest, WhileTextArrivesOnlyScrollKeysAndF9Count) {
  struct KeyCase {
    std::string_view key;
    bool browsing;
  };
  const std::vector<KeyCase> cases = {
      {"a", false}, {kKeyF3, false}, {kKeyF10, false}, {kKeyUp, true}, {kKeyRollUp, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.key)));
    TerminalFixture t;
    t.StoreLines(30);
    t.keys.Type(c.key);
    Pump(t.machine, 0);  // the key reaches the queue while the ring refills
    t.machine.line.ring.Put('z');
    ProcessReceivedRun(t.program);
    EXPECT_EQ(t.program.run.scrollBackMode, c.browsing);
    // The key was taken and is gone; nothing ran, nothing was sent.
    EXPECT_FALSE(KeyWaiting(t.machine));
    EXPECT_TRUE(t.spawner.runs.empty());
    EXPECT_FALSE(t.program.run.quitRequested);
    EXPECT_EQ(t.peer.Transmitted(), "");
  }
}

TEST_F(ScrollBackTest, EscHeldWhileTextArrivesLeavesBrowsing) {
  StoreLines(100);
  Press(kKeyUp);
  keys.Type(kKeyEsc);
  Pump(machine, 0);             // read: the ESC waits for the rest of a sequence
  clock.Advance(kSecond / 10);  // none came: it is the ESC key
  Pump(machine, 0);
  machine.line.ring.Put('z');
  ProcessReceivedRun(program);
  EXPECT_FALSE(program.run.scrollBackMode);
  EXPECT_EQ(machine.screen.scrollTop, 1);
  EXPECT_FALSE(Underlined(0, 17));
  EXPECT_EQ(StoredRow(1), "line 78");
  EXPECT_EQ(StoredRow(17), "line 94");
}

// A cursor key that a menu read before is that menu's: an ESC held while
// text arrives afterwards does not take it for a scroll key.
TEST_F(ScrollBackTest, EscWhileTextArrivesLeavesAKeyReadBeforeAlone) {
  StoreLines(100);
  keys.Type(kKeyUp);
  ASSERT_EQ(ReadKey(machine), ProgramKey::kUp);
  keys.Type(kKeyEsc);
  Pump(machine, 0);
  clock.Advance(kSecond / 10);
  Pump(machine, 0);
  machine.line.ring.Put('z');
  ProcessReceivedRun(program);
  EXPECT_FALSE(program.run.scrollBackMode);
  EXPECT_FALSE(Underlined(0, 17));
  EXPECT_EQ(machine.screen.scrollTop, 1);
}

TEST_F(ScrollBackTest, F9DuringAPatrolFlipsTheLogoutChoice) {
  static const std::string hangUp = Sjis(" 切断 ");
  static const std::string stay = Sjis(" 継続 ");
  peer.SetCarrier(true);
  program.call.carrierPresent = true;
  program.run.patrolRunning = true;
  for (const bool logout : {true, false}) {
    keys.Type(kKeyF9);
    Pump(machine, 0);
    machine.line.ring.Put('z');
    ProcessReceivedRun(program);
    EXPECT_EQ(program.run.logoutAfterPatrol, logout);
    Screen expected;
    WriteText(expected, 63, kKeyRow, logout ? hangUp : stay, kWhite);
    for (int x = 63; x <= 68; ++x) {
      const int i = kKeyRow * kScreenColumns + x;
      EXPECT_EQ(machine.screen.text[i], expected.text[i]) << "column " << x;
      EXPECT_EQ(machine.screen.attributes[i], ColourAttribute(5) | kAttrReverse) << "column " << x;
    }
  }
  // Outside a patrol F9 changes nothing.
  program.run.patrolRunning = false;
  keys.Type(kKeyF9);
  Pump(machine, 0);
  machine.line.ring.Put('z');
  ProcessReceivedRun(program);
  EXPECT_FALSE(program.run.logoutAfterPatrol);
}

}  // namespace
}  // namespace rumo
