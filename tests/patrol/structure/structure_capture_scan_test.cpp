// The captures' line rules: host lines in, names, numbers and file lines out,
// and the files they make read back through the reader.
#include "patrol/structure/structure_capture_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "patrol/structure/structure_file_lines.h"
#include "patrol/structure/structure_file_reader.h"
#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

using MenuNumbers = std::array<std::uint8_t, kSubServices>;

// Feeds one scan a whole main menu in order. Names overwrite each other while numbers stick once
// set, which is why the second forum line, item 12, leaves the 2 in place.
TEST(MainMenuScan, TakesTheLastNameAndTheFirstLineOfEachSubService) {
  MainMenuScan scan;
  for (const char* line : {
           "ＰＣ－ＶＡＮ　(OLDNAME)\r\n",
           "パソコン通信フォーラム　(PCTALK)\r\n",  // the last line ending in ")" names the service
           "　１．お知らせ\r\n", "　２．フォーラム\r\n",
           "　３．ＯＳＬ　　　　　　４．ライブラリィ\r\n",  // only the first item's text decides
           "１２．フォーラム（旧）\r\n",                    // the first forum line wins
           "１３．ＯＬＴ広場\r\n", "１４．電子会議室\r\n",
           "　５ライブラリィ\r\n",  // no "．": no menu line
       }) {
    ScanMainMenuLine(scan, Sjis(line));
  }
  EXPECT_EQ(scan.name.View(), Sjis("パソコン通信フォーラム　(PCTALK)"));
  // The slots run forum, conference, OSL, library, OLT. Library stays 0 because it appears once as
  // a second item and once without its full stop.
  EXPECT_EQ(scan.menuNumbers, (MenuNumbers{2, 14, 3, 0, 13}));
  // Writing and reading must agree on the slot order, so the numbers have to survive the round
  // trip unchanged.
  EXPECT_EQ(ReadStructureFile(MainMenuLines(scan)).menuNumbers, scan.menuNumbers);
}

TEST(MainMenuScan, ASigWithoutForumWritesZeroFirst) {
  MainMenuScan scan;
  ScanMainMenuLine(scan, Sjis("　１．電子会議室\r\n"));
  // The conference's 1 stays in the second slot. A zero holds the place of an absent sub-service,
  // since position alone tells which one a number belongs to.
  EXPECT_EQ(MainMenuLines(scan), "[@NAME=]\r\n[@SERVICE=0,1,0,0,0]\r\n");
}

TEST(ListCapture, WritesMenuLinesAndCountsTheSecondItem) {
  // The list keeps its count between calls, while the text to write is handed back line by line
  // and joined by the caller.
  ListCapture list{.kind = SubService::kConference};
  std::string file = ListHeaderLine(list.kind);
  for (const char* line :
       {"会議室の一覧\r\n", "　１．自己紹介　　　２．旅行\r\n", "　３．趣味　　　　　４．音楽\r\n"}) {
    file += ListCaptureLine(list, Sjis(line));
  }
  // The count is the last item seen, not the number of lines: two menu lines carrying 1 to 4 give
  // 4.
  EXPECT_EQ(list.count, 4);
  EXPECT_EQ(file, Sjis("[@電子会議室]\r\n　１．自己紹介　　　２．旅行\r\n　３．趣味　　　　　４．音楽\r\n"));
  (void)ListCaptureLine(list, Sjis("２０．多すぎる\r\n"));
  // Item 20 is past the table, so the count stops at its size.
  EXPECT_EQ(list.count, kStructureEntries);
}

TEST(LevelCapture, WritesTheHeaderOnceAndStopsAtTheCornerLine) {
  // The level header is held back until the first menu line arrives, so a level that turns out to
  // have no list leaves nothing in the file.
  LevelCapture level{.kind = SubService::kForum, .level = 2};
  std::string file;
  for (const char* line : {"見出し\r\n", "　１．ＤＯＳ　　　　２．ＵＮＩＸ\r\n", "　３．Ｍａｃ\r\n"}) {
    file += LevelCaptureLine(level, Sjis(line));
  }
  EXPECT_EQ(file, Sjis("[@ﾌｫｰﾗﾑ-2]\r\n　１．ＤＯＳ　　　　２．ＵＮＩＸ\r\n　３．Ｍａｃ\r\n"));
  // A level's output has no list header of its own, so one is put before it, under a NAME line as
  // in a full file. The last item, 3, becomes the room count.
  EXPECT_EQ(ReadStructureFile("[@NAME=]\r\n" + ListHeaderLine(SubService::kForum) + file)
                .List(SubService::kForum)
                .RoomCount(2),
            3);

  // In a forum "前回の続き" means the host went into a room instead of showing a list. That line and
  // the ones after it are dropped, and intoRoom tells the caller.
  LevelCapture room{.kind = SubService::kForum, .level = 1};
  EXPECT_TRUE(LevelCaptureLine(room, Sjis("　１．前回の続き\r\n")).empty());
  EXPECT_TRUE(LevelCaptureLine(room, Sjis("　２．最初から\r\n")).empty());
  EXPECT_TRUE(room.intoRoom);
  EXPECT_FALSE(room.headerWritten);

  // The same words in an OSL are an ordinary item, so the header and the line are written.
  LevelCapture osl{.kind = SubService::kOsl, .level = 1};
  EXPECT_EQ(LevelCaptureLine(osl, Sjis("　１．前回の続き\r\n")), Sjis("[@OSL-1]\r\n　１．前回の続き\r\n"));
  // The host's refusal of a command writes nothing and only sets the flag.
  EXPECT_TRUE(LevelCaptureLine(osl, Sjis("番号またはコマンドが間違っています\r\n")).empty());
  EXPECT_TRUE(osl.rejected);
}

TEST(BoardMenuScan, KeepsTwentyOneLinesAndLeavesOutTheListAfterACornerLine) {
  BoardMenuScan board;
  ScanBoardMenuLine(board, Sjis("囲碁クラブ(GO)\r\n"));
  for (int i = 0; i < 25; ++i)
    ScanBoardMenuLine(board, Sjis("　１．掲示板") + std::string(100, 'x') + "\r\n");
  // 25 lines go in and the count stops at the limit, so the lines after it are dropped.
  EXPECT_EQ(board.lineCount, BoardMenuScan::kKeptLines);
  const std::string file = BoardStructureFile(board);
  EXPECT_TRUE(file.starts_with(Sjis("[@NAME=囲碁クラブ(GO)]\r\n[@SERVICE=1,0,0,0,0]\r\n[@BBS]\r\n")));
  // Each kept line is cut to 80 bytes before its CR LF. The six full-width characters take 12,
  // which leaves 68 for the "x" run.
  const std::string kept = Sjis("　１．掲示板") + std::string(80 - 12, 'x') + "\r\n";
  EXPECT_TRUE(file.ends_with(kept));

  // Either of these lines shows that the menu is not the board's own list, so the whole [@BBS]
  // part is left out, including the line that follows.
  for (const char* corner : {"　１．このコーナーの案内\r\n", "　１．前回の続き\r\n"}) {
    BoardMenuScan withCorner;
    ScanBoardMenuLine(withCorner, Sjis(corner));
    ScanBoardMenuLine(withCorner, Sjis("　２．読む\r\n"));
    EXPECT_EQ(BoardStructureFile(withCorner), "[@NAME=]\r\n[@SERVICE=1,0,0,0,0]\r\n");
  }
  BoardMenuScan rejected;
  ScanBoardMenuLine(rejected, Sjis("番号またはコマンドが間違っています\r\n"));
  EXPECT_TRUE(rejected.rejected);
}

TEST(TakeServiceName, WantsAClosingParenthesisAtTheEnd) {
  ServiceTitle name("old");
  // A line that does not qualify must leave the earlier name alone, because the scans offer line
  // after line to the same title.
  EXPECT_FALSE(TakeServiceName(name, "no name\r\n"));
  EXPECT_EQ(name.View(), "old");
  // The line end inside the text is dropped as well, and the test for ")" is made with the final
  // line end out of the way.
  EXPECT_TRUE(TakeServiceName(name, "A\r(B)\n"));
  EXPECT_EQ(name.View(), "A(B)");
  std::string longName;
  for (int i = 0; i < 30; ++i) longName += Sjis("名");
  EXPECT_TRUE(TakeServiceName(name, "x" + longName + ")"));
  // The ")" is looked for in the whole line, before the cut. It may therefore be missing from the
  // stored name, as here, where a 25th character would need bytes 50 and 51.
  EXPECT_EQ(name.Length(), 49u);  // "x" and 24 whole characters
}

}  // namespace
}  // namespace rumo
