// "/" and "n" while browsing: the text found back from the view's bottom row,
// shown on row 1 and reversed, the next one further back, and the note when
// none is left.
#include "startup/scroll_back_search.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/machine/key_wait.h"
#include "platform/utilities/sjis_text.h"
#include "startup/scroll_back_view.h"
#include "startup/terminal_fixture.h"

namespace rumo {
namespace {

class ScrollBackSearchTest : public TerminalFixture, public ::testing::Test {
 protected:
  // Lines 0 .. 99, "line n", with "needle" in lines 20 and 40 and a kanji line.
  ScrollBackSearchTest() {
    program.reception.showHostText = true;
    for (int i = 0; i < 100; ++i) {
      std::string line = "line " + std::to_string(i);
      if (i == 20 || i == 40) line += " the needle";
      if (i == 60) line = Sjis("表示");
      for (const char c : line + "\r\n") machine.line.ring.Put(static_cast<std::uint8_t>(c));
      ProcessReceivedRun(program);
    }
    program.reception.showHostText = false;
    keys.Type(kKeyRollUp);
    ScrollBackKeys(program, ReadKey(machine));
  }

  // "/" and the text typed after it.
  bool Search(std::string_view typed) {
    keys.Type(typed);
    return ScrollBackSearchKey(program, '/');
  }

  [[nodiscard]] bool Reversed(int x, int y) const {
    return (machine.screen.attributes[y * kScreenColumns + x] & kAttrReverse) != 0;
  }

  // The reversed cells of rows 1..17 as "row:column" pairs.
  [[nodiscard]] std::string ReversedCells() const {
    std::string cells;
    for (int y = 1; y <= 17; ++y) {
      for (int x = 0; x < kScreenColumns; ++x) {
        if (Reversed(x, y)) cells += std::to_string(y) + ":" + std::to_string(x) + " ";
      }
    }
    return cells;
  }
};

TEST_F(ScrollBackSearchTest, FindsBackFromTheViewAndThenFurtherBack) {
  ASSERT_EQ(StoredRow(1), "line 70");
  EXPECT_TRUE(Search("needle\r"));
  EXPECT_EQ(StoredRow(1), "line 40 the needle");
  EXPECT_EQ(ReversedCells(), "1:12 1:13 1:14 1:15 1:16 1:17 ");
  EXPECT_TRUE(program.run.scrollBackMode);

  EXPECT_TRUE(ScrollBackSearchKey(program, 'n'));
  EXPECT_EQ(StoredRow(1), "line 20 the needle");
  EXPECT_EQ(ReversedCells(), "1:12 1:13 1:14 1:15 1:16 1:17 ") << "the earlier highlight is gone";

  // None further back: the view stays and the status row says so.
  EXPECT_TRUE(ScrollBackSearchKey(program, 'n'));
  EXPECT_EQ(StoredRow(1), "line 20 the needle");
  Screen expected;
  WriteText(expected, 54, 0, Sjis("見つかりません  "), kWhite);
  for (int x = 54; x < 54 + 16; ++x) EXPECT_EQ(machine.screen.text[x], expected.text[x]) << x;

  // A scroll key takes the highlight away with the old view.
  keys.Type(kKeyDown);
  ScrollBackKeys(program, ReadKey(machine));
  EXPECT_EQ(ReversedCells(), "");
}

TEST_F(ScrollBackSearchTest, AnEmptyTextSearchesAgainAndEscCancels) {
  ASSERT_TRUE(Search("needle\r"));
  ASSERT_EQ(StoredRow(1), "line 40 the needle");
  EXPECT_TRUE(Search("\r"));
  EXPECT_EQ(StoredRow(1), "line 40 the needle") << "again back from the view's bottom row";
  EXPECT_TRUE(Search("line 3\x1b"));
  EXPECT_EQ(StoredRow(1), "line 40 the needle");
  EXPECT_EQ(program.scrollBack.searchText.View(), "needle");
}

TEST_F(ScrollBackSearchTest, ALineNearTheBottomIsShownWhereTheViewCanGo) {
  EXPECT_TRUE(Search("line 85\r"));
  // The view goes no lower than the live screen's own: line 78 on row 1.
  EXPECT_EQ(StoredRow(1), "line 78");
  EXPECT_EQ(StoredRow(8), "line 85");
  EXPECT_TRUE(Reversed(0, 8) && Reversed(6, 8) && !Reversed(7, 8));
}

TEST_F(ScrollBackSearchTest, NKeysAndSlashesAreTheTerminalsOutsideBrowsingAndBeforeASearch) {
  EXPECT_FALSE(ScrollBackSearchKey(program, 'n')) << "no search yet: n is typed to the host";
  EXPECT_FALSE(ScrollBackSearchKey(program, 'x'));
  LeaveScrollBack(program);
  EXPECT_FALSE(ScrollBackSearchKey(program, '/'));
  program.scrollBack.searchText = "needle";
  EXPECT_FALSE(ScrollBackSearchKey(program, 'n'));
}

TEST(FindWhole, MatchesOnlyWholeCharacters) {
  // The second byte of "表" is "\", of "ア" is "A".
  EXPECT_EQ(FindWhole(Sjis("表"), "\\"), std::string_view::npos);
  EXPECT_EQ(FindWhole(Sjis("ア") + "A", "A"), 2U);
  EXPECT_EQ(FindWhole(Sjis("表示"), Sjis("示")), 2U);
  EXPECT_EQ(FindWhole("abc", ""), std::string_view::npos);
  EXPECT_EQ(FindWhole("ab", "abc"), std::string_view::npos);
}

}  // namespace
}  // namespace rumo
