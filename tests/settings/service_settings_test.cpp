// The service settings screen: key scripts over the service list, the room
// pages and the edit box, and the intervals and actions that land in
// RUMO.SEV.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "settings/settings_files_fixture.h"

namespace rumo {
namespace {

struct CellCase {
  const char* what;
  Keys keys;  // from the service list, on record 0
  RoomArray<std::uint8_t> ServiceRecord::*table;
  int level;
  int room;
  std::uint8_t expected;
};

// Without a structure file every row of a list is a room with a number.
TEST_F(SettingsFilesTest, AForumServiceWithoutStructureHasFourteenRoomsPerList) {
  Register(0, "SIGA");
  const std::vector<CellCase> cases = {
      {"forum room 1 every time", {kR, kR, kR, kD, kR}, &ServiceRecord::forumInterval, 0, 1, 1},
      {"the picker starts on the code", {kR, kR, kR, kD, kD, kR}, &ServiceRecord::forumInterval, 0, 1, 3},
      {"picker ESC keeps it", {kR, kR, kR, kD, kE}, &ServiceRecord::forumInterval, 0, 1, 3},
      {"room 14 by wrapping up", {kR, kU, kR, kR, kU, kR}, &ServiceRecord::forumInterval, 0, 14, 6},
      {"forum titles only", {kR, kR, kD, kR, kD, kR}, &ServiceRecord::forumAction, 0, 1, 1},
      {"conference page", {kR, kRight, kD, kR, kR, kD, kD, kR}, &ServiceRecord::conferenceInterval, 0, 2, 2},
      {"OSL offers no action", {kR, kRight, kRight, kR, kD, kR, kD}, &ServiceRecord::oslAction, 0, 1, 0},
      {"library interval",
       {kR, kRight, kRight, kRight, kR, kR, kD, kR},
       &ServiceRecord::libraryInterval,
       0,
       1,
       1},
  };
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.what);
    Run(kServiceSettingsRow, c.keys);
    EXPECT_EQ(At(Service(0).*c.table, c.level, c.room), c.expected);
  }
}

// The help line's "Space 変更": Space edits a room or a board as Return does.
TEST_F(SettingsFilesTest, SpaceChangesARowAsReturnDoes) {
  Register(0, "SIGA");
  Register(1, "DENGON", kBbs);
  Run(kServiceSettingsRow, {kR, kD, " ", kR, kD, kR});
  EXPECT_EQ(At(Service(0).forumInterval, 0, 2), 1);
  Run(kServiceSettingsRow, {kD, kR, " ", kR, kD, kD, kR});
  EXPECT_EQ(Service(1).boardInterval, 2);
}

TEST_F(SettingsFilesTest, TheOltPlazaAndTheBoardsUseTheBoardSettings) {
  Register(0, "SIGA");
  Register(1, "K0001", kClub);
  Run(kServiceSettingsRow, {kR, kRight, kRight, kRight, kRight, kR, kR, kD, kR, kD, kR, kD, kR});
  EXPECT_EQ(Service(0).boardInterval, 1);
  EXPECT_EQ(Service(0).boardAction, 1);
  Run(kServiceSettingsRow, {kD, kR, kD, kR, kR, kD, kD, kR, kD, kR, kD, kR});
  EXPECT_EQ(At(Service(1).libraryInterval, 0, 1), 2);
  EXPECT_EQ(At(Service(1).libraryAction, 0, 1), 1);
  EXPECT_EQ(Service(1).boardInterval, 0);
  // Unregistered records open nothing.
  Run(kServiceSettingsRow, {kD, kD, kR, kR, kR, kD, kR});
  EXPECT_EQ(Serialize(Service(2)), Serialize(DefaultServiceRecord()));
}

TEST_F(SettingsFilesTest, TheStructureFileNamesTheRoomsAndItsLevels) {
  Register(0, "SIGA");
  Structure("SIGA", {"[@SERVICE=1,0,3,0,0]", "[@ﾌｫｰﾗﾑ]", "　１．雑談", "　２．質問", "　３．機種別",
                     "[@ﾌｫｰﾗﾑ-3]", "　１．ＰＣ－９８０１", "　２．ＤＯＳ／Ｖ"});
  // "A" on the top list: rooms 1 and 2; level 3 and the unnamed rows stay.
  Run(kServiceSettingsRow, {kR, "a", kR, kD, kD, kR});
  ServiceRecord service = Service(0);
  EXPECT_EQ(At(service.forumInterval, 0, 1), 2);
  EXPECT_EQ(At(service.forumInterval, 0, 2), 2);
  EXPECT_EQ(At(service.forumInterval, 0, 3), 0);
  EXPECT_EQ(At(service.forumInterval, 0, 4), 0);
  // Return on the level enters it; its room 2 is edited.
  Run(kServiceSettingsRow, {kR, kD, kD, kR, kD, kR, kR, kD, kR});
  EXPECT_EQ(At(Service(0).forumInterval, 3, 2), 1);
  // The conference rooms are not offered: nothing opens there.
  Run(kServiceSettingsRow, {kR, kRight, kR, kR, kD, kR});
  EXPECT_EQ(At(Service(0).conferenceInterval, 0, 1), 0);
}

// A forum of 14 levels of 14 rooms each: every one of the 15 x 14 cells is
// in reach, and the letter A covers one level's 14 rooms.
TEST_F(SettingsFilesTest, AForumOfFourteenLevelsOfFourteenRoomsReachesEveryCell) {
  Register(0, "BIG");
  const auto number = [](int n) {
    static constexpr std::array<std::string_view, 10> kDigits = {"　", "１", "２", "３", "４",
                                                                 "５", "６", "７", "８", "９"};
    const std::string_view tens = n < 10 ? kDigits[0] : kDigits[static_cast<std::size_t>(n / 10)];
    const std::string_view units = n % 10 == 0 ? "０" : kDigits[static_cast<std::size_t>(n % 10)];
    return std::string(tens) + std::string(units) + "．";
  };
  std::vector<std::string> lines = {"[@SERVICE=1,0,0,0,0]", "[@ﾌｫｰﾗﾑ]"};
  for (int level = 1; level <= kRoomsPerLevel; ++level)
    lines.push_back(number(level) + "階層" + std::to_string(level));
  for (int level = 1; level <= kRoomsPerLevel; ++level) {
    lines.push_back("[@ﾌｫｰﾗﾑ-" + std::to_string(level) + "]");
    for (int room = 1; room <= kRoomsPerLevel; ++room)
      lines.push_back(number(room) + "部屋" + std::to_string(room));
  }
  Structure("BIG", lines);
  // "A" on the top list finds no room there: every entry is a level.
  Run(kServiceSettingsRow, {kR, "a", kR, kD, kR});
  // Level 14 by wrapping up, its room 14 likewise: every run.
  Run(kServiceSettingsRow, {kR, kU, kR, kU, kR, kR, kD, kR});
  // "A" in level 7: all its rooms every three days.
  Run(kServiceSettingsRow, {kR, kD, kD, kD, kD, kD, kD, kR, "a", kR, kD, kD, kR});
  const ServiceRecord service = Service(0);
  for (int room = 1; room <= kRoomsPerLevel; ++room) {
    SCOPED_TRACE(room);
    EXPECT_EQ(At(service.forumInterval, 0, room), 0);
    EXPECT_EQ(At(service.forumInterval, 7, room), 2);
    EXPECT_EQ(At(service.forumInterval, 14, room), room == kRoomsPerLevel ? 1 : 0);
  }
}

}  // namespace
}  // namespace rumo
