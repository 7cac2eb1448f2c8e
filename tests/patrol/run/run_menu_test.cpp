// The run menu against a scripted modem: the free-space check, ESC in the
// menu and in each chooser of the three runs, and the chosen access point
// dialled.
#include "patrol/run/run_menu.h"

#include <gtest/gtest.h>

#include <vector>

#include "line/call_fixture.h"
#include "patrol/run/free_space.h"
#include "patrol/run/patrol_files.h"

namespace rumo {
namespace {

constexpr std::string_view kDown = "\x1b[B";
constexpr std::string_view kUp = "\x1b[A";

// A modem on which every dial finds the line busy, and that is the last try.
struct RunMenuWorld : CallFixture {
  RunMenuWorld() {
    ModemTakesInit();
    for (int n = 1; n <= kAccessPoints; ++n)
      AccessPoint(program.config, n).phone = "035555000" + std::to_string(n - 1);
    // One try each, so a run that dials leaves exactly one ATD line for the cases to compare.
    for (HostRecord& ap : program.config.hosts) ap.redialCount = 1;
    peer.Send(AfterLine("ATD"), "ATD\r\r\nBUSY\r\n");
    CreatePatrolFiles(program, dir);
    AddService(program, 0, "TETSUDO", 1);
  }
  // Keys the user types a second apart, after the menu has flushed the keyboard.
  void TypeKeys(const std::vector<std::string_view>& script) {
    Micros at = clock.Now();
    for (const std::string_view key : script) keys.TypeAt(at += kSecond, key);
  }
  [[nodiscard]] std::vector<std::string> Dials() const {
    // The modem's set-up lines are left out, so an empty list means that nothing was dialled, not
    // that nothing was sent.
    std::vector<std::string> dials;
    for (const std::string& line : peer.Lines())
      if (line.starts_with("ATD")) dials.push_back(line);
    return dials;
  }
};

struct RunMenuTest : ::testing::Test, RunMenuWorld {};

TEST_F(RunMenuTest, TooLittleRoomForTheLogsStartsNothing) {
  program.config.config.logDir = dir.Dir() + "missing/";  // measures as 0 KB
  // The missing folder's 0 KB is below this minimum of 1, the figure the message shows.
  program.config.config.minFreeKb = 1;
  RunMenu(program);
  EXPECT_TRUE(screens.ShowedMessage(S("ディスクの容量が 1Kbyte を切っています")));
  // The check comes before the modem is spoken to at all.
  EXPECT_TRUE(peer.Lines().empty());
  EXPECT_LT(screens.FirstShown(31, 9, S("   アクセスのみ   ")), 0) << "no menu";
}

TEST_F(RunMenuTest, AMinimumOfZeroNeverBlocks) {
  // Again 0 KB free, but 0 is not below a minimum of 0, so the menu opens and ESC closes it.
  program.config.config.logDir = dir.Dir() + "missing/";
  TypeKeys({"\x1b"});
  RunMenu(program);
  EXPECT_GE(screens.FirstShown(31, 9, S("   アクセスのみ   ")), 0);
  EXPECT_GE(screens.FirstShown(31, 10, S(" 指定パターン実行 ")), 0);
  EXPECT_GE(screens.FirstShown(31, 11, S(" 巡回パターン実行 ")), 0);
  // An existing folder measures above 0, so the 0 of the missing one is not what every folder
  // gives.
  EXPECT_GT(FreeKb(dir.Dir()), 0U);
}

TEST(RunMenu, EachRunDialsOnlyOnceEveryChoiceIsMade) {
  struct Case {
    const char* name;
    std::vector<std::string_view> keys;
    std::vector<std::string> dials;
    int accessPoint;
  };
  // In "a selection dials", Down and Return open the second run, Space and Return number and
  // confirm the first row, Down and Return take access point 2, and the last Return stays on line
  // and dials. ESC in the stay or log-out chooser dials nothing, yet 2 is already stored as the
  // access point. A refused access point is not stored: after ESC it is still 1.
  const std::vector<Case> cases = {
      {"ESC in the menu", {"\x1b"}, {}, 1},
      {"ESC in the chooser", {"\r", "\x1b"}, {}, 1},
      {"ESC in the selection list", {kDown, "\r", " ", "\x1b"}, {}, 1},
      {"a selection, ESC in the access point chooser", {kDown, "\r", " ", "\r", "\x1b"}, {}, 1},
      {"a selection, ESC in the stay or log-out chooser",
       {kDown, "\r", " ", "\r", kDown, "\r", "\x1b"},
       {},
       2},
      {"a selection dials", {kDown, "\r", " ", "\r", kDown, "\r", "\r"}, {"ATDT0355550001"}, 2},
      {"a stored pattern (the highlight wraps), ESC in the pattern chooser",
       {kUp, "\r", "\r", "\x1b"},
       {},
       1},
      {"a stored pattern, ESC in the stay or log-out chooser", {kUp, "\r", "\r", "\r", "\x1b"}, {}, 1},
      {"a stored pattern dials", {kUp, "\r", "\r", "\r", "\r"}, {"ATDT0355550000"}, 1},
      {"the first access point", {"\r", "\r"}, {"ATDT0355550000"}, 1},
      {"the third", {"\r", kDown, kDown, "\r"}, {"ATDT0355550002"}, 3},
      {"the last, wrapping up", {"\r", kUp, "\r"}, {"ATDT0355550009"}, 10},
      {"one without a number is refused, the chooser stays",
       {"\r", kDown, kDown, kDown, "\r", kUp, "\r"},
       {"ATDT0355550002"},
       3},
      {"one without a number, then ESC", {"\r", kDown, kDown, kDown, "\r", "\x1b"}, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunMenuWorld world;
    // The fourth access point loses its number; three times Down in the chooser leads to it.
    AccessPoint(world.program.config, 4).phone = "";
    world.TypeKeys(c.keys);
    RunMenu(world.program);
    EXPECT_EQ(world.Dials(), c.dials);
    EXPECT_EQ(world.program.call.accessPointIndex, c.accessPoint);
    // No case ends with a carrier, since a dial here only finds the line busy.
    EXPECT_FALSE(world.program.call.carrierPresent);
    EXPECT_TRUE(world.keys.Exhausted());
    // The expected refusal is read from the case's name, so a case that tries an access point
    // without a number has to begin with "one without", and no other case may.
    const bool refused = std::string_view(c.name).starts_with("one without");
    EXPECT_EQ(world.screens.ShowedMessage(S(" 電話番号が設定されていません ")), refused);
  }
}

}  // namespace
}  // namespace rumo
