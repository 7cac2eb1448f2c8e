/*
 * Checks how a key changes a menu position and how the bar marks the current row. The two step
 * functions get a key, a value and its limits and are tested from tables without a machine; rows
 * wrap at the ends and columns stop there. The bar tests need the fixture, since the mark exists
 * only while a key is awaited and has to be read from the snapshot.
 */
#include "widgets/menu_cursor.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/machine/key_print.h"
#include "widgets/widget_fixture.h"

namespace rumo {
namespace {

// Both limits are inclusive. The value may lie outside them: from 7 in 0..3, up gives 3 and down
// gives 0.
struct StepCase {
  Key key;
  int value;
  int min;
  int max;
  int expected;
};

constexpr Key kUp{.program = ProgramKey::kUp};
constexpr Key kDown{.program = ProgramKey::kDown};
constexpr Key kLeft{.program = ProgramKey::kLeft};
constexpr Key kRight{.program = ProgramKey::kRight};

TEST(StepRowTest, MovesAndWrapsRoundTheRows) {
  const std::vector<StepCase> cases = {
      {kUp, 0, 0, 3, 3},          {kDown, 3, 0, 3, 0},  // round a four-row menu
      {kUp, 2, 0, 3, 1},          {kDown, 1, 0, 3, 2},
      {kUp, 1, 1, 3, 3},          {kDown, 3, 1, 3, 1},  // wraps at min, not at 0
      {kUp, 7, 0, 3, 3},          {kDown, 7, 0, 3, 0},  // outside: back into the rows
      {kUp, 0, 0, 0, 0},          {kDown, 0, 0, 0, 0},  // a one-row menu
      {ByteKey('x'), 2, 0, 3, 2}, {kRight, 2, 0, 3, 2},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "value " << c.value << " in " << c.min << ".." << c.max);
    EXPECT_EQ(StepRow(c.key, c.value, c.min, c.max), c.expected);
  }
}

// A key that would pass a limit gives the value back unchanged, as does a key for the other
// direction.
TEST(StepColumnTest, MovesWithinTheColumnsWithoutWrapping) {
  const std::vector<StepCase> cases = {
      {kRight, 2, 0, 4, 3},       {kRight, 4, 0, 4, 4},  // the last page stays
      {kLeft, 2, 0, 4, 1},        {kLeft, 0, 0, 4, 0},  {kLeft, 1, 1, 4, 1},
      {ByteKey('x'), 2, 0, 4, 2}, {kDown, 2, 0, 4, 2},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "value " << c.value << " in " << c.min << ".." << c.max);
    EXPECT_EQ(StepColumn(c.key, c.value, c.min, c.max), c.expected);
  }
}

class ReadKeyOnBarTest : public ::testing::Test, public WidgetFixture {
 protected:
  // Colour 6 differs from the white that the bar leaves behind, so a cell the bar touched can be
  // told from one it did not.
  ReadKeyOnBarTest() { WriteText(machine.screen, 0, kRow, std::string(kScreenColumns, 'm'), 6); }
  static constexpr int kRow = 7;
  static constexpr int kX = 3;
  static constexpr int kWidth = 10;
};

TEST_F(ReadKeyOnBarTest, MarksTheRowWhileReadingAndClearsTheMarkAfter) {
  TypeLater(kKeyDown);
  EXPECT_EQ(ReadKeyOnBar(machine, kX, kRow, kWidth), kDown);
  // Goes one cell past the bar on both sides. The bar includes its end column: x 3 and width 10
  // cover columns 3 to 13, eleven cells.
  for (int x = kX - 1; x <= kX + kWidth + 1; ++x) {
    SCOPED_TRACE(x);
    const bool onBar = x >= kX && x <= kX + kWidth;
    const std::uint8_t waiting = Attribute(snapshot.shown, x, kRow);
    const std::uint8_t after = Attribute(machine.screen, x, kRow);
    EXPECT_EQ(waiting, onBar ? (ColourAttribute(kWhite) | kAttrReverse) : ColourAttribute(6));
    // Clearing the mark does not bring the old colour back; the cells that were colour 6 end up
    // white.
    EXPECT_EQ(after, onBar ? ColourAttribute(kWhite) : ColourAttribute(6));
  }
}

TEST_F(ReadKeyOnBarTest, GivesATypedKeyAsItIs) {
  keys.Type("x");
  EXPECT_EQ(ReadKeyOnBar(machine, kX, kRow, kWidth), ByteKey('x'));
}

}  // namespace
}  // namespace rumo
