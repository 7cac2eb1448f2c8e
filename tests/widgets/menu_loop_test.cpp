/*
 * Runs the menu loop on scripted keys and checks where the cursor ends, what the loop returns and
 * when it calls the menu's callbacks. The loop changes the caller's cursor in place, calls draw
 * before it reads a key, hands Return to choose and passes keys to otherKey. It returns true when
 * a choice closes the menu and false on Escape, so a script has to end in one of these.
 */
#include "widgets/menu_loop.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/machine/key_print.h"
#include "widgets/widget_fixture.h"

namespace rumo {
namespace {

class MenuLoopTest : public ::testing::Test, public WidgetFixture {
 protected:
  static constexpr MenuLayout kThreeRows{.x = 10, .y = 5, .barWidth = 8, .rows = 3};
  static constexpr MenuLayout kTwoPages{.x = 10, .y = 5, .barWidth = 8, .rows = 3, .pages = 2};
};

std::string Keys(std::initializer_list<std::string_view> parts) {
  std::string bytes;
  for (const std::string_view part : parts) bytes += part;
  return bytes;
}

TEST_F(MenuLoopTest, CursorKeysStepTheRowsAndPagesUntilReturnOrEsc) {
  struct LoopCase {
    const char* name;
    MenuLayout layout;
    std::string keys;
    bool chosen;
    // The page comes first, then the row: {1, 0} is the first row of the second page.
    PagedCursor end;
  };
  // Turning a page resets the row: down and right go from {0, 0} to {0, 1} and then {1, 0}. A turn
  // that is refused keeps it: right, down and right end at {1, 1}, not at {1, 0}.
  const std::vector<LoopCase> cases = {
      {"down twice", kThreeRows, Keys({kKeyDown, kKeyDown, "\r"}), true, {0, 2}},
      {"up from the first row wraps", kThreeRows, Keys({kKeyUp, "\r"}), true, {0, 2}},
      {"down from the last row wraps", kThreeRows, Keys({kKeyUp, kKeyDown, "\r"}), true, {0, 0}},
      {"ESC leaves where the cursor stands", kThreeRows, Keys({kKeyDown, kKeyEsc}), false, {0, 1}},
      {"one page: left and right do nothing", kThreeRows, Keys({kKeyDown, kKeyRight, "\r"}), true, {0, 1}},
      {"a page turns to its first row", kTwoPages, Keys({kKeyDown, kKeyRight, "\r"}), true, {1, 0}},
      {"no page past the last", kTwoPages, Keys({kKeyRight, kKeyDown, kKeyRight, "\r"}), true, {1, 1}},
      {"nor before the first", kTwoPages, Keys({kKeyDown, kKeyLeft, "\r"}), true, {0, 1}},
      {"other keys do nothing", kThreeRows, Keys({"x", kKeyF1, kKeyDown, "\r"}), true, {0, 1}},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.name);
    keys.Type(c.keys);
    // Made anew for each case, because the loop starts from wherever the caller's cursor stands.
    PagedCursor cursor;
    EXPECT_EQ(MenuLoop(machine, c.layout, cursor), c.chosen);
    EXPECT_EQ(cursor.page, c.end.page);
    EXPECT_EQ(cursor.row, c.end.row);
    // Shows that the loop read the script to its end; a loop that stopped too early could still
    // leave the expected cursor.
    EXPECT_TRUE(keys.Exhausted());
  }
}

// The menu's own work: what it draws before each key, what Return does on a
// row and the keys the loop leaves to it.
TEST_F(MenuLoopTest, TheMenuDrawsChoosesAndTakesTheOtherKeys) {
  // Seven keys give seven draws. The rows before them are 0 for d, 0 for down, 1 for Return, 1 for
  // down, and 2 for Return, F3 and Escape.
  keys.Type(Keys({"d", kKeyDown, "\r", kKeyDown, "\r", kKeyF3, kKeyEsc}));
  std::vector<int> drawnOn;
  std::vector<int> chosen;
  std::vector<Key> others;
  const auto draw = [&](const PagedCursor& cursor) { drawnOn.push_back(cursor.row); };
  const auto choose = [&](const PagedCursor& cursor) {
    chosen.push_back(cursor.row);
    // Keeps the loop running after Return, so the same script can choose row 1 and later row 2.
    return MenuAnswer::kStay;
  };
  const auto otherKey = [&](Key key, const PagedCursor&) { others.push_back(key); };
  PagedCursor cursor;
  EXPECT_FALSE(MenuLoop(machine, kThreeRows, cursor, {.draw = draw, .choose = choose, .otherKey = otherKey}));
  EXPECT_EQ(drawnOn, (std::vector<int>{0, 0, 1, 1, 2, 2, 2}));
  EXPECT_EQ(chosen, (std::vector<int>{1, 2}));
  // Down is reported here although the loop also moves the row for it; Return and Escape are not.
  EXPECT_EQ(others, (std::vector<Key>{ByteKey('d'),
                                      {.program = ProgramKey::kDown},
                                      {.program = ProgramKey::kDown},
                                      {.program = ProgramKey::kF3}}));
}

TEST_F(MenuLoopTest, AChoiceMayCloseTheMenu) {
  keys.Type("\r\r");
  int asked = 0;
  const auto choose = [&](const PagedCursor&) {
    // The first Return is answered with stay and the second with close, so the count of 2 shows
    // that the loop went on after the first.
    return ++asked == 2 ? MenuAnswer::kClose : MenuAnswer::kStay;
  };
  PagedCursor cursor;
  EXPECT_TRUE(MenuLoop(machine, kThreeRows, cursor, {.choose = choose}));
  EXPECT_EQ(asked, 2);
}

TEST_F(MenuLoopTest, BarsShowTheRowWhileWaitingAndMarkTheChoice) {
  WriteText(machine.screen, 0, 6, std::string(kScreenColumns, 'm'), kWhite);
  constexpr std::array<std::uint8_t, 3> kColours = {kRed, kCyan, kGreen};
  MenuLayout layout = kThreeRows;
  layout.barColours = kColours;
  layout.markChoice = true;
  keys.Type(std::string(kKeyDown));
  TypeLater("\r");
  std::uint8_t marked = 0;
  const auto choose = [&](const PagedCursor&) {
    // Read inside the callback and from the live screen, because the mark has to be there while
    // the choice is being carried out.
    marked = Attribute(machine.screen, layout.x, 6);
    return MenuAnswer::kClose;
  };
  PagedCursor cursor;
  EXPECT_TRUE(MenuLoop(machine, layout, cursor, {.choose = choose}));
  for (int x = layout.x - 1; x <= layout.x + layout.barWidth + 1; ++x) {
    SCOPED_TRACE(x);
    const bool onBar = x >= layout.x && x <= layout.x + layout.barWidth;
    EXPECT_EQ(Attribute(snapshot.shown, x, 6),
              onBar ? (ColourAttribute(kCyan) | kAttrReverse) : ColourAttribute(kWhite));
  }
  EXPECT_EQ(marked, ColourAttribute(kYellow) | kAttrReverse);
}

}  // namespace
}  // namespace rumo
