// The viewer's log names beside the readers': SHIFT picks the title list,
// and every other rule is the readers' own, so that what they wrote is found.
#include "viewer/viewer_log_name.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "temp_dir.h"

namespace rumo {
namespace {

// Each row goes through both functions with the same config, code, kind, level and room. The two
// answers are held against the row and against each other, so a rule changed on one side alone
// shows up here.
TEST(ViewerLogName, IsTheReadersNameWithShiftForTheTitleList) {
  struct Case {
    const char* what;
    std::uint8_t mode;
    std::string code;
    LogKind kind;
    int level;
    int room;
    bool shift;
    std::string expected;  // below the LOG directory; empty: none
  };
  // Kept apart from the text that follows it, because a hex escape takes in every hex digit after
  // it: in "\xA5CD" the C and D would become part of the number.
  const std::string dot = "\xA5";
  // In the forum, conference, OSL and library rows the name ends in level and room, the room as a
  // hex digit: level 2 and room 11 give &2B.
  const std::vector<Case> cases = {
      {"forum bodies without SHIFT", 0, "ABCDEF", LogKind::kForum, 0, 3, false, "ABCDEF/ABCDE_03"},
      {"forum titles with SHIFT", 0, "ABCDEF", LogKind::kForum, 1, 3, true, "ABCDEF/ABCDE%13"},
      {"conference titles", 0, "ABCDEF", LogKind::kConference, 2, 11, true, "ABCDEF/ABCDE&2B"},
      {"OSL has only its one log", 0, "ABCDEF", LogKind::kOsl, 1, 1, true, "ABCDEF/ABCDE#11"},
      {"library likewise", 0, "ABCDEF", LogKind::kLibrary, 0, 2, true, "ABCDEF/ABCDE$02"},
      {"BBS titles", 0, "BBS1", LogKind::kBbsBoard, 0, 1, true, "BBS1/BBS1&T"},
      {"circle bodies", 0, "CIRC1", LogKind::kCircleBoard, 0, 1, false, "CIRCLE/CIRC1~C"},
      {"club library", 0, "CLUB1", LogKind::kClubLibrary, 0, 2, true, "CLUB/CLUB1$C"},
      {"a dot as the readers write it", 0, "AB.CD", LogKind::kForum, 0, 1, false,
       "AB" + dot + "CD/AB" + dot + "CD_01"},
      {"a file in the way: the readers' .ERR directory", 0, "INWAY", LogKind::kForum, 0, 1, false,
       "INWAY.ERR/INWAY_01"},
      {"mode 3: the LOG directory", 3, "ABCDEF", LogKind::kForum, 1, 3, true, "ABCDE%13"},
      {"mode 4: no logs to look for", 4, "ABCDEF", LogKind::kForum, 0, 3, false, ""},
  };
  test::TempDir dir;
  test::WriteBytes(dir.File("INWAY"), {'x'});
  ConfigRecord config;
  config.logDir = dir.Dir();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    config.sigRecording = c.mode;
    const std::optional<std::string> viewed = ViewerLogName(config, c.code, c.kind, c.level, c.room, c.shift);
    // The last argument runs opposite to SHIFT: a row without SHIFT passes true and gets the
    // bodies' name.
    const std::optional<ServiceLogPath> written =
        ServiceLogName(config, c.code, c.kind, c.level, c.room, !c.shift);
    // The continue keeps the two empty optionals from being dereferenced below.
    if (c.expected.empty()) {
      EXPECT_FALSE(viewed.has_value());
      EXPECT_FALSE(written.has_value());
      continue;
    }
    ASSERT_TRUE(viewed.has_value());
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(*viewed, dir.Dir() + c.expected);
    EXPECT_EQ(*viewed, written->file);
  }
}

}  // namespace
}  // namespace rumo
