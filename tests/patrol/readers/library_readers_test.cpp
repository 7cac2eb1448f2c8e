// The club library, SIG library and OSL readers against a scripted host:
// which files and titles reach the logs, where the pointers go, and the
// line-writing rules of both libraries as tables.
#include "patrol/readers/library_readers.h"

#include <gtest/gtest.h>

#include "patrol/readers/board_readers.h"
#include "patrol/readers/reader_steps.h"
#include "patrol/readers/reader_world.h"
#include "patrol/service/reading_schedule.h"

namespace rumo {
namespace {

// The column header is what tells the readers that a page is a list of files; without it an entry
// is not listed, whatever numbers the page shows.
const std::string kHeader = "番号　枚数　タイトル";
const std::string kNoData = "選択されたサービスのデータは、現在登録されていません。";

// Builds a listing line with the number right-aligned in the first four columns, where the readers
// look for it: 13 becomes "  13". The number must have at most four digits, since the padding is
// an unsigned difference.
std::string File(int number, std::string_view title) {
  std::string n = std::to_string(number);
  return std::string(4 - n.size(), ' ') + n + "     3  " + std::string(title);
}

struct LibraryReaderTest : ::testing::Test, ReaderWorld {
  // Sets the due interval and the pointer in current alone; the reader is called directly here,
  // and the tests look at current afterwards.
  void Club(std::uint16_t libraryPointer) {
    Load(4, "K0001", kClub);
    At(current.service.libraryInterval, 0, 1) = 1;
    At(current.forum.libraryPointer, 0, 1) = libraryPointer;
  }
  // These menu numbers are the first lines the OSL and library readers send, so the scripts have
  // to answer "3" and "4".
  void Sig() {
    Load(0, "PCSOFT", kSig);
    current.structure.menuNumbers[static_cast<std::size_t>(SubService::kOsl)] = 3;
    current.structure.menuNumbers[static_cast<std::size_t>(SubService::kLibrary)] = 4;
  }
};

// The survey shows the numbers rising, so the listing starts one above the pointer, at 13, and
// goes on one above the last file shown, at 15, until the host refuses the number.
TEST_F(LibraryReaderTest, AnAscendingClubLibraryListsAndWritesOnlyTheFilesAboveThePointer) {
  Club(12);
  Host("2", Page({"　＝＝＝クラブライブラリ＝＝＝", kHeader, File(10, "十"), File(11, "十一"),
                  File(12, "十二"), File(13, "十三")}));
  Host("TL13", Page({kHeader, File(13, "十三"), File(14, "十四")}));
  Host("TL15", Page({"番号またはコマンドが間違っています。訂正して下さい。"}));
  ReadClubLibrary(program, current);
  const std::vector<std::string> sent = {"2", "TL13", "TL15"};
  EXPECT_EQ(Sent(), sent);
  EXPECT_EQ(At(current.forum.libraryPointer, 0, 1), 14);
  EXPECT_EQ(At(current.forum.libraryLastRead, 0, 1), ReadStamp(kToday));
  // File 13 stands in the survey as well as in the listing but is logged once: the survey only
  // serves to choose the starting number.
  EXPECT_EQ(Log(LogKind::kClubLibrary, 0, 0, true), S(File(13, "十三") + "\r\n" + File(14, "十四") + "\r\n"));
  EXPECT_NE(LogPath(LogKind::kClubLibrary, 0, 0, true).find("/CLUB/K0001$C"), std::string::npos);
  // While reading, the lines are routed to the log; afterwards the start-up route has to be back,
  // or what the host sends next would be handled as part of the library.
  EXPECT_EQ(program.reception.route, kStartupRoute);
  EXPECT_GE(screens.FirstShown(0, 0, S("クラブライブラリ読みだし")), 0);
}

// The survey starts with its highest number, so the listing is asked for from there, "TL43". Its
// page already shows 41, the pointer, and 40, so no second page is requested.
TEST_F(LibraryReaderTest, ANewestFirstClubLibraryListsFromTheNewestAndThenHasNothingNew) {
  Club(41);
  const std::string newestFirst = Page({kHeader, File(43, "三"), File(41, "一"), File(40, "零")});
  Host("2", newestFirst);
  Host("TL43", newestFirst);
  ReadClubLibrary(program, current);
  std::vector<std::string> sent = {"2", "TL43"};
  EXPECT_EQ(Sent(), sent);
  EXPECT_EQ(At(current.forum.libraryPointer, 0, 1), 43);
  EXPECT_EQ(Log(LogKind::kClubLibrary, 0, 0, true), S(File(43, "三") + "\r\n"));

  // The pointer is now 43, and the same survey offers nothing above it. No "TL" is sent, and the
  // flag is set to end the club's reading.
  Host("2", newestFirst);
  ReadClubLibrary(program, current);
  sent.emplace_back("2");
  EXPECT_EQ(Sent(), sent) << "nothing above the pointer: no listing";
  EXPECT_TRUE(gAbortRequested) << "the club's reading ends";
  EXPECT_EQ(Log(LogKind::kClubLibrary, 0, 0, true), S(File(43, "三") + "\r\n"));
}

// The board is the second item behind "1", hence "SC2". "SC1" then carries the newest number, not
// a room. One "F" leaves the board and the other the menu above it, which is where the library's
// "2" is understood.
TEST_F(LibraryReaderTest, TheClubBoardGoesInByOneAndBackTwiceForTheLibrary) {
  Club(0);
  current.service.boardInterval = 1;
  current.forum.boardPointer = 1;
  Host("1", Page({"　１．このボードの案内", "　２．掲示板"}));
  Host("SC2", Page({Status(1, 1)}));
  Host("SC1", Page({Status(1, 1)}));
  Host("F", Page({}));
  ReadClubBoard(program, current);
  const std::vector<std::string> sent = {"1", "SC2", "SC1", "F", "F"};
  EXPECT_EQ(Sent(), sent);
  EXPECT_EQ(current.forum.boardLastRead, ReadStamp(kToday));
}

// A numbered line is kept when its number is above the pointer, 12 throughout. A line without a
// number goes with the file before it, given by lastEntry, except for blank lines and the host's
// prompts and errors. Nothing is kept while capturing is off.
TEST(LibraryLineWriting, TheClubLibraryKeepsTheFilesAboveThePointer) {
  struct Case {
    std::string_view utf8;
    bool capturing = false;
    std::uint16_t lastEntry = 0;
    bool kept = false;
  };
  const std::initializer_list<Case> cases = {
      {"  13     3  十三\r\n", true, 13, true},
      {"  12     3  十二\r\n", true, 12, false},  // the pointer itself
      {"　説明の続き\r\n", true, 13, true},       // a line under a new file
      {"\r\n", true, 13, false},
      {"番号またはコマンド=\r\n", true, 13, false},
      {"番号またはコマンドが間違っています。\r\n", true, 13, false},
      {"番号　枚数　タイトル\r\n", true, 13, true},  // a header after a new file
      {"  13     3  十三\r\n", false, 13, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClubLibraryLineKept(S(c.utf8), c.capturing, c.lastEntry, 12), c.kept) << c.utf8;
  }
}

// Here there is no capturing flag: currentEntry does its work, and its 0 before the first file is
// not above the pointer of 40, so the header is dropped. The paging prompt is dropped too, even
// under a new file.
TEST(LibraryLineWriting, TheSigLibraryKeepsTheLinesOfFilesAboveThePointer) {
  struct Case {
    std::string_view utf8;
    std::uint16_t currentEntry = 0;
    bool kept = false;
  };
  const std::initializer_list<Case> cases = {
      {"  41     3  一\r\n", 41, true},
      {"  40     3  零\r\n", 40, false},
      {"　説明\r\n", 41, true},
      {"\r\n", 41, false},
      {"番号またはコマンド=\r\n", 41, false},
      {"番号またはコマンドが間違っています\r\n", 41, false},
      {"コマンド=\r\n", 41, false},
      {"リターンキーを押して下さい=\r\n", 41, false},
      {"番号　枚数　タイトル\r\n", 0, false},  // before any file
  };
  for (const Case& c : cases) EXPECT_EQ(SigLibraryLineKept(S(c.utf8), c.currentEntry, 40), c.kept) << c.utf8;
}

// The reading goes on for one page after 40, because the pointer's own number is not yet an older
// file; 39 is the first that is, and it ends the listing.
TEST_F(LibraryReaderTest, ASigLibraryEntryListsItsNewFilesNewestFirstUntilAnOlderOneShows) {
  Sig();
  At(current.service.libraryInterval, 0, 1) = 1;
  At(current.forum.libraryPointer, 0, 1) = 40;
  const std::string newest =
      Page({"　＜通信ソフト＞", kHeader, File(43, "三"), File(42, "二"), File(41, "一"), File(40, "零")});
  Host("4", Page({"　１．通信ソフト　　　　　　　　　　　　　２．ユーティリティ"}));
  Host("1", newest);
  Host("TL9999", Page({kHeader, File(43, "三"), File(42, "二"), File(41, "一"), File(40, "零")}));
  // The reply is tied to the position of the line sent, counted from 1: after "4", "1" and
  // "TL9999" the fourth line is the empty one that answers the prompt.
  HostNth(4, Page({File(39, "九"), File(38, "八")}));
  Host("F", Page({}));
  ReadSigLibrary(program, current);
  std::vector<std::string> sent = {"4", "1", "TL9999", "", "F"};
  EXPECT_EQ(Sent(), sent);
  EXPECT_EQ(At(current.forum.libraryPointer, 0, 1), 43);
  EXPECT_EQ(At(current.forum.libraryLastRead, 0, 1), DosDateTime()) << "checked again next time";
  const std::string log = S(File(43, "三") + "\r\n" + File(42, "二") + "\r\n" + File(41, "一") + "\r\n");
  EXPECT_EQ(Log(LogKind::kLibrary, 0, 1, true), log);

  // The next patrol finds nothing above 43 and dates the entry.
  Host("4", Page({"　１．通信ソフト"}));
  // The entry's survey is unchanged, but its highest number, 43, is now the pointer, so the reader
  // leaves with "F" and sends no "TL9999".
  Host("1", newest);
  Host("F", Page({}));
  ReadSigLibrary(program, current);
  sent.insert(sent.end(), {"4", "1", "F"});
  EXPECT_EQ(Sent(), sent);
  EXPECT_EQ(At(current.forum.libraryLastRead, 0, 1), ReadStamp(kToday));
  EXPECT_EQ(Log(LogKind::kLibrary, 0, 1, true), log);
}

// The indices 1 and 2 are the level and the entry in it, so the way in is "1" and then "2", and
// the way out takes one "F" for the entry and one for the level.
TEST_F(LibraryReaderTest, AnEmptyLibraryEntryInALevelIsLeftAndDated) {
  Sig();
  At(current.service.libraryInterval, 1, 2) = 1;
  // A board still due after the library is what makes the reader return to the main menu with "M";
  // in the test above nothing else is due and it ends at "F".
  current.service.boardInterval = 1;
  Host("4", Page({"　１．第一階層"}));
  Host("1", Page({"　１．甲　　　　　　　　　　　　　　　　　２．乙"}));
  // The header makes this a proper list, and the message says that it is empty. That counts as a
  // finished check, so the entry gets its date, while the pointer stays at 0 and no log is made.
  Host("2", Page({kHeader, kNoData}));
  Host("F", Page({}));
  Host("F", Page({}));
  Host("M", Page({}));
  ReadSigLibrary(program, current);
  const std::vector<std::string> sent = {"4", "1", "2", "F", "F", "M"};
  EXPECT_EQ(Sent(), sent);
  EXPECT_EQ(At(current.forum.libraryPointer, 1, 2), 0);
  EXPECT_EQ(At(current.forum.libraryLastRead, 1, 2), ReadStamp(kToday));
  EXPECT_FALSE(HasLog(LogKind::kLibrary, 1, 2, true));
}

// An OSL entry has to be searched before it can list: "2" is the search item of the entry's menu.
// The titles then start one above the pointer, 1 + 1 = 2, and the pointer follows them to 3.
TEST_F(LibraryReaderTest, AnOslEntrySearchesThenListsItsTitlesFromThePointer) {
  Sig();
  At(current.service.oslInterval, 0, 1) = 1;
  At(current.forum.oslPointer, 0, 1) = 1;
  At(current.service.oslInterval, 0, 2) = 1;
  At(current.service.oslAction, 0, 2) = 1;  // never read
  Host("3", Page({"　１．ソフト紹介　　　　　　　　　　　　　２．催し物案内"}));
  Host("1", Page({"　＜ソフト紹介＞", "　１．このコーナーの案内　　　　　　　　　２．検索"}));
  Host("2", Page({"　検索の結果、3件ありました。"}));
  Host("TL2", Page({"0002 95/03/03 RUM00004 エディタ一覧", "0003 95/03/04 RUM00005 圧縮ソフト"}));
  // The fifth line sent is the empty one after the two titles. The host's refusal marks the end of
  // the list, and the two "F" lead back out of the entry and its menu.
  HostNth(5, Page({kWrongCommandLong}));
  Host("F", Page({}));
  Host("F", Page({}));
  ReadOsl(program, current);
  const std::vector<std::string> sent = {"3", "1", "2", "TL2", "", "F", "F"};
  EXPECT_EQ(Sent(), sent);
  EXPECT_EQ(At(current.forum.oslPointer, 0, 1), 3);
  EXPECT_EQ(At(current.forum.oslLastRead, 0, 1), ReadStamp(kToday));
  // An entry whose action is 1 is passed over without a command and without a date, although its
  // interval makes it due.
  EXPECT_EQ(At(current.forum.oslLastRead, 0, 2), DosDateTime());
  const std::string log = Log(LogKind::kOsl, 0, 1, true);
  // The log holds the title lines and nothing else; the menus and the search result stay out.
  EXPECT_EQ(log, S("0002 95/03/03 RUM00004 エディタ一覧\r\n0003 95/03/04 RUM00005 圧縮ソフト\r\n"));
  EXPECT_EQ(program.reception.route, kStartupRoute);
}

}  // namespace
}  // namespace rumo
