// The run menus' choosers as key sequences: the selection list's numbering,
// its pages and refusals, the pattern chooser's two pages, the stay or
// log-out chooser, and the on-line run menu's count.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "line/call_fixture.h"
#include "patrol/run/choose_access_point.h"
#include "patrol/run/choose_pattern.h"
#include "patrol/run/choose_stay_or_logout.h"
#include "patrol/run/online_run_menu.h"
#include "patrol/run/patrol_files.h"
#include "patrol/run/select_services.h"

namespace rumo {
namespace {

constexpr std::string_view kDown = "\x1b[B";
constexpr std::string_view kUp = "\x1b[A";
constexpr std::string_view kRight = "\x1b[C";
constexpr std::string_view kLeft = "\x1b[D";
// ESC is also the first byte of each arrow key's sequence above, so the scripts hand over every
// key as a unit of its own.
constexpr std::string_view kEsc = "\x1b";

// Services in records 0, 1 and 96; record 2 unused ("登録されていません"),
// record 3 without a code, and so not listed: the rows are PAD, MAIL, BILL,
// PCSOFT, TETSUDO, the unused record 2, records 4..95 (unused) and LAST in
// row 99 (the last page's nineteenth), the hundredth row empty.
struct ChooserWorld : CallFixture {
  ChooserWorld() {
    // The files come first, because the services below are records written into them.
    CreatePatrolFiles(program, dir);
    AddService(program, 0, "PCSOFT", 0);
    AddService(program, 1, "TETSUDO", 1);
    AddService(program, 96, "LAST", 1);
    ServiceRecord noCode = DefaultServiceRecord();
    noCode.code = "";
    WriteRecordAt(program.config.files.sev, 3, noCode);
  }
  void TypeKeys(const std::vector<std::string_view>& script) {
    // The time moves on before each key is placed, so the first key comes one second from now and
    // the rest follow a second apart.
    Micros at = clock.Now();
    for (const std::string_view key : script) keys.TypeAt(at += kSecond, key);
  }
};

std::vector<std::string_view> Repeat(std::string_view key, int n) {
  // The braces mean "n copies of key" only because a number does not convert to a string_view;
  // with a vector of numbers the same form would make a list of two elements.
  return {static_cast<std::size_t>(n), key};
}

// Joins groups of keys into one script, so that repeated keys and single ones can be mixed in a
// case.
std::vector<std::string_view> Keys(std::initializer_list<std::vector<std::string_view>> parts) {
  std::vector<std::string_view> keys;
  for (const auto& part : parts) keys.insert(keys.end(), part.begin(), part.end());
  return keys;
}

TEST(SelectServices, KeySequencesNumberTheRowsIntoThePattern) {
  struct Case {
    const char* name;
    bool allowSteps;
    std::vector<std::string_view> keys;
    bool confirmed;
    std::map<int, int> steps;  // slot: step
    int bells;
  };
  // In the second case rows 1, 2 and 3 get 1, 2 and 3; Space on row 2 takes its number away and
  // row 3 drops to 2, then Space again gives row 2 the next free number, 3. A page holds 20 rows,
  // so the fifth page starts at row 81: Up wraps to the empty row 100, and Up again reaches LAST
  // in row 99. Its slot is 100, one more than its row, because the record without a code keeps its
  // slot but has no row.
  const std::vector<Case> cases = {
      {"numbers in the order of Space",
       true,
       Keys({Repeat(kDown, 3), {" "}, Repeat(kUp, 3), {" ", "\r"}}),
       true,
       {{4, 1}, {1, 2}},
       0},
      {"a number taken away closes the numbers up and is given again",
       true,
       {" ", kDown, " ", kDown, " ", kUp, " ", " ", "\r"},
       true,
       {{1, 1}, {3, 2}, {2, 3}},
       0},
      {"Return without a number goes on; ESC ends unconfirmed", true, {"\r", kEsc}, false, {}, 0},
      {"ESC leaves the numbers given in the pattern", true, {" ", kEsc}, false, {{1, 1}}, 0},
      {"the step rows refused without steps",
       false,
       Keys({{" ", kDown, " "}, Repeat(kDown, 2), {" ", "\r"}}),
       true,
       {{4, 1}},
       2},
      {"an unused record refused", true, Keys({Repeat(kDown, 5), {" ", kEsc}}), false, {}, 1},
      {"the empty row does nothing; slot 100 on the last page",
       true,
       Keys({Repeat(kRight, 5), {kUp, " ", kUp, " ", "\r"}}),
       true,
       {{100, 1}},
       0},
      {"a page turn starts at the first row (an unused record on page 4); ← on the first page stays",
       true,
       Keys({{kLeft, " "}, Repeat(kRight, 4), {kUp, kUp, " ", kLeft, " ", "\r"}}),
       true,
       {{1, 1}, {100, 2}},
       1},
      {"the highlight wraps within the page", true, {kUp, kDown, " ", "\r"}, true, {{1, 1}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChooserWorld world;
    world.TypeKeys(c.keys);
    // Slot 50 starts with a step that no case expects back, so the list must clear the old numbers
    // even when it ends with ESC, while the pattern's name has to survive.
    AptRecord pattern = Pattern({{50, 7}}, "MINE");
    EXPECT_EQ(SelectServices(world.program, pattern, c.allowSteps), c.confirmed);
    std::map<int, int> steps;
    // Slots count from 1 and the array from 0; a position of 0 means the slot has no step and is
    // left out of the map.
    for (int slot = 1; slot <= kPatternSlots; ++slot) {
      if (const int step = pattern.position[static_cast<std::size_t>(slot - 1)]; step != 0)
        steps[slot] = step;
    }
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(pattern.name.View(), "MINE");
    EXPECT_EQ(world.machine.console.BellCount(), c.bells);
    // A key left over would mean the list closed before the script's last key.
    EXPECT_TRUE(world.keys.Exhausted());
  }
}

TEST(SelectServices, ShowsTheRowsAndTheirNumbers) {
  ChooserWorld world;
  // Three times Down reaches PCSOFT, the fourth slot, which takes number 1; then the second page
  // is shown before ESC.
  world.TypeKeys({kDown, kDown, kDown, " ", kRight, kEsc});
  AptRecord pattern;
  static_cast<void>(SelectServices(world.program, pattern, false));
  const ScreenLog& shown = world.screens;
  // Screen row 2 holds the first slot, so rows 2 to 4 are the step rows, dashed out because steps
  // are not allowed here, and row 7 is the unused record 2.
  EXPECT_GE(shown.FirstShown(30, 2, "-----"), 0);
  EXPECT_GE(shown.FirstShown(30, 4, "-----"), 0);
  EXPECT_GE(shown.FirstShown(30, 5, "PCSOFT"), 0);
  EXPECT_GE(shown.FirstShown(30, 7, S("登録されていません")), 0);
  EXPECT_GE(shown.FirstShown(51, 5, "1  "), 0) << "the number beside the frame";
  EXPECT_GE(shown.FirstShown(39, 22, " 1"), 0);
  EXPECT_GE(shown.FirstShown(39, 22, " 2"), 0) << "the second page's number";
  // FirstShown gives a negative value for a text that never stood at that place.
  EXPECT_LT(shown.FirstShown(30, 2, "PAD"), 0);
}

TEST(ChoosePattern, TwoPagesOfTenNames) {
  struct Case {
    const char* name;
    std::vector<std::string_view> keys;
    int chosen;
  };
  // The choice is ten times the pages turned plus the row: Down and Right give row 2 of the second
  // page, 12. Right, Up and Left wrap to row 10 of the second page and keep that row on the way
  // back, which gives 10.
  const std::vector<Case> cases = {
      {"the first", {"\r"}, 1},
      {"down", {kDown, "\r"}, 2},
      {"up wraps to the page's last", {kUp, "\r"}, 10},
      {"the first on the second page is the eleventh", {kRight, "\r"}, 11},
      {"the row stays on a page turn", {kDown, kRight, "\r"}, 12},
      {"no page beyond the second", {kRight, kRight, "\r"}, 11},
      {"back to the first page", {kRight, kUp, kLeft, "\r"}, 10},
      {"ESC", {kDown, kEsc}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChooserWorld world;
    for (int k = 1; k <= kRunPatterns; ++k) {
      std::string name = "P";
      name += std::to_string(k);
      StorePattern(world.program, k, Pattern({}, name));
    }
    world.TypeKeys(c.keys);
    EXPECT_EQ(ChoosePattern(world.program), c.chosen);
    // The blank after "P1" keeps "P10" and the names after it from matching; "P11" takes the same
    // place once the page is turned.
    EXPECT_GE(world.screens.FirstShown(30, 7, "P1 "), 0);
    const bool turned = std::ranges::find(c.keys, kRight) != c.keys.end();
    EXPECT_EQ(world.screens.FirstShown(30, 7, "P11") >= 0, turned);
  }
}

// Return at once takes the row the highlight starts on.
TEST(ChooseAccessPoint, StartsOnTheLastOneWhileItIsRegisteredElseOnTheFirstThatIs) {
  struct Case {
    const char* name;
    std::vector<int> registered;
    int last;  // accessPointIndex before
    int chosen;
  };
  // With 3 and 7 registered, a last choice of 10 falls back to 3, the lowest registered number and
  // not the nearest one.
  const std::vector<Case> cases = {
      {"the last one, registered", {3, 7}, 7, 7},
      {"the last one unused: the first registered", {3, 7}, 10, 3},
      {"none registered: the first row", {}, 10, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChooserWorld world;
    // Every record is reset first, so that only the names given below make an access point
    // registered.
    for (HostRecord& host : world.program.config.hosts) {
      host = DefaultHostRecord();
      host.phone = "127.0.0.1:2400";  // a number, so that only the registration decides
    }
    for (const int n : c.registered)
      world.program.config.hosts[static_cast<std::size_t>(n - 1)].apName = "AP";
    world.program.call.accessPointIndex = c.last;
    world.TypeKeys({"\r"});
    EXPECT_EQ(ChooseAccessPoint(world.program), c.chosen);
    // The choice is also stored in the call, so the next chooser would start on it.
    EXPECT_EQ(world.program.call.accessPointIndex, c.chosen);
  }
}

TEST(ChooseStayOrLogout, TwoRows) {
  // With two rows, Up from the first wraps to the second, so Up and Down give the same answer.
  const std::vector<std::pair<std::vector<std::string_view>, int>> cases = {
      {{"\r"}, kStayOnLine}, {{kDown, "\r"}, kLogOut}, {{kUp, "\r"}, kLogOut}, {{kEsc}, 0}};
  for (const auto& [keys, answer] : cases) {
    ChooserWorld world;
    world.TypeKeys(keys);
    EXPECT_EQ(ChooseStayOrLogout(world.machine), answer);
  }
}

TEST(OnlineRunMenu, TheCountOfTheLatestRunIsANumberOrZero) {
  struct Case {
    std::vector<std::string_view> typed;  // in the count's editor
    std::uint16_t latestCount;
  };
  // Return alone takes the 100 the editor offers; an "x" in the text leaves no number and the
  // count becomes 0.
  const std::vector<Case> cases = {{{"\r"}, 100}, {{"x", "\r"}, 0}, {{"\x1b[H", "2", "5", "\r"}, 25}};
  for (const Case& c : cases) {
    ChooserWorld world;
    world.program.call.carrierPresent = true;
    // The menu's last row, the count, ESC in the list, and staying on line.
    world.TypeKeys(Keys({{kUp, "\r"}, c.typed, {kEsc, "\r"}}));
    OnlineRunMenu(world.program);
    EXPECT_EQ(world.program.run.latestCount, c.latestCount);
    EXPECT_GE(world.screens.FirstShown(32, 15, S("[指定数]")), 0);
    EXPECT_FALSE(world.program.run.logoutAfterPatrol) << "stays on line";
    EXPECT_TRUE(world.keys.Exhausted());
  }
}

TEST(OnlineRunMenu, ThePointerSettingListsNoStepsAndAsksNothingMore) {
  ChooserWorld world;
  world.program.call.carrierPresent = true;
  // Set to true beforehand, so that a stay or log-out answer taken by mistake would show as a
  // change.
  world.program.run.logoutAfterPatrol = true;
  // Down and Return open the second run, Space on the first row is refused with the one bell
  // counted below, and ESC leaves the list.
  world.TypeKeys({kDown, "\r", " ", kEsc});
  OnlineRunMenu(world.program);
  EXPECT_GE(world.screens.FirstShown(30, 2, "-----"), 0);
  EXPECT_EQ(world.machine.console.BellCount(), 1);
  EXPECT_LT(world.screens.FirstShown(35, 11, S("通信 継続")), 0);
  EXPECT_TRUE(world.program.run.logoutAfterPatrol);
  EXPECT_TRUE(world.peer.Lines().empty());
}

TEST(LatestCountOf, DigitsOnlyUpTo65535) {
  // 65535 is the most the 16-bit count can hold, so 65536 gives 0 instead of wrapping. Blanks and
  // signs are refused as well, and a caller cannot tell a typed "0" from a refused text.
  const std::vector<std::pair<std::string_view, int>> cases = {{"100", 100}, {"0", 0},  {"65535", 65535},
                                                               {"65536", 0}, {"", 0},   {"12a", 0},
                                                               {" 5", 0},    {"-1", 0}, {"+1", 0}};
  for (const auto& [text, n] : cases) EXPECT_EQ(LatestCountOf(text), n) << text;
}

}  // namespace
}  // namespace rumo
