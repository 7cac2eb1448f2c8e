/*
 * Checks pop-ups that cover part of the screen, wait, and then put back what was under them. Since
 * the box is gone when the call returns, its frame and text are read from the last rendered copy,
 * while the live screen is compared with a copy made beforehand. Time is the test machine's clock,
 * so how long a box stayed is read from that clock after the call.
 */
#include "widgets/message_box.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/machine/test_machine.h"
#include "platform/screen/screen_draw.h"

namespace rumo {
namespace {

// Keeps what the screen looked like when the program went to sleep.
class SnapshotDisplay final : public Display {
 public:
  void Render(const Screen& screen) override { shown = screen; }
  void Bell() override { ++bells; }
  void Suspend() override {}
  void Resume() override {}
  Screen shown;
  int bells = 0;
};

class PopUpTest : public ::testing::Test, public TestMachine {
 protected:
  PopUpTest() {
    machine.display = &snapshot;
    machine.keyboard.functionKeysDefined = true;
    StartTimer(machine.timer, clock.Now());
    // Dots on the line where the message box will write its text, so that a failed restore or
    // writing beside the frame can be seen.
    WriteText(machine.screen, 0, 12, std::string(80, '.'), kWhite);
  }
  // Reads the rendered copy and not machine.screen, which no longer holds the box after the call.
  [[nodiscard]] std::uint16_t ShownWord(int x, int y) const {
    return snapshot.shown.text[y * kScreenColumns + x];
  }
  [[nodiscard]] int ShownColour(int x, int y) const {
    return AttributeColour(snapshot.shown.attributes[y * kScreenColumns + x]);
  }
  SnapshotDisplay snapshot;
};

TEST_F(PopUpTest, MessageBoxIsCentredRingsAndStaysOneAndAHalfSeconds) {
  const Screen before = machine.screen;
  MessageBox(machine, "twenty bytes of text", 2);

  EXPECT_EQ(ShownWord(29, 11), 0x9C);
  EXPECT_EQ(ShownWord(50, 11), 0x9D);
  EXPECT_EQ(ShownWord(29, 13), 0x9E);
  EXPECT_EQ(ShownWord(50, 13), 0x9F);
  EXPECT_EQ(ShownWord(29, 12), 0x96);
  EXPECT_EQ(ShownWord(50, 12), 0x96);
  EXPECT_EQ(ShownColour(29, 11), 2);
  EXPECT_EQ(ShownWord(30, 12), 't');
  EXPECT_EQ(ShownWord(49, 12), 't');
  EXPECT_EQ(ShownColour(30, 12), kWhite);
  EXPECT_EQ(ShownWord(51, 12), '.') << "nothing right of the frame";

  EXPECT_EQ(machine.console.BellCount(), 1);
  EXPECT_EQ(clock.Now(), 150 * kMicrosPerTick);
  EXPECT_EQ(machine.screen.text, before.text);
  EXPECT_EQ(machine.screen.attributes, before.attributes);
  // The box saves the screen on a stack; an entry left there would upset whichever restore comes
  // next.
  EXPECT_TRUE(machine.screen.saved.empty());
}

// The text is wider than the screen, so the frame is held to columns 0 and 79. Cells are stored
// row after row, and a frame starting left of column 0 would spill into the row above.
TEST_F(PopUpTest, MessageBoxWiderThanTheScreenStaysOnIt) {
  MessageBox(machine, std::string(120, 'w'), 2);
  EXPECT_EQ(ShownWord(0, 11), 0x9C);
  EXPECT_EQ(ShownWord(79, 11), 0x9D);
  EXPECT_EQ(ShownWord(79, 10), kBlankCode) << "the row above is untouched";
}

TEST_F(PopUpTest, AskYesNoAnswers) {
  struct Case {
    std::string keys;
    bool answer;
  };
  // Return counts as yes, space and Escape as no. Other keys are passed over: x, q and an escape
  // sequence leave the question open until Y answers it.
  const std::vector<Case> cases = {
      {"Y", true},
      {"y", true},
      {"\r", true},
      {"N", false},
      {"n", false},
      {" ", false},
      {"\x1b", false},
      {"xq\x1b[18~Y", true},
      {"\x1b[A"
       "7n",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.keys));
    // The keys must come after the question has opened, because it drops what was typed before.
    keys.TypeAt(clock.Now() + kSecond, c.keys);
    EXPECT_EQ(AskYesNo(machine, " Sure? "), c.answer);
    // Leaves no unread key behind for the next case on the same machine.
    FlushKeys(machine);
  }
}

TEST_F(PopUpTest, AskYesNoDropsTypeAheadAndShowsItsFrame) {
  const Screen before = machine.screen;
  // The y is there before the question and the n comes a second after; the answer no shows that
  // the early y was dropped.
  keys.Type("y");
  Pump(machine, 0);
  keys.TypeAt(clock.Now() + kSecond, "n");
  EXPECT_FALSE(AskYesNo(machine, " Quit(Yes/No) "));

  // The question is 14 bytes with its blanks and takes columns 28 to 41, so the frame stands on 27
  // and 42 and Q on 29, after the leading blank.
  EXPECT_EQ(ShownWord(27, 10), 0x9C);
  EXPECT_EQ(ShownWord(27 + 15, 10), 0x9D);
  EXPECT_EQ(ShownWord(27 + 15, 12), 0x9F);
  EXPECT_EQ(ShownColour(27, 10), 5);
  EXPECT_EQ(ShownWord(29, 11), 'Q');
  EXPECT_EQ(machine.screen.text, before.text);
}

}  // namespace
}  // namespace rumo

namespace rumo {
namespace {

// A notice stays for a key typed after it showed, for its limit at most, and
// not at all once no key can come.
TEST(Notice, StaysUntilAKeyItsLimitOrTheKeyboardsEnd) {
  struct Case {
    const char* name;
    std::vector<Micros> keysAt;  // before the notice: 0
    Micros limit;
    // The clock when the notice returns, counted from 0 because each case gets its own machine.
    Micros ends;
  };
  // In the first case the key at 0 is dropped and the one at 7 seconds ends the notice. In the
  // second the limit of 30 seconds passes before the key at 90. In the last, dropping the early
  // key leaves the script empty, so an endless wait returns at once.
  for (const Case& c : {Case{"a key", {0, 7 * kSecond}, kForever, 7 * kSecond},
                        Case{"the limit", {90 * kSecond}, 30 * kSecond, 30 * kSecond},
                        Case{"no key to come", {0}, kForever, 0}}) {
    SCOPED_TRACE(c.name);
    TestMachine world;
    StartTimer(world.machine.timer, world.clock.Now());
    for (const Micros at : c.keysAt) world.keys.TypeAt(at, "x");
    const std::array<std::string_view, 1> rows = {"a notice"};
    NoticeRows(world.machine, rows, kRed, c.limit);
    EXPECT_EQ(world.clock.Now(), c.ends);
    EXPECT_TRUE(world.machine.screen.saved.empty());
  }
}

}  // namespace
}  // namespace rumo
