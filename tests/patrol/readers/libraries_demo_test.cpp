// The SIG library and club library readers against the demo host in
// process, whose libraries list newest first: only the files above the
// pointer reach the log, page after page until an older one has shown.
#include <gtest/gtest.h>

#include "patrol/readers/big_rooms_world.h"
#include "patrol/visit/service_visit.h"

namespace rumo {
namespace {

constexpr int kSoft = 0;
constexpr int kClubSlot = 1;

std::vector<host::LibraryFile> Files(int last) {
  std::vector<host::LibraryFile> files;
  // File 7 becomes FILE0007.LZH. The four-digit form keeps one name from being part of another, so
  // that a search of the log for a name finds just that file.
  for (int n = 1; n <= last; ++n) files.push_back({n, 3, "FILE" + ReaderWorld::Four(n) + ".LZH", {}});
  return files;
}

host::HostData LibraryData() {
  host::HostData data = BigRoomsData();
  data.host.pageLines = 10;  // several pages of files
  host::Service soft;
  soft.code = "SOFT";
  soft.title = "SOFT";
  host::Room entry;
  entry.name = "TSUSHIN";
  entry.files = Files(43);
  soft.corners = {{.kind = host::CornerKind::kLibrary, .entries = {entry}, .board = {}}};
  host::Service club;
  club.kind = host::ServiceKind::kClub;
  club.code = "K0002";
  club.title = "K0002";
  club.password = "wakaba";
  club.board = FullRoom("BOARD", 1, 1);
  club.library = Files(15);
  data.services = {soft, club};
  return data;
}

// Both pointers stand three files below the newest, 40 of 43 and 12 of 15, so each library has
// something to write and also older files that must be left out.
struct DemoLibraries : ::testing::Test, BigRoomsWorld {
  DemoLibraries() : BigRoomsWorld(LibraryData()) {
    AddService(kSoft, "SOFT", kSig, false);
    // The one non-zero number is the menu number sent to reach the library, "1", as SOFT has a
    // single corner. The stream is a temporary and is closed at the end of the statement, so the
    // file is complete before a visit reads it.
    std::ofstream(dir.File("WALL/SOFT.---"), std::ios::binary) << "[@NAME=x]\r\n[@SERVICE=0,0,0,1,0]\r\n";
    ChangeService(kSoft, [](ServiceRecord& s) { At(s.libraryInterval, 0, 1) = 1; });
    ChangeForum(kSoft, [](ForumRecord& f) { At(f.libraryPointer, 0, 1) = 40; });
    AddService(kClubSlot, "K0002", kClub, false, 1, "wakaba");
    ChangeService(kClubSlot, [](ServiceRecord& s) { At(s.libraryInterval, 0, 1) = 1; });
    // The club's board has one message and its pointer is already 1, so the board is passed with a
    // status check and the visit goes on to the library.
    ChangeForum(kClubSlot, [](ForumRecord& f) {
      f.boardPointer = 1;
      At(f.libraryPointer, 0, 1) = 12;
    });
  }
};

// The two visits show the two halves of the rule: the one that writes files moves the pointer to
// 43 but leaves the date empty, and the one that finds nothing sets the date.
TEST_F(DemoLibraries, ASigLibraryEntryWritesTheFilesAboveItsPointerAndIsDatedOnceNothingIsNew) {
  Call();
  ServiceVisit(program, current, kSoft);
  // The entry's answer is its survey (two pages past the paging prompt),
  // then the listing from the newest down to a page below 40.
  EXPECT_EQ(SentAfter("J SOFT"), (std::vector<std::string>{"1", "1", "", "", "TL9999", "", "", "F"}));
  const std::string log = LogOf(kSoft, LogKind::kLibrary, 0, 1, true);
  for (const char* file : {"FILE0043", "FILE0042", "FILE0041"})
    EXPECT_NE(log.find(file), std::string::npos) << file;
  // File 40 is the pointer itself and counts as already read, so it stays out although the listing
  // runs past it.
  EXPECT_EQ(log.find("FILE0040"), std::string::npos);
  EXPECT_EQ(At(StoredForum(kSoft).libraryPointer, 0, 1), 43);
  EXPECT_EQ(At(StoredForum(kSoft).libraryLastRead, 0, 1), DosDateTime()) << "checked again next time";
  ServiceVisit(program, current, kSoft);
  EXPECT_EQ(LogOf(kSoft, LogKind::kLibrary, 0, 1, true), log);
  EXPECT_EQ(At(StoredForum(kSoft).libraryLastRead, 0, 1), ReadStamp(kToday));
}

TEST_F(DemoLibraries, ANewestFirstClubLibraryWritesTheFilesAboveItsPointer) {
  Call();
  ServiceVisit(program, current, kClubSlot);
  // The "4" and the code open the club, and the password is hidden in the transcript. After the
  // board, "2" brings the survey, and "TL15" lists from its newest file; one empty line then takes
  // the listing to the page where file 12 has shown.
  EXPECT_EQ(SentAfter("J CLUB"), (std::vector<std::string>{"4", "K0002", "<hidden>", "1", "SC2", "SC1", "F",
                                                           "F", "2", "", "TL15", ""}));
  const std::string log = LogOf(kClubSlot, LogKind::kClubLibrary, 0, 0, true);
  for (const char* file : {"FILE0015", "FILE0014", "FILE0013"})
    EXPECT_NE(log.find(file), std::string::npos) << file;
  EXPECT_EQ(log.find("FILE0012"), std::string::npos) << log;
  EXPECT_EQ(At(StoredForum(kClubSlot).libraryPointer, 0, 1), 15);
  ServiceVisit(program, current, kClubSlot);
  // The survey alone settles that nothing is new, so the listing that would write to the log is
  // not asked for.
  EXPECT_EQ(LogOf(kClubSlot, LogKind::kClubLibrary, 0, 0, true), log) << "nothing above 15";
  EXPECT_EQ(SentAfter("J CLUB"),
            (std::vector<std::string>{"4", "K0002", "<hidden>", "1", "SC2", "SC1", "F", "F", "2", ""}))
      << "the club's reading ends at the survey (past its paging prompt)";
}

}  // namespace
}  // namespace rumo
