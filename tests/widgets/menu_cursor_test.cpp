#include "widgets/menu_cursor.h"

#include <gtest/gtest.h>

#include <vector>

#include "widgets/widget_fixture.h"

namespace rumo {
namespace {

struct StepCase {
  bool KeyFlags::*flag;  // null: no flag set
  int value;
  int min;
  int max;
  int expected;
};

KeyFlags FlagsOf(bool KeyFlags::*flag) {
  KeyFlags flags;
  if (flag != nullptr) flags.*flag = true;
  return flags;
}

TEST(StepRowTest, MovesAndWrapsRoundTheRows) {
  const std::vector<StepCase> cases = {
      {&KeyFlags::up, 0, 0, 3, 3}, {&KeyFlags::down, 3, 0, 3, 0},  // round a four-row menu
      {&KeyFlags::up, 2, 0, 3, 1}, {&KeyFlags::down, 1, 0, 3, 2},
      {&KeyFlags::up, 1, 1, 3, 3}, {&KeyFlags::down, 3, 1, 3, 1},  // wraps at min, not at 0
      {&KeyFlags::up, 7, 0, 3, 3}, {&KeyFlags::down, 7, 0, 3, 0},  // outside: back into the rows
      {&KeyFlags::up, 0, 0, 0, 0}, {&KeyFlags::down, 0, 0, 0, 0},  // a one-row menu
      {nullptr, 2, 0, 3, 2},       {&KeyFlags::right, 2, 0, 3, 2},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "value " << c.value << " in " << c.min << ".." << c.max);
    EXPECT_EQ(StepRow(FlagsOf(c.flag), c.value, c.min, c.max), c.expected);
  }
}

TEST(StepColumnTest, MovesWithinTheColumnsWithoutWrapping) {
  const std::vector<StepCase> cases = {
      {&KeyFlags::right, 2, 0, 4, 3}, {&KeyFlags::right, 4, 0, 4, 4},  // the last page stays
      {&KeyFlags::left, 2, 0, 4, 1},  {&KeyFlags::left, 0, 0, 4, 0},  {&KeyFlags::left, 1, 1, 4, 1},
      {nullptr, 2, 0, 4, 2},          {&KeyFlags::down, 2, 0, 4, 2},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "value " << c.value << " in " << c.min << ".." << c.max);
    EXPECT_EQ(StepColumn(FlagsOf(c.flag), c.value, c.min, c.max), c.expected);
  }
}

class ReadKeyOnBarTest : public ::testing::Test, public WidgetFixture {
 protected:
  ReadKeyOnBarTest() { WriteText(machine.screen, 0, kRow, std::string(kScreenColumns, 'm'), 6); }
  static constexpr int kRow = 7;
  static constexpr int kX = 3;
  static constexpr int kWidth = 10;
};

TEST_F(ReadKeyOnBarTest, MarksTheRowWhileReadingAndClearsTheMarkAfter) {
  TypeLater(kKeyDown);
  EXPECT_EQ(ReadKeyOnBar(machine, kX, kRow, kWidth), kProgramKey);
  EXPECT_TRUE(machine.keyboard.flags.down);
  for (int x = kX - 1; x <= kX + kWidth + 1; ++x) {
    SCOPED_TRACE(x);
    const bool onBar = x >= kX && x <= kX + kWidth;
    const std::uint8_t waiting = Attribute(snapshot.shown, x, kRow);
    const std::uint8_t after = Attribute(machine.screen, x, kRow);
    EXPECT_EQ(waiting, onBar ? (ColourAttribute(kWhite) | kAttrReverse) : ColourAttribute(6));
    EXPECT_EQ(after, onBar ? ColourAttribute(kWhite) : ColourAttribute(6));
  }
}

TEST_F(ReadKeyOnBarTest, GivesATypedKeyAsItIs) {
  keys.Type("x");
  EXPECT_EQ(ReadKeyOnBar(machine, kX, kRow, kWidth), 'x');
}

}  // namespace
}  // namespace rumo
