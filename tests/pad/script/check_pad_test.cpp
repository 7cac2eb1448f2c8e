/*
 * Runs CheckPad on a PAD file in a temp directory and checks its result, the boxes it drew and the
 * time it waited. The call puts the screen back, so drawn text is read from the fixture's
 * snapshot. Keys have to be queued before the call, and two clock readings around it show which
 * boxes waited.
 */
#include "pad/script/check_pad.h"

#include <gtest/gtest.h>

#include <string>

#include "core/program.h"
#include "temp_dir.h"
#include "widgets/widget_fixture.h"

namespace rumo {
namespace {

class CheckPadTest : public ::testing::Test, public WidgetFixture {
 protected:
  // Row 5 passes under the counts box, so blanking that area instead of restoring it would fail
  // the screen comparison.
  CheckPadTest() { WriteText(machine.screen, 0, 5, std::string(80, '.'), kWhite); }

  void WritePad(const std::string& text) { test::WriteBytes(dir.File("PAD"), {text.begin(), text.end()}); }
  [[nodiscard]] std::string ShownRow(int x, int y, int n) const {
    std::string text;
    for (int i = 0; i < n; ++i)
      text += static_cast<char>(snapshot.shown.text[y * kScreenColumns + x + i] & 0xFF);
    return text;
  }

  test::TempDir dir;
  Program program{machine};
};

TEST_F(CheckPadTest, AGoodFileShowsItsCountsAndLeavesTheScreenAsItWas) {
  WritePad("#TMAIL\r\n#ID=A\r\n#TITLE=t\r\n#END\r\n#EXEC=ls\r\n");
  const Screen before = machine.screen;
  EXPECT_TRUE(CheckPad(program, dir.Dir(), false));
  // Shown while the final window waited its 1.5 s.
  EXPECT_EQ(ShownRow(41, 2, 10), "TMAIL   :1");
  EXPECT_EQ(ShownRow(41, 5, 10), "ETC...  :1");
  EXPECT_EQ(ShownRow(41, 8, 10), "Line    :5");
  EXPECT_EQ(ShownRow(41, 9, 16), "PAD file:Done   ");
  EXPECT_EQ(machine.screen.text, before.text);
  EXPECT_EQ(machine.screen.attributes, before.attributes);
}

TEST_F(CheckPadTest, AMissingFileOrADirectoryNamedPadFailsWithoutABox) {
  const Micros start = clock.Now();
  EXPECT_FALSE(CheckPad(program, dir.Dir(), true));
  std::filesystem::create_directory(dir.File("PAD"));
  EXPECT_FALSE(CheckPad(program, dir.Dir(), true));
  EXPECT_EQ(clock.Now(), start);  // no error box waited
}

TEST_F(CheckPadTest, ErrorBoxesWaitForAKeyUntilQIsPressed) {
  WritePad("#LOGCLOSE\r\n#LOGCLOSE\r\n\r\n#LOGCLOSE\r\n");
  TypeLater("q");
  EXPECT_FALSE(CheckPad(program, dir.Dir(), true));
  // The program went to sleep only at the first box; the later ones passed.
  EXPECT_EQ(ShownRow(41, 12, 10), "#FILECLOSE");
  EXPECT_EQ(ShownRow(41, 13, 12), "Error Line:1");
  EXPECT_TRUE(keys.Exhausted());
}

TEST_F(CheckPadTest, UnattendedErrorBoxesGoAfterTheirTime) {
  WritePad("#POST\r\n#END\r\n*smail\r\n");
  const Micros start = clock.Now();
  EXPECT_FALSE(CheckPad(program, dir.Dir(), true));
  // Three POST elements and the dialect line, 1.5 s each, and no final wait.
  EXPECT_EQ(clock.Now() - start, 4 * (150 * kMicrosPerTick));
  EXPECT_EQ(ShownRow(41, 12, 13), "air craft PAD");
  EXPECT_EQ(ShownRow(41, 13, 12), "Error Line:3");
}

}  // namespace
}  // namespace rumo
