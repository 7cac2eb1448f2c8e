// Whether a structure file holds together: files the captures write and
// files kept in the format pass; empty, random and mis-numbered files and
// bracketed lines of no kind the file has do not.
#include "patrol/structure/structure_file_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "patrol/structure/structure_capture_scan.h"
#include "patrol/structure/structure_file_lines.h"
#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

// A file from UTF-8 lines, each ended by CR LF.
std::string File(const std::vector<std::string>& lines) {
  std::string bytes;
  // Converts line by line and adds the CR LF itself, so the case tables hold bare text.
  for (const std::string& line : lines) bytes += Sjis(line) + "\r\n";
  return bytes;
}

TEST(StructureCheck, TheCapturesFilesAndFilesInTheFormatHoldTogether) {
  // The five items fill the slots with 1 to 5, all different, which the check needs.
  MainMenuScan sig;
  for (const char* line : {"　パソコン通信ソフト研究会 (PCSOFT)", "　１．フォーラム", "　２．電子会議室",
                           "　３．ＯＳＬ", "　４．ライブラリィ", "　５．ＯＬＴ"}) {
    ScanMainMenuLine(sig, Sjis(line) + "\r\n");
  }
  // The corner line makes the board file end after its SERVICE line, so this also shows that a
  // file without any list passes.
  BoardMenuScan board;
  for (const char* line : {"　伝言板 (DENGON)", "　１．このコーナーの案内", "　２．掲示板"}) {
    ScanBoardMenuLine(board, Sjis(line) + "\r\n");
  }
  struct Case {
    const char* name;
    std::string bytes;
  };
  // What a file may have: an X instead of a number, the same X or 0 in several fields, lines
  // outside the format, and level headers with no list header before them. Only the first SERVICE
  // line is judged, so a later broken one does no harm.
  const std::vector<Case> cases = {
      {"a SIG as captured",
       MainMenuLines(sig) + ListHeaderLine(SubService::kForum) + MenuLine(Sjis("　１．雑談")) +
           LevelHeaderLine(SubService::kForum, 14) + MenuLine(Sjis("　１．９８")) +
           ListHeaderLine(SubService::kConference) + ListHeaderLine(SubService::kOsl) +
           LevelHeaderLine(SubService::kOsl, 1) + ListHeaderLine(SubService::kLibrary)},
      {"a board as captured", BoardStructureFile(board)},
      {"an MF CUG written by hand", File({"[@NAME=わかば会]", "[@SERVICE=X,0,0,0,0]", "[@MF=1,2,3]"})},
      {"X in every field", File({"[@SERVICE=X,X,X,X,X]"})},
      {"notes, empty lines, LF ends and a later SERVICE line",
       Sjis("memo\n\n[@SERVICE=1,2,0,0,0]\n[@ﾗｲﾌﾞﾗﾘ-2]\n[@SERVICE=junk\n[comment]\n")},
      {"levels of every list", File({"[@SERVICE=1,2,3,4,0]", "[@電子会議室-1]", "[@ﾗｲﾌﾞﾗﾘ-14]", "[@OSL-7]"})},
  };
  // The row's name is streamed into the message because all rows share this one line.
  for (const Case& c : cases) EXPECT_TRUE(StructureHoldsTogether(c.bytes)) << c.name;
}

TEST(StructureCheck, EmptyRandomAndMisNumberedFilesDoNot) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  // Most rows break one rule in an otherwise good file. A SERVICE line needs exactly five fields
  // of one or two digits or an X, closed by "]" with nothing after it, and no number above 0
  // twice. Levels are 1 to 14 in plain ASCII digits.
  const std::vector<Case> cases = {
      {"empty", ""},
      {"random", "\x8e\x7f\x01[x\r\n\xff\xfe\x00\r\n"},
      {"no SERVICE line", File({"[@NAME=x]", "[@ﾌｫｰﾗﾑ]", "　１．雑談"})},
      {"four fields", File({"[@SERVICE=1,2,3,4]"})},
      {"six fields", File({"[@SERVICE=1,2,3,4,5,6]"})},
      {"a number of three digits", File({"[@SERVICE=1,2,300,4,5]"})},
      {"an empty field", File({"[@SERVICE=1,,3,4,5]"})},
      {"a sign", File({"[@SERVICE=1,-2,3,4,5]"})},
      {"not closed", File({"[@SERVICE=1,2,3,4,5"})},
      {"text after the bracket", File({"[@SERVICE=1,2,3,4,5] x"})},
      {"two sub-services under one number", File({"[@SERVICE=1,1,3,4,5]"})},
      {"level 0", File({"[@SERVICE=1,0,0,0,0]", "[@ﾌｫｰﾗﾑ-0]"})},
      {"level 15", File({"[@SERVICE=1,0,0,0,0]", "[@ﾌｫｰﾗﾑ-15]"})},
      {"a level in full-width digits", File({"[@SERVICE=1,0,0,0,0]", "[@ﾌｫｰﾗﾑ-１]"})},
      {"a level with a leading zero", File({"[@SERVICE=1,0,0,0,0]", "[@ﾌｫｰﾗﾑ-03]"})},
      {"a list header with text behind it", File({"[@SERVICE=1,0,0,0,0]", "[@ﾌｫｰﾗﾑ]x"})},
      {"a bracketed line of no kind", File({"[@SERVICE=1,0,0,0,0]", "[@ﾌ?ｰﾗﾑ]"})},
  };
  for (const Case& c : cases) EXPECT_FALSE(StructureHoldsTogether(c.bytes)) << c.name;
}

// When the first 1 has gone to the forum, the conference line with the same number is passed over
// and the conference takes its 2 from the next line.
TEST(StructureCheck, AMainMenuThatShowsANumberTwiceGivesItOnce) {
  MainMenuScan scan;
  for (const char* line : {"　１．フォーラム", "　１．電子会議室", "　２．電子会議室"}) {
    ScanMainMenuLine(scan, Sjis(line) + "\r\n");
  }
  EXPECT_EQ(scan.menuNumbers, (std::array<std::uint8_t, kSubServices>{1, 2, 0, 0, 0}));
  // Had the scan kept 1 for both, the SERVICE line would carry 1,1 and the capture's own file
  // would fail the check.
  EXPECT_TRUE(StructureHoldsTogether(MainMenuLines(scan)));
}

}  // namespace
}  // namespace rumo
