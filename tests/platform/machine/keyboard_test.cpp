#include "platform/machine/keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/keys/stop_key.h"
#include "platform/machine/key_wait.h"
#include "platform/machine/test_machine.h"
#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

class KeyboardTest : public ::testing::Test, public TestMachine {
 protected:
  KeyboardTest() {
    machine.keyboard.functionKeysDefined = true;
    machine.keyboard.editKeysDefined = true;
    gAbortRequested = false;
  }
  ~KeyboardTest() override { gAbortRequested = false; }

  // Everything the readers deliver for what the terminal sent, as DOS bytes:
  // a program key as 0xFD and its code letter.
  std::string Delivered() {
    std::string out;
    for (;;) {
      const std::uint8_t key = PollKey(machine);
      if (key == 0) break;
      if (key != kProgramKey) {
        out += static_cast<char>(key);
        continue;
      }
      out += '\xFD';
      out += CodeOfFlags();
    }
    return out;
  }
  // The code letter whose flag alone is set ('?' for none).
  char CodeOfFlags() {
    char code = '?';
    int set = 0;
    for (const char letter : std::string_view("123456789ABCDEFGHIJKL")) {
      if (*KeyFlagOf(machine.keyboard.flags, letter)) {
        code = letter;
        ++set;
      }
    }
    return set == 1 ? code : '?';
  }
  Keyboard& keyboard = machine.keyboard;
};

// What DOS delivers for a program key.
std::string ProgramKey(char code) { return std::string("\xFD") + code; }

TEST_F(KeyboardTest, TerminalSequencesBecomeTheProgramKeys) {
  struct Case {
    std::string name;
    std::string terminal;
    std::string dos;
  };
  const std::vector<Case> cases = {
      {"xterm F1", "\x1bOP", ProgramKey('1')},
      {"xterm F4", "\x1bOS", ProgramKey('4')},
      {"xterm F5", "\x1b[15~", ProgramKey('5')},
      {"xterm F10", "\x1b[21~", ProgramKey('A')},
      {"rxvt F1", "\x1b[11~", ProgramKey('1')},
      {"Linux console F1", "\x1b[[A", ProgramKey('1')},
      {"Linux console F5", "\x1b[[E", ProgramKey('5')},
      {"F9", "\x1b[20~", ProgramKey('9')},
      {"CTRL+F1 is F1", "\x1b[1;5P", ProgramKey('1')},
      {"PageUp", "\x1b[5~", ProgramKey('B')},
      {"PageDown", "\x1b[6~", ProgramKey('C')},
      {"rxvt SHIFT+PageUp", "\x1b[5$", ProgramKey('B')},
      {"Insert", "\x1b[2~", ProgramKey('D')},
      {"Delete", "\x1b[3~", ProgramKey('E')},
      {"up", "\x1b[A", ProgramKey('F')},
      {"up, application cursor mode", "\x1bOA", ProgramKey('F')},
      {"left", "\x1b[D", ProgramKey('G')},
      {"right", "\x1b[C", ProgramKey('H')},
      {"down", "\x1b[B", ProgramKey('I')},
      {"SHIFT+down", "\x1b[1;2B", ProgramKey('I')},
      {"xterm Home", "\x1b[H", ProgramKey('J')},
      {"Linux console Home", "\x1b[1~", ProgramKey('J')},
      {"rxvt Home", "\x1b[7~", ProgramKey('J')},
      {"End", "\x1bOF", ProgramKey('K')},
      {"Linux console End", "\x1b[4~", ProgramKey('K')},
      {"text and Return", "abc\r", "abc\r"},
      {"Backspace is BS", "\x7f", "\b"},
      {"a lone ESC", "\x1b", "\x1b"},
      {"ESC twice", "\x1b\x1b", "\x1b\x1b"},
      {"ALT+x is ESC and x", "\x1bx", "\x1bx"},
      {"NUL is no key", std::string("a\0b", 3), "ab"},
      {"an unknown key vanishes", "\x1b[99~x", "x"},
      {"a terminal reply vanishes", "\x1b[?1;2c", ""},
      {"a mouse report vanishes", "\x1b[<0;12;5M", ""},
      {"an overlong sequence vanishes", "\x1b[1;2;3;4;5;6;7;8;9~y", "y"},
      {"hiragana", "\xe3\x81\x82", "\x82\xa0"},
      {"half-width katakana", "\xef\xbd\xb1", "\xb1"},
      {"a cut-off character", "\xe2\x80", ""},
      {"a broken character",
       "\xe3\x81"
       "a",
       "a"},
      {"no CP932 character", "\xf0\x9f\x98\x80", ""},
      {"no typed marker byte", "\xef\xa3\xb1", ""},
      {"a stray byte",
       "\x9b"
       "A",
       "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    keys.Type(c.terminal);
    CollectKeys(machine);
    // A sequence left open at the end of the read waits out the ESC delay.
    clock.Advance(kEscDelay);
    EXPECT_EQ(Delivered(), c.dos);
    FlushKeys(machine);
  }
}

TEST_F(KeyboardTest, ShiftedFunctionKeysQueueTheirCodeLetters) {
  struct Case {
    std::string terminal;
    char code;
  };
  const std::vector<Case> cases = {
      {"\x1b[1;2P", 'M'}, {"\x1b[1;2S", 'P'}, {"\x1b[15;2~", 'Q'}, {"\x1b[21;2~", 'V'},  // xterm
      {"\x1bO2Q", 'N'},   {"\x1b[23~", 'M'},  {"\x1b[25~", 'O'},   {"\x1b[34~", 'V'},    // old xterm, VT220
      {"\x1b[23$", 'M'},  {"\x1b[29~", 'R'},  {"\x1b[31~", 'S'},   {"\x1b[33~", 'U'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.terminal));
    keys.Type(c.terminal);
    CollectKeys(machine);
    ASSERT_EQ(keyboard.queue.count, 2u);
    EXPECT_EQ(keyboard.queue.keys[keyboard.queue.head].byte, kProgramKeyMarker);
    EXPECT_EQ(keyboard.queue.keys[(keyboard.queue.head + 1) % kKeyQueueSize].byte, c.code);
    EXPECT_EQ(PollKey(machine), kProgramKey);
    EXPECT_TRUE(ShiftHeld(machine));
  }
}

TEST_F(KeyboardTest, ProgramKeySetsOnlyItsOwnFlag) {
  keyboard.flags.f2 = true;
  keyboard.flags.up = true;
  keys.Type("\x1b[18~");  // F7
  EXPECT_EQ(ReadKey(machine), kProgramKey);
  EXPECT_TRUE(keyboard.flags.f7);
  EXPECT_FALSE(keyboard.flags.f2);
  EXPECT_FALSE(keyboard.flags.up);
  EXPECT_EQ(CodeOfFlags(), '7');
}

TEST_F(KeyboardTest, ShiftF3GivesProgramKeyWithNoFlag) {
  keyboard.flags.f3 = true;
  keys.Type("\x1b[1;2R");
  EXPECT_EQ(ReadKey(machine), kProgramKey);
  EXPECT_EQ(CodeOfFlags(), '?');
  EXPECT_FALSE(keyboard.flags.f3);
}

TEST_F(KeyboardTest, PollKeyOnNothingReturnsZeroAtOnce) {
  EXPECT_EQ(PollKey(machine), 0);
  EXPECT_FALSE(KeyWaiting(machine));
  EXPECT_EQ(clock.Now(), 0);
}

TEST_F(KeyboardTest, ReadKeyWaitsForAKeyAndNeverGivesZero) {
  keys.TypeAt(3000000, std::string("\0\0z", 3));
  EXPECT_EQ(ReadKey(machine), 'z');
  EXPECT_EQ(clock.Now(), 3000000);
}

TEST_F(KeyboardTest, SequenceSplitAcrossReadsIsJoinedWithinTheEscDelay) {
  keys.Type("\x1b[");
  keys.TypeAt(kEscDelay / 2, "A");
  EXPECT_EQ(ReadKey(machine), kProgramKey);
  EXPECT_TRUE(keyboard.flags.up);

  // Too late: ESC is the ESC key and the rest is typed text.
  keys.TypeAt(clock.Now(), "\x1b");
  keys.TypeAt(clock.Now() + 2 * kEscDelay, "[A");
  EXPECT_EQ(ReadKey(machine), 0x1B);
  EXPECT_EQ(clock.Now(), kEscDelay / 2 + kEscDelay);
  EXPECT_EQ(ReadKey(machine), '[');
  EXPECT_EQ(ReadKey(machine), 'A');
}

TEST_F(KeyboardTest, EscHeldWhileEscWaitsOrForHalfASecond) {
  EXPECT_FALSE(EscHeld(machine));
  keys.Type(
      "a\x1b"
      "b");
  EXPECT_TRUE(EscHeld(machine)) << "an ESC behind other keys counts";
  EXPECT_EQ(ReadKey(machine), 'a');
  EXPECT_EQ(ReadKey(machine), 0x1B);
  clock.Advance(kEscHeldFor - 1);
  EXPECT_TRUE(EscHeld(machine));
  clock.Advance(1);
  EXPECT_FALSE(EscHeld(machine));
}

// The reception's test before its key work: it reads neither the terminal
// nor the clock, so it knows the ESC's half second as of the last collection.
TEST_F(KeyboardTest, KeyboardIdleGoesByTheKeysCollectedSoFar) {
  EXPECT_TRUE(KeyboardIdle(machine));
  keys.Type("a");
  EXPECT_TRUE(KeyboardIdle(machine)) << "typed, not yet collected";
  Pump(machine, 0);
  EXPECT_FALSE(KeyboardIdle(machine));
  EXPECT_EQ(ReadKey(machine), 'a');
  EXPECT_TRUE(KeyboardIdle(machine));

  keys.Type("\x1b");
  clock.Advance(kSecond / 10);  // no sequence followed: the ESC key
  Pump(machine, 0);
  EXPECT_EQ(ReadKey(machine), 0x1B);
  EXPECT_FALSE(KeyboardIdle(machine)) << "held for half a second";
  clock.Advance(kEscHeldFor);
  EXPECT_FALSE(KeyboardIdle(machine)) << "the clock is not read";
  Pump(machine, 0);
  EXPECT_TRUE(KeyboardIdle(machine));
}

TEST_F(KeyboardTest, ShiftHeldFollowsTheKeyReadLast) {
  keys.Type(
      "\x1b[1;2A"
      "x"
      "\x1b[Z\r");  // SHIFT+up, x, SHIFT+Tab then Return
  EXPECT_EQ(ReadKey(machine), kProgramKey);
  EXPECT_TRUE(ShiftHeld(machine));
  EXPECT_EQ(ReadKey(machine), 'x');
  EXPECT_FALSE(ShiftHeld(machine));
  EXPECT_EQ(ReadKey(machine), '\r') << "SHIFT+Tab itself gives no key";
  EXPECT_TRUE(ShiftHeld(machine));
}

TEST_F(KeyboardTest, PauseKeyIsTheStopKey) {
  keys.Type("\x1b[P");
  EXPECT_EQ(PollKey(machine), 0);
  EXPECT_TRUE(gAbortRequested);
  EXPECT_EQ(machine.console.BellCount(), 1);
}

TEST_F(KeyboardTest, FloodOfInputIsHeldBackNotLost) {
  std::string text;
  for (int i = 0; i < 1000; ++i) text += static_cast<char>('a' + i % 26);
  keys.Type(text);
  Pump(machine, 0);
  EXPECT_EQ(keyboard.queue.count, kKeyQueueSize);
  EXPECT_EQ(KeyboardFd(machine), -1) << "a full queue is not waited on";
  EXPECT_EQ(KeyboardDue(machine), kForever);
  std::string read;
  for (std::size_t i = 0; i < text.size(); ++i) read += static_cast<char>(ReadKey(machine));
  EXPECT_EQ(read, text);
}

TEST_F(KeyboardTest, FullQueueKeepsRoomForAHeldSequence) {
  keys.Type(std::string(kKeyQueueSize - 2, 'q') + "\x1b[");
  keys.Type("A");
  CollectKeys(machine);
  EXPECT_EQ(keyboard.queue.count, kKeyQueueSize - 2);
  clock.Advance(kEscDelay);
  CollectKeys(machine);
  EXPECT_EQ(keyboard.queue.count, kKeyQueueSize) << "ESC and [ given up into the room kept";
  for (std::size_t i = 0; i < kKeyQueueSize; ++i) ReadKey(machine);
  EXPECT_EQ(ReadKey(machine), 'A');
}

TEST_F(KeyboardTest, FlushKeysDropsTypeAheadAndAHalfSequence) {
  keys.Type("abc\x1b[");
  Pump(machine, 0);
  keys.Type("de");
  FlushKeys(machine);
  EXPECT_FALSE(KeyWaiting(machine));
  keys.Type("A");
  EXPECT_EQ(ReadKey(machine), 'A') << "the dropped ESC [ does not swallow the next key";
}

TEST_F(KeyboardTest, KeysWithoutDefinitionsGiveNothing) {
  keyboard.functionKeysDefined = false;
  keys.Type(
      "\x1b[18~"
      "\x1b[A");
  EXPECT_EQ(ReadKey(machine), kProgramKey);
  EXPECT_TRUE(keyboard.flags.up);
  keyboard.editKeysDefined = false;
  keys.Type(
      "\x1b[A"
      "\x1b[18~"
      "z");
  EXPECT_EQ(ReadKey(machine), 'z');
}

TEST_F(KeyboardTest, DefinitionsLabelTheKeyRowAndRestoreTheOldLabels) {
  KeyLabels before;
  before[0] = KeyLabel("old");
  machine.console.SetKeyLabels(before);
  SaveKeyDefinitions(machine);
  DefineFunctionKeys(machine);
  DefineEditKeys(machine);
  EXPECT_EQ(machine.console.KeyRowLabels()[0], KeyLabel(Sjis("切断 ")));
  EXPECT_EQ(machine.console.KeyRowLabels()[6], KeyLabel(Sjis("ﾒﾆｭｰ ")));
  EXPECT_EQ(machine.console.KeyRowLabels()[9], KeyLabel(Sjis("終了 ")));
  EXPECT_EQ(display.resumes, 1);

  RestoreKeyDefinitions(machine);
  EXPECT_EQ(machine.console.KeyRowLabels(), before);
  EXPECT_EQ(display.suspends, 1) << "the terminal goes back with the definitions";
  keys.Type(
      "\x1b[18~"
      "z");
  EXPECT_EQ(ReadKey(machine), 'z');
}

}  // namespace
}  // namespace rumo
