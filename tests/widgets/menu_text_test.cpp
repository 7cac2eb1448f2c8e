/*
 * Checks the help line at the bottom of the scroll region and the two-cell page number. Both are
 * drawn straight onto a screen, with no keys or waiting. The tests put other cells around the
 * target first, so that writing too far shows up as a lost letter or colour.
 */
#include "widgets/menu_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/utilities/sjis_text.h"
#include "widgets/widget_fixture.h"

namespace rumo {
namespace {

constexpr int kHelpColour = 6;

class HelpLineTest : public ::testing::Test, public WidgetFixture {
 protected:
  HelpLineTest() {
    // The region counts rows from 1 and y counts from 0, so a region ending at 21 puts the help
    // line on y 20. The row below is filled too, to catch text that runs over.
    SetScrollRegion(machine.screen, 1, kBottom + 1);
    for (int y = kBottom; y <= kBottom + 1; ++y)
      WriteText(machine.screen, 0, y, std::string(kScreenColumns, 'Z'), 2);
  }
  static constexpr int kBottom = 20;
};

TEST_F(HelpLineTest, EmptyTextBlanksTheWholeRow) {
  ShowHelpLine(machine.screen, "");
  EXPECT_TRUE(Shows(0, kBottom, std::string(kScreenColumns, ' '), kHelpColour));
  EXPECT_TRUE(Shows(0, kBottom + 1, "Z", 2));
}

// 39 bytes leave 41 free columns, and half of that rounds down to 20 on each side. 20 + 39 + 20 is
// 79, so column 79 keeps its old cell.
TEST_F(HelpLineTest, OddLengthLeavesTheLastColumn) {
  const std::string help = Sjis(kSelectHelp);
  ASSERT_EQ(help.size(), 39U);
  ShowHelpLine(machine.screen, help);
  const std::string margin(20, ' ');
  EXPECT_TRUE(Shows(0, kBottom, margin + help + margin, kHelpColour));
  EXPECT_TRUE(Shows(kScreenColumns - 1, kBottom, "Z", 2));
}

TEST_F(HelpLineTest, TextWiderThanTheRowIsCutAtAWholeCharacter) {
  // 81 bytes for 80 columns: cutting at 80 would keep half of the last character, so 79 are drawn.
  const std::string text = std::string(79, 'a') + Sjis("あ");
  ShowHelpLine(machine.screen, text);
  EXPECT_TRUE(Shows(0, kBottom, std::string(79, 'a'), kHelpColour));
  EXPECT_TRUE(Shows(kScreenColumns - 1, kBottom, "Z", 2));
  EXPECT_TRUE(Shows(0, kBottom + 1, "Z", 2));
}

TEST(ShowPageNumberTest, WritesTwoCellsInTheColour) {
  struct Case {
    std::uint8_t n;
    const char* cells;
  };
  // A number below 10 gets a leading blank; one with three digits keeps its first two, so 123
  // shows as 12.
  const std::vector<Case> cases = {{12, "12"}, {5, " 5"}, {0, " 0"}, {123, "12"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.n});
    Screen screen;
    // Reverses three cells, 40 to 42. The number must replace the look of the first two and leave
    // the third alone.
    ReverseBar(screen, 40, 3, 2, 2);
    ShowPageNumber(screen, 40, 3, 6, c.n);
    const int at = 3 * kScreenColumns + 40;
    EXPECT_EQ(screen.text[at], static_cast<std::uint8_t>(c.cells[0]));
    EXPECT_EQ(screen.text[at + 1], static_cast<std::uint8_t>(c.cells[1]));
    EXPECT_EQ(screen.attributes[at], 6 * 32 + 1);
    EXPECT_EQ(screen.attributes[at + 1], 6 * 32 + 1);
    EXPECT_EQ(screen.text[at + 2], kBlankCode);
    EXPECT_EQ(screen.attributes[at + 2], ColourAttribute(2) | kAttrReverse);
  }
}

}  // namespace
}  // namespace rumo
