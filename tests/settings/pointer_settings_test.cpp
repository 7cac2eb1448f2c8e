// The FRM settings screen: pointers typed into the room pages and the
// board rows, and what lands in RUMO.FRM.
#include <gtest/gtest.h>

#include "settings/settings_files_fixture.h"

namespace rumo {
namespace {

// Goes in front of typed text to empty the field first; followed by Return alone it enters an
// empty text.
const std::string kClr(kKeyClr);
// The number of Downs that Run types in the settings menu before Return.
constexpr int kPointerRow = 5;

// The member pointer selects which room table of the forum record is checked. Level 0 is the top
// list, level n the list under its entry n, and rooms count from 1.
struct PointerCase {
  const char* what;
  Keys keys;  // from the service list, on record 0
  RoomArray<std::uint16_t> ForumRecord::*table;
  int level;
  int room;
  std::uint16_t expected;
};

TEST_F(SettingsFilesTest, PointersAreTypedIntoTheirRooms) {
  Register(0, "SIGA");
  // Entry 2 of the top forum list has a list of its own, [@ﾌｫｰﾗﾑ-2], which makes it a level to
  // enter and not a room with a pointer.
  Structure("SIGA", {"[@SERVICE=1,2,0,4,5]", "[@ﾌｫｰﾗﾑ]", "　１．雑談", "　２．機種別", "[@ﾌｫｰﾗﾑ-2]",
                     "　１．ＰＣ－９８０１", "　２．ＤＯＳ／Ｖ", "[@電子会議室]", "　１．定例会議",
                     "　２．新人歓迎室"});
  // Order matters: the empty text and 65536, one more than 16 bits hold, must both leave the 123
  // stored by the first case, while "x1" replaces it with 0.
  const std::vector<PointerCase> cases = {
      {"forum room 1", {kR, kR, kClr + "123\r"}, &ForumRecord::forumPointer, 0, 1, 123},
      {"an empty text keeps it", {kR, kR, kClr + "\r"}, &ForumRecord::forumPointer, 0, 1, 123},
      {"beyond a word refused", {kR, kR, kClr + "65536\r"}, &ForumRecord::forumPointer, 0, 1, 123},
      {"not a number gives 0", {kR, kR, kClr + "x1\r"}, &ForumRecord::forumPointer, 0, 1, 0},
      {"inside the level", {kR, kD, kR, kD, kR, kClr + "7\r"}, &ForumRecord::forumPointer, 2, 2, 7},
      {"BS leaves the level",
       {kR, kD, kR, std::string(kKeyBs), kR, kClr + "9\r"},
       &ForumRecord::forumPointer,
       0,
       1,
       9},
      {"the level row is no room", {kR, kD, kR, kE, kR, kClr + "5\r"}, &ForumRecord::forumPointer, 0, 2, 0},
      {"conference rooms", {kR, kRight, kD, kR, kClr + "42\r"}, &ForumRecord::conferencePointer, 0, 2, 42},
      {"OSL not offered", {kR, kRight, kRight, kR, kClr + "8\r"}, &ForumRecord::oslPointer, 0, 1, 0},
  };
  for (const PointerCase& c : cases) {
    SCOPED_TRACE(c.what);
    Run(kPointerRow, c.keys);
    // The record is read from the file again for each case.
    EXPECT_EQ(At(Forum(0).*c.table, c.level, c.room), c.expected);
  }
  // The board has a single pointer and no room table, so it cannot be a row of the cases.
  Run(kPointerRow, {kR, kRight, kRight, kRight, kRight, kR, kClr + "31\r"});
  EXPECT_EQ(Forum(0).boardPointer, 31);
}

TEST_F(SettingsFilesTest, AClubHasABoardAndALibraryPointer) {
  Register(3, "K0001", kClub);
  ServiceRecord before = Service(3);
  // A club opens on two rows: the board first, then the library, whose pointer is kept as room 1
  // of level 0.
  Run(kPointerRow, {kD, kD, kD, kR, kR, kClr + "12\r", kD, kR, kClr + "34\r"});
  EXPECT_EQ(Forum(3).boardPointer, 12);
  EXPECT_EQ(At(Forum(3).libraryPointer, 0, 1), 34);
  // Typing pointers must leave the service's own record unchanged, byte for byte.
  EXPECT_EQ(Serialize(Service(3)), Serialize(before));
}

}  // namespace
}  // namespace rumo
