// The structure file: its lines as written, read back into a
// ServiceStructure, files edited by hand, and whether a file holds together
// (files the captures write and files kept in the format do; empty, random
// and mis-numbered files and bracketed lines of no kind the file has do not).
#include "patrol/structure/structure_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "patrol/structure/service_structure.h"
#include "patrol/structure/structure_capture_scan.h"
#include "patrol/structure/structure_file_check.h"
#include "patrol/structure/structure_file_lines.h"
#include "patrol/structure/structure_file_reader.h"
#include "patrol/structure/structure_fuzz_entry.h"
#include "platform/utilities/sjis_text.h"
#include "temp_dir.h"

namespace rumo {
namespace {

// A file from UTF-8 lines, each ended by CR LF.
std::string File(const std::vector<std::string>& lines) {
  std::string bytes;
  // Each line is converted on its own and gets its CR LF here, so a case can leave out a bracket
  // without losing the line end.
  for (const std::string& line : lines) bytes += Sjis(line) + "\r\n";
  return bytes;
}

// Short way to the list most tests look at. It returns a reference into the structure, so the
// structure must outlive it.
const StructureList& Forum(const ServiceStructure& s) { return s.List(SubService::kForum); }

using MenuNumbers = std::array<std::uint8_t, kSubServices>;

// These are the exact bytes the reader matches. Forum and library headers use half-width kana, so
// a change in width here would make written files unreadable.
TEST(StructureFileLines, AreTheBracketedFormsEndedByCrLf) {
  // Zeros are written out and two-digit numbers are not padded; the fifth number closes the line.
  EXPECT_EQ(ServiceLine({3, 0, 99, 12, 0}), "[@SERVICE=3,0,99,12,0]\r\n");
  EXPECT_EQ(NameLine("PC Club (ABC)"), "[@NAME=PC Club (ABC)]\r\n");
  EXPECT_EQ(ListHeaderLine(SubService::kConference), Sjis("[@電子会議室]\r\n"));
  EXPECT_EQ(ListHeaderLine(SubService::kLibrary), Sjis("[@ﾗｲﾌﾞﾗﾘ]\r\n"));
  EXPECT_EQ(LevelHeaderLine(SubService::kForum, 12), Sjis("[@ﾌｫｰﾗﾑ-12]\r\n"));
  EXPECT_EQ(LevelHeaderLine(SubService::kOsl, 3), "[@OSL-3]\r\n");
  EXPECT_EQ(BoardHeaderLine(), "[@BBS]\r\n");
  // MenuLine ends its text with exactly one CR LF, whether or not the host's line still had its
  // own.
  EXPECT_EQ(MenuLine(Sjis("　１．雑談\r\n")), Sjis("　１．雑談\r\n"));
  EXPECT_EQ(MenuLine(Sjis("　１．雑談")), Sjis("　１．雑談\r\n"));
}

TEST(StructureFileLines, NameKeepsWholeCharactersOfFiftyBytes) {
  std::string name = "a";
  // 25 two-byte characters after the "a" make 51 bytes, one more than a name may take.
  for (int i = 0; i < 25; ++i) name += Sjis("Ａ");
  const std::string line = NameLine(name);  // "a" and 24 characters fit in 50 bytes
  EXPECT_EQ(line, "[@NAME=" + name.substr(0, 49) + "]\r\n");
}

// Host text is free to contain line ends and brackets. MenuLine drops the CR and LF inside it, so
// "[@SERVICE=" never stands at the start of a line, where the reader would act on it.
TEST(StructureFileLines, HostTextCannotBecomeABracketedLine) {
  const std::string bytes = File({"[@NAME=Ｘ]", "[@SERVICE=1,0,0,0,0]", "[@ﾌｫｰﾗﾑ]"}) +
                            MenuLine(Sjis("　１．雑談\r[@SERVICE=9,9,9,9,9]\n[@MF=1]\r\n"));
  // The genuine SERVICE line comes first and would win anyway; the MF line has no rival, so
  // HasMfRooms is the sharper test of the two.
  const ServiceStructure s = ReadStructureFile(bytes);
  EXPECT_EQ(s.menuNumbers, (MenuNumbers{1, 0, 0, 0, 0}));
  EXPECT_FALSE(s.HasMfRooms());
  // The brackets stay in the item's name as plain text. The joined text is 31 bytes, so the cut at
  // 36 leaves it whole.
  EXPECT_EQ(Forum(s).topNames[0].View(), Sjis("雑談[@SERVICE=9,9,9,9,9][@MF=1]").substr(0, 36));
}

// A SIG as the capture writes it: a forum with a level, conference rooms
// two to a line, an OSL with a level.
std::string CapturedSig() {
  // OLT has number 5 but no list, and library has neither, so the tests can tell a menu number
  // from a list that was read.
  std::string f = NameLine(Sjis("パソコン通信フォーラム(PCTALK)")) + ServiceLine({1, 2, 4, 0, 5});
  f += ListHeaderLine(SubService::kForum);
  f += MenuLine(Sjis("　１．雑談　　　　　　２．質問箱\r\n"));
  f += MenuLine(Sjis("　３．ソフトウェア\r\n"));
  // Level parts follow their list's own lines and stay before the next list header; the lines
  // under this header belong to level 3 and not to the top.
  f += LevelHeaderLine(SubService::kForum, 3);
  f += MenuLine(Sjis("　１．ＭＳ－ＤＯＳ　　２．Ｗｉｎｄｏｗｓ\r\n"));
  f += MenuLine(Sjis("　３．ＵＮＩＸ\r\n"));
  f += ListHeaderLine(SubService::kConference);
  f += MenuLine(Sjis("　１．自己紹介　　　　２．旅行\r\n"));
  f += ListHeaderLine(SubService::kOsl);
  f += MenuLine(Sjis("　１．案内\r\n"));
  f += MenuLine(Sjis("　２．ツール\r\n"));
  f += LevelHeaderLine(SubService::kOsl, 2);
  f += MenuLine(Sjis("　１．通信　　　　　　２．編集\r\n"));
  return f;
}

TEST(ReadStructureFile, ReadsBackWhatTheCaptureWrites) {
  const ServiceStructure s = ReadStructureFile(CapturedSig());
  EXPECT_EQ(s.title.View(), Sjis("パソコン通信フォーラム(PCTALK)"));
  EXPECT_EQ(s.menuNumbers, (MenuNumbers{1, 2, 4, 0, 5}));

  const StructureList& forum = Forum(s);
  EXPECT_EQ(forum.topCount, 3);
  // Six blanks were written and five come back, because the one just before "２" is the tens place
  // of that number.
  EXPECT_EQ(forum.RoomName(0, 1).View(), Sjis("雑談　　　　　"));
  EXPECT_EQ(forum.RoomName(0, 2).View(), Sjis("質問箱"));
  EXPECT_EQ(forum.RoomName(0, 3).View(), Sjis("ソフトウェア"));
  EXPECT_TRUE(forum.RoomName(0, 4).Empty());
  // Level 1 has no header in the file, so it is not even marked as listed.
  EXPECT_FALSE(forum.Level(1).listed);
  EXPECT_TRUE(forum.Level(3).listed);
  // Two separate facts: listed says a header named the level, roomsFound says an exact header was
  // met and its rooms were read. Later tests have one without the other.
  EXPECT_TRUE(forum.Level(3).roomsFound);
  // The level's last line carries a single item, so the count is that item's own number.
  EXPECT_EQ(forum.RoomCount(3), 3);
  EXPECT_EQ(forum.RoomName(3, 2).View(), Sjis("Ｗｉｎｄｏｗｓ"));
  EXPECT_EQ(forum.RoomName(3, 3).View(), Sjis("ＵＮＩＸ"));

  const StructureList& conference = s.List(SubService::kConference);
  EXPECT_EQ(conference.topCount, 2);  // the last line carries two items
  EXPECT_EQ(conference.RoomName(0, 2).View(), Sjis("旅行"));

  const StructureList& osl = s.List(SubService::kOsl);
  EXPECT_EQ(osl.topCount, 2);
  EXPECT_TRUE(osl.Level(2).listed);
  // The only line under this header ends with item 2, so one line gives two rooms.
  EXPECT_EQ(osl.RoomCount(2), 2);
  EXPECT_EQ(osl.RoomName(2, 2).View(), Sjis("編集"));
  EXPECT_EQ(s.List(SubService::kLibrary).topCount, 0);
  // The SERVICE line gives OLT the number 5, yet without a list header its count stays 0.
  EXPECT_EQ(s.List(SubService::kOlt).topCount, 0);
  EXPECT_FALSE(s.HasMfRooms());
}

// Runs the same file with bare LF and with bare CR, the ends a hand edit or a transfer may leave.
TEST(ReadStructureFile, ReadsTheSameWithAnyLineEnd) {
  const std::string crLf = CapturedSig();
  for (const char* end : {"\n", "\r"}) {
    std::string other;
    for (std::size_t i = 0; i < crLf.size(); ++i) {
      // At the last byte compare simply takes what is left, so looking for a pair there cannot run
      // past the end.
      if (crLf.compare(i, 2, "\r\n") == 0) {
        other += end;
        // Skips the LF of the pair just replaced; otherwise it would be copied too and every line
        // would be followed by an extra end.
        ++i;
      } else {
        other += crLf[i];
      }
    }
    const ServiceStructure s = ReadStructureFile(other);
    // This name sits behind a list header, a level header and two menu lines, so it is found only
    // when all those line ends were recognised.
    EXPECT_EQ(Forum(s).RoomName(3, 3).View(), Sjis("ＵＮＩＸ"));
    EXPECT_EQ(s.List(SubService::kOsl).RoomCount(2), 2);
  }
}

struct ServiceCase {
  const char* name;
  std::vector<std::string> lines;
  // Expected slots in the order forum, conference, OSL, library, OLT.
  MenuNumbers numbers;
};

// The reader is lenient where the file check is strict: missing, surplus or odd fields still give
// five numbers, and nothing is reported as an error.
TEST(ReadStructureFile, MenuNumbersFromTheFirstServiceLine) {
  // An X becomes 99. In " 4a" the blank and the letter are skipped and 4 remains. A number that
  // would not fit a byte becomes 255 instead of wrapping, so eleven nines cannot turn into a
  // small, plausible menu number.
  const std::vector<ServiceCase> cases = {
      {"X is the MF variant, numbers keep all their digits", {"[@SERVICE=3,0,X,12,0]"}, {3, 0, 99, 12, 0}},
      {"fields past the fifth are ignored", {"[@SERVICE=1,2,3,4,5,6,7]"}, {1, 2, 3, 4, 5}},
      {"missing fields are 0", {"[@SERVICE=1,2]"}, {1, 2, 0, 0, 0}},
      {"the first line wins", {"[@SERVICE=1,0,0,0,0]", "[@SERVICE=2,2,2,2,2]"}, {1, 0, 0, 0, 0}},
      {"no line gives 0 throughout", {"[@NAME=A]"}, {0, 0, 0, 0, 0}},
      {"other bytes in a field are passed over", {"[@SERVICE= 4a, ,,b]"}, {4, 0, 0, 0, 0}},
      {"a huge number stops at the top of a byte", {"[@SERVICE=99999999999,1]"}, {255, 1, 0, 0, 0}},
      {"an empty line", {"[@SERVICE="}, {0, 0, 0, 0, 0}},
  };
  for (const ServiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadStructureFile(File(c.lines)).menuNumbers, c.numbers);
  }
}

TEST(ReadStructureFile, LevelHeaderWithTrailingBlanksMarksTheLevelButReadsNoRooms) {
  const ServiceStructure s = ReadStructureFile(
      File({"[@NAME=A]", "[@ﾌｫｰﾗﾑ]", "　１．階層", "[@ﾌｫｰﾗﾑ-1]  ", "　１．部屋Ａ　　２．部屋Ｂ"}));
  // The mark and the rooms come from different readings of the same header, and blanks after the
  // bracket upset only the second.
  const StructureLevel& level = Forum(s).Level(1);
  EXPECT_TRUE(level.listed);  // all the line's digits make the level
  EXPECT_FALSE(level.roomsFound);
  EXPECT_TRUE(level.roomNames[0].Empty());
  EXPECT_EQ(level.roomCount, 0);    // "1]  " between the prefix and the last byte is no number
  // The lines under the header end with item 2, so a 2 here would mean that the level's rooms had
  // leaked into the top list.
  EXPECT_EQ(Forum(s).topCount, 1);  // and the rooms do not count at the top either
}

// Rooms are taken only from a header whose number is written exactly, and only from the first such
// header. Marking a level is looser, and even the file's first line can do it.
TEST(ReadStructureFile, LevelRoomsFromTheFirstExactHeaderAfterTheFirstLine) {
  const ServiceStructure s = ReadStructureFile(File({
      "[@ﾌｫｰﾗﾑ-1]", "　１．一行目の下",  // the first line is never a header here
      "[@ﾌｫｰﾗﾑ-2]", "　１．最初",        //
      "[@ﾌｫｰﾗﾑ-2]", "　１．二度目",      // a second header of the level is passed over
      "[@ﾌｫｰﾗﾑ-02]", "　１．ゼロ付き",   // flags the level, but is not its exact header
      "[@電子会議室-3]", "　１．会議",   //
  }));
  EXPECT_TRUE(Forum(s).Level(1).listed);
  // Level 1 is marked by the line above but has no rooms, because its header is the first line of
  // the file.
  EXPECT_FALSE(Forum(s).Level(1).roomsFound);
  // Were a later section allowed to overwrite the first, this would read "二度目" or "ゼロ付き".
  EXPECT_EQ(Forum(s).RoomName(2, 1).View(), Sjis("最初"));
  // The conference level is read although no conference list header comes before it.
  EXPECT_EQ(s.List(SubService::kConference).RoomName(3, 1).View(), Sjis("会議"));
}

// Names and counts are gathered by different rules, so one file can give a name without a count.
// The count follows the last menu line, under the kind set by the latest exact list header.
TEST(ReadStructureFile, RoomCountsFollowTheLastMenuLineOfEachList) {
  const ServiceStructure s = ReadStructureFile(File({
      "　９．ヘッダの前",  // before any list: counted nowhere
      "[@ﾌｫｰﾗﾑ] ",         // a list header with a blank gives names but no count
      "　１．Ａ", "[@ﾗｲﾌﾞﾗﾘ]", "　１．Ａ　　２．Ｂ",
      "ただの行",  // a stray line in an edited file does not empty the count
      "[@OSL-2]",  // a level header keeps the kind the list header set
      "１３．Ｃ　　１４．Ｄ", "[@ﾗｲﾌﾞﾗﾘ-3]",
      "１４．Ｅ　　１５．Ｆ",  // at most 14 rooms
      "[@ﾗｲﾌﾞﾗﾘ-20]",
      "　４．Ｇ",  // no level 20
  }));
  EXPECT_EQ(Forum(s).topCount, 0);
  // The name is read although the blank after the header kept the count above at 0.
  EXPECT_EQ(Forum(s).RoomName(0, 1).View(), Sjis("Ａ"));
  const StructureList& library = s.List(SubService::kLibrary);
  EXPECT_EQ(library.topCount, 2);
  // The OSL-2 header changes the level but not the kind, which is still library. Its last item,
  // 14, is therefore counted for library level 2.
  EXPECT_EQ(library.RoomCount(2), 14);
  // The other side of the same rule: with no OSL list header in the file, the OSL gets no count.
  EXPECT_EQ(s.List(SubService::kOsl).RoomCount(2), 0);
  EXPECT_EQ(library.RoomCount(3), 14);
  EXPECT_EQ(library.RoomName(3, 14).View(), Sjis("Ｅ　　"));  // the blanks before the tens digit stay
}

// An item's number is its place in the table, so lines may come in any order and numbers outside 1
// to 14 are dropped.
TEST(ReadStructureFile, TopNamesStoreOnlyItemsOneToFourteen) {
  const ServiceStructure s = ReadStructureFile(
      File({"[@ﾌｫｰﾗﾑ]", "１４．十四　　１５．十五", "９９．大きい", "　１．一", "[@BBS]", "　２．板"}));
  // The 15 still divides the line, so it ends the name of 14 although item 15 itself has no place
  // to go.
  EXPECT_EQ(Forum(s).RoomName(0, 14).View(), Sjis("十四　　"));
  EXPECT_EQ(Forum(s).RoomName(0, 1).View(), Sjis("一"));
  EXPECT_TRUE(Forum(s).RoomName(0, 2).Empty());  // after "[@BBS]" no list is read
  EXPECT_TRUE(Forum(s).RoomName(0, 15).Empty());
  // RoomName takes any numbers and answers with an empty name when the level or the room is out of
  // range, so callers need no check of their own.
  EXPECT_TRUE(Forum(s).RoomName(-1, 1).Empty());
}

struct MfCase {
  const char* name;
  std::string line;
  // Only the first four rooms are compared; the table itself is longer.
  std::array<std::uint8_t, 4> first;
};

// Each field keeps its position even when it reads 0, so the 4 in "a,20, 2,4" lands in the fourth
// place. This list is stricter than the SERVICE line: the blank in " 2" makes the field 0, and so
// does 20, which is past the 14 rooms.
TEST(ReadStructureFile, MfRoomsFromTheCommaList) {
  const std::vector<MfCase> cases = {
      {"rooms and zeros behind", "[@MF=1,3,5]", {1, 3, 5, 0}},
      {"no number and no room read 0", "[@MF=a,20, 2,4]", {0, 0, 0, 4}},
      {"empty list", "[@MF=]", {0, 0, 0, 0}},
      {"cut line", "[@MF=", {0, 0, 0, 0}},
      {"the last byte closes the list", "[@MF=2,3", {2, 0, 0, 0}},
  };
  for (const MfCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ServiceStructure s = ReadStructureFile(File({"[@NAME=A]", c.line}));
    // The range is set by the expected four, so the comparison stops before the rest of the room
    // table.
    EXPECT_TRUE(std::equal(c.first.begin(), c.first.end(), s.mfRooms.begin()));
  }
  // Sixteen fields for fourteen places: the last place must hold 14, and the two 1s after it are
  // dropped.
  const ServiceStructure many = ReadStructureFile(File({"[@MF=1,2,3,4,5,6,7,8,9,10,11,12,13,14,1,1]"}));
  EXPECT_EQ(many.mfRooms.back(), 14);
  EXPECT_TRUE(many.HasMfRooms());
}

// The last byte is taken off without a look at what it is, which suits a closed line. The first
// NAME line wins.
TEST(ReadStructureFile, TitleBetweenThePrefixAndTheLastByte) {
  EXPECT_EQ(ReadStructureFile(File({"[@NAME=ＰＣ(X)]", "[@NAME=B]"})).title.View(), Sjis("ＰＣ(X)"));
  EXPECT_TRUE(ReadStructureFile(File({"[@NAME=]"})).title.Empty());
  // The prefix alone leaves nothing between itself and a last byte, so the title is empty.
  EXPECT_TRUE(ReadStructureFile(File({"[@NAME="})).title.Empty());
  EXPECT_TRUE(ReadStructureFile("").title.Empty());
}

// Whatever the bytes are, reading must end normally with counts inside the tables. The inputs aim
// at cut characters, lines of 64 KB, numbers too large for an int and fields without content.
TEST(ReadStructureFile, AnyBytesGiveBoundedTables) {
  const std::vector<std::string> inputs = {
      "\x82",                                          // a lone lead byte
      "[" + std::string(65536, '\x82'),                // no line end for 64 KB
      Sjis("[@ﾌｫｰﾗﾑ]\r\n") + std::string(65536, 'x'),  // a long menu-less line
      Sjis("[@ﾌｫｰﾗﾑ]\r\n　１") + "\x82",               // digits with nothing after
      Sjis("[@ﾌｫｰﾗﾑ-99999999999999999999]\r\n[@ﾌｫｰﾗﾑ-]\r\n[@SERVICE=,,,,,,,,,,,,,,,,,,]\r\n"),
      std::string("\0\0\r\n\0[@MF=,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,]", 40),
  };
  for (const std::string& bytes : inputs) {
    // Goes through the fuzz entry first, so these inputs also serve as fixed cases for the bounds
    // it checks.
    FuzzStructureInput(bytes);  // aborts on a broken bound
    const ServiceStructure s = ReadStructureFile(bytes);
    for (const StructureList& list : s.lists) EXPECT_LE(list.topCount, kStructureEntries);
    // None of the inputs names a room, so an MF list of nothing but commas must count as no rooms
    // at all.
    EXPECT_FALSE(s.HasMfRooms());
  }
  // A name after 255 bytes of a line is not read.
  const ServiceStructure s =
      ReadStructureFile(Sjis("[@ﾌｫｰﾗﾑ]\r\n　１．") + std::string(260, 'x') + Sjis("　２．Ｂ"));
  EXPECT_TRUE(Forum(s).RoomName(0, 2).Empty());
  // The count keeps to the same limit as the names; otherwise it would say 2 while the second name
  // is empty.
  EXPECT_EQ(Forum(s).topCount, 1);
}

TEST(StructureFile, NameTakesTheFirstEightBytesOfTheCode) {
  // The code is cut to eight bytes before ".---" is added, so codes that agree in their first
  // eight bytes share one file.
  EXPECT_EQ(StructureFilePath("/wall/", "ABCDEFGHIJ"), "/wall/ABCDEFGH.---");
  EXPECT_EQ(StructureFilePath("/wall/", "AB.CD"), "/wall/AB.CD.---");  // a "." stays
  // Every "/" in the code becomes "_", so the result stays one file name directly in the given
  // directory, even though the dots are kept.
  EXPECT_EQ(StructureFilePath("/wall/", "../A/B"), "/wall/.._A_B.---");
}

TEST(StructureFile, LoadsAWrittenFileAndTellsAMissingOne) {
  const test::TempDir dir;
  const std::string path = StructureFilePath(dir.Dir(), "PCTALK");
  // Asked before anything is written: a missing file gives no value, which a caller can tell from
  // an empty structure.
  EXPECT_FALSE(LoadStructureFile(path).has_value());
  const std::string bytes = CapturedSig();
  test::WriteBytes(path, {bytes.begin(), bytes.end()});
  const std::optional<ServiceStructure> s = LoadStructureFile(path);
  // ASSERT ends the test here when loading failed, because the next line reaches into the
  // optional.
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->menuNumbers, (MenuNumbers{1, 2, 4, 0, 5}));
  // Opening a directory must count as no file, not as an empty one.
  EXPECT_FALSE(LoadStructureFile(dir.Dir()).has_value());  // a directory is no file
}

TEST(StructureCheck, TheCapturesFilesAndFilesInTheFormatHoldTogether) {
  // Scans a menu with all five sub-services, so the SERVICE line made from it reads 1,2,3,4,5.
  MainMenuScan sig;
  for (const char* line : {"　パソコン通信ソフト研究会 (PCSOFT)", "　１．フォーラム", "　２．電子会議室",
                           "　３．ＯＳＬ", "　４．ライブラリィ", "　５．ＯＬＴ"}) {
    ScanMainMenuLine(sig, Sjis(line) + "\r\n");
  }
  // The board's corner line keeps its list out of the file, which leaves only the NAME and SERVICE
  // lines to judge.
  BoardMenuScan board;
  for (const char* line : {"　伝言板 (DENGON)", "　１．このコーナーの案内", "　２．掲示板"}) {
    ScanBoardMenuLine(board, Sjis(line) + "\r\n");
  }
  struct Case {
    const char* name;
    std::string bytes;
  };
  // The captured SIG has list headers with nothing under them and level 14, the highest allowed.
  // The other rows show what a hand may write, such as plain notes, LF ends and the same 0 or X in
  // several fields.
  const std::vector<Case> cases = {
      {"a SIG as captured", MainMenuLines(sig) + ListHeaderLine(SubService::kForum) +
                                MenuLine(Sjis("　１．雑談")) + LevelHeaderLine(SubService::kForum, 14) +
                                MenuLine(Sjis("　１．９８")) + ListHeaderLine(SubService::kConference) +
                                ListHeaderLine(SubService::kOsl) + LevelHeaderLine(SubService::kOsl, 1) +
                                ListHeaderLine(SubService::kLibrary)},
      {"a board as captured", BoardStructureFile(board)},
      {"an MF CUG written by hand", File({"[@NAME=わかば会]", "[@SERVICE=X,0,0,0,0]", "[@MF=1,2,3]"})},
      {"X in every field", File({"[@SERVICE=X,X,X,X,X]"})},
      {"notes, empty lines, LF ends and a later SERVICE line",
       Sjis("memo\n\n[@SERVICE=1,2,0,0,0]\n[@ﾗｲﾌﾞﾗﾘ-2]\n[@SERVICE=junk\n[comment]\n")},
      {"levels of every list", File({"[@SERVICE=1,2,3,4,0]", "[@電子会議室-1]", "[@ﾗｲﾌﾞﾗﾘ-14]", "[@OSL-7]"})},
  };
  // Streams the row's name, since the failing line alone would not tell which file was refused.
  for (const Case& c : cases) EXPECT_TRUE(StructureHoldsTogether(c.bytes)) << c.name;
}

// Most of these files the reader would still take and turn into numbers, for example 0 for an
// empty field. The check exists to tell such a file from a sound one.
TEST(StructureCheck, EmptyRandomAndMisNumberedFilesDoNot) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  // The random row gives its length, 12, so the bytes after the zero byte belong to the text. In
  // the SERVICE rows the count, the digits, the closing bracket or a repeated number is wrong; in
  // the later rows the SERVICE line is good and only the second line is at fault.
  const std::vector<Case> cases = {
      {"empty", ""},
      {"random", std::string("\x8e\x7f\x01[x\r\n\xff\xfe\x00\r\n", 12)},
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

// The scan must not give two sub-services one number, so the conference waits for the next line
// that offers a free one.
TEST(StructureCheck, AMainMenuThatShowsANumberTwiceGivesItOnce) {
  MainMenuScan scan;
  for (const char* line : {"　１．フォーラム", "　１．電子会議室", "　２．電子会議室"}) {
    ScanMainMenuLine(scan, Sjis(line) + "\r\n");
  }
  EXPECT_EQ(scan.menuNumbers, (std::array<std::uint8_t, kSubServices>{1, 2, 0, 0, 0}));
  // Ties the capture to the check: a repeated number on the host's screen must not lead to a file
  // that is then refused.
  EXPECT_TRUE(StructureHoldsTogether(MainMenuLines(scan)));
}

}  // namespace
}  // namespace rumo
