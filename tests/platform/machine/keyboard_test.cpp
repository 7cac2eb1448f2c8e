/*
 * Feeds raw terminal bytes into a test machine and checks the keys its readers give back. Typed
 * bytes stay at the terminal until CollectKeys, Pump or a reader fetches them into keyboard.queue;
 * there a program key takes two entries, a marker and a code letter, which PollKey and ReadKey
 * join into one Key again. An unfinished escape sequence is held outside the queue until its rest
 * comes or the ESC delay runs out. Time is the test clock's, so the tests step to the exact
 * microsecond at which a held ESC changes its meaning.
 */
#include "platform/machine/keyboard.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keys/stop_key.h"
#include "platform/machine/key_print.h"
#include "platform/machine/key_wait.h"
#include "platform/machine/test_machine.h"
#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

// The program keys with the code letters of their definitions, written out
// as the key table gives them.
struct CodedKey {
  char code = 0;
  Key key;
};
// The letters run 1 to 9 and A to V without L, which MarkerAndCodeLetterAreOneKey uses as the
// letter that names no key. Only F1 to F10 have a second, shifted letter; the editing keys have
// one each.
constexpr std::array<CodedKey, 30> kCodedKeys = {{
    {'1', {.program = ProgramKey::kF1}},
    {'2', {.program = ProgramKey::kF2}},
    {'3', {.program = ProgramKey::kF3}},
    {'4', {.program = ProgramKey::kF4}},
    {'5', {.program = ProgramKey::kF5}},
    {'6', {.program = ProgramKey::kF6}},
    {'7', {.program = ProgramKey::kF7}},
    {'8', {.program = ProgramKey::kF8}},
    {'9', {.program = ProgramKey::kF9}},
    {'A', {.program = ProgramKey::kF10}},
    {'B', {.program = ProgramKey::kRollUp}},
    {'C', {.program = ProgramKey::kRollDown}},
    {'D', {.program = ProgramKey::kIns}},
    {'E', {.program = ProgramKey::kDel}},
    {'F', {.program = ProgramKey::kUp}},
    {'G', {.program = ProgramKey::kLeft}},
    {'H', {.program = ProgramKey::kRight}},
    {'I', {.program = ProgramKey::kDown}},
    {'J', {.program = ProgramKey::kClr}},
    {'K', {.program = ProgramKey::kHelp}},
    {'M', {.program = ProgramKey::kF1, .shift = true}},
    {'N', {.program = ProgramKey::kF2, .shift = true}},
    {'O', {.program = ProgramKey::kF3, .shift = true}},
    {'P', {.program = ProgramKey::kF4, .shift = true}},
    {'Q', {.program = ProgramKey::kF5, .shift = true}},
    {'R', {.program = ProgramKey::kF6, .shift = true}},
    {'S', {.program = ProgramKey::kF7, .shift = true}},
    {'T', {.program = ProgramKey::kF8, .shift = true}},
    {'U', {.program = ProgramKey::kF9, .shift = true}},
    {'V', {.program = ProgramKey::kF10, .shift = true}},
}};

// A program key's code letter by the table; '?' for a key not in it.
char CodeLetter(Key key) {
  // The first match wins, so this relies on key equality counting the shift flag: F1 stands before
  // SHIFT+F1 and would otherwise answer '1' where 'M' is due.
  for (const CodedKey& coded : kCodedKeys) {
    if (coded.key == key) return coded.code;
  }
  return '?';
}

class KeyboardTest : public ::testing::Test, public TestMachine {
 protected:
  KeyboardTest() {
    // Setting the flags directly makes the program keys readable without touching the key row or
    // the display; the tests of the definitions themselves change them again.
    machine.keyboard.functionKeysDefined = true;
    machine.keyboard.editKeysDefined = true;
    // The flag is global and outlives the fixture, so it is cleared here and in the destructor;
    // PauseKeyIsTheStopKey leaves it set.
    gAbortRequested = false;
  }
  ~KeyboardTest() override { gAbortRequested = false; }

  // Everything the readers deliver for what the terminal sent, as DOS bytes:
  // a program key as 0xFD and its code letter.
  std::string Delivered() {
    std::string out;
    // PollKey ends the loop with kNoKey once nothing is left; ReadKey would wait for another key
    // here.
    for (Key key = PollKey(machine); key != kNoKey; key = PollKey(machine)) {
      if (key.IsProgramKey()) {
        out += '\xFD';
        out += CodeLetter(key);
      } else {
        out += static_cast<char>(key.byte);
      }
    }
    return out;
  }
  Keyboard& keyboard = machine.keyboard;
};

// What DOS delivers for a program key.
std::string CodeOf(char code) { return std::string("\xFD") + code; }

TEST_F(KeyboardTest, TerminalSequencesBecomeTheProgramKeys) {
  struct Case {
    std::string name;
    std::string terminal;
    std::string dos;
  };
  // The expected bytes are what Delivered builds: F10 arrives as ESC [ 21 ~ and must come out as
  // 0xFD 'A'. Text arrives as UTF-8 and leaves as CP932, so E3 81 82 (U+3042) becomes 82 A0. EF A3
  // B1 is U+F8F1, which CP932 tables map to 0xFD; it has to vanish, or typed text could pass for a
  // program key's marker.
  const std::vector<Case> cases = {
      {"xterm F1", "\x1bOP", CodeOf('1')},
      {"xterm F4", "\x1bOS", CodeOf('4')},
      {"xterm F5", "\x1b[15~", CodeOf('5')},
      {"xterm F10", "\x1b[21~", CodeOf('A')},
      {"rxvt F1", "\x1b[11~", CodeOf('1')},
      {"Linux console F1", "\x1b[[A", CodeOf('1')},
      {"Linux console F5", "\x1b[[E", CodeOf('5')},
      {"F9", "\x1b[20~", CodeOf('9')},
      {"CTRL+F1 is F1", "\x1b[1;5P", CodeOf('1')},
      {"PageUp", "\x1b[5~", CodeOf('B')},
      {"PageDown", "\x1b[6~", CodeOf('C')},
      {"rxvt SHIFT+PageUp", "\x1b[5$", CodeOf('B')},
      {"Insert", "\x1b[2~", CodeOf('D')},
      {"Delete", "\x1b[3~", CodeOf('E')},
      {"up", "\x1b[A", CodeOf('F')},
      {"up, application cursor mode", "\x1bOA", CodeOf('F')},
      {"left", "\x1b[D", CodeOf('G')},
      {"right", "\x1b[C", CodeOf('H')},
      {"down", "\x1b[B", CodeOf('I')},
      {"SHIFT+down", "\x1b[1;2B", CodeOf('I')},
      {"xterm Home", "\x1b[H", CodeOf('J')},
      {"Linux console Home", "\x1b[1~", CodeOf('J')},
      {"rxvt Home", "\x1b[7~", CodeOf('J')},
      {"End", "\x1bOF", CodeOf('K')},
      {"Linux console End", "\x1b[4~", CodeOf('K')},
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
    // The bytes are collected before the clock moves, so that the delay runs on a sequence already
    // held.
    CollectKeys(machine);
    // A sequence left open at the end of the read waits out the ESC delay.
    clock.Advance(kEscDelay);
    EXPECT_EQ(Delivered(), c.dos);
    // All cases share one machine; flushing keeps what one leaves behind out of the next.
    FlushKeys(machine);
  }
}

TEST_F(KeyboardTest, ShiftedFunctionKeysQueueTheirCodeLetters) {
  struct Case {
    std::string terminal;
    char code;
  };
  // Some terminals send the shift as a modifier number, others send a different sequence
  // altogether: ESC [ 1 ; 2 P and ESC [ 23 ~ both have to queue 'M', SHIFT+F1.
  const std::vector<Case> cases = {
      {"\x1b[1;2P", 'M'}, {"\x1b[1;2S", 'P'}, {"\x1b[15;2~", 'Q'}, {"\x1b[21;2~", 'V'},  // xterm
      {"\x1bO2Q", 'N'},   {"\x1b[23~", 'M'},  {"\x1b[25~", 'O'},   {"\x1b[34~", 'V'},    // old xterm, VT220
      {"\x1b[23$", 'M'},  {"\x1b[29~", 'R'},  {"\x1b[31~", 'S'},   {"\x1b[33~", 'U'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.terminal));
    keys.Type(c.terminal);
    CollectKeys(machine);
    // An assertion that stops the test, since the next lines index the queue from its head and
    // mean nothing unless exactly one pair is there.
    ASSERT_EQ(keyboard.queue.count, 2u);
    EXPECT_EQ(keyboard.queue.keys[keyboard.queue.head].byte, kProgramKeyMarker);
    // The queue is a ring, so the entry after the head may be at index 0.
    EXPECT_EQ(keyboard.queue.keys[(keyboard.queue.head + 1) % kKeyQueueSize].byte, c.code);
    EXPECT_EQ(CodeLetter(PollKey(machine)), c.code);
    // Reading the key sets the shift state even where the sequence carried no modifier number.
    EXPECT_TRUE(ShiftHeld(machine));
  }
}

// The marker and a code letter in the queue are one key; a letter no
// definition gives is no key, and the reader goes on to the next.
TEST_F(KeyboardTest, MarkerAndCodeLetterAreOneKey) {
  for (const CodedKey& coded : kCodedKeys) {
    SCOPED_TRACE(coded.code);
    PushKey(keyboard.queue, {kProgramKeyMarker, false});
    PushKey(keyboard.queue, {static_cast<std::uint8_t>(coded.code), false});
    EXPECT_EQ(ReadKey(machine), coded.key);
  }
  // The undefined pair must go as a whole: were only the marker dropped, ReadKey would return 'L'
  // instead of 'z'.
  PushKey(keyboard.queue, {kProgramKeyMarker, false});
  PushKey(keyboard.queue, {'L', false});
  PushKey(keyboard.queue, {'z', false});
  EXPECT_EQ(ReadKey(machine), ByteKey('z'));
}

TEST_F(KeyboardTest, ShiftF3IsNotF3) {
  keys.Type("\x1b[1;2R");
  const Key key = ReadKey(machine);
  EXPECT_TRUE(key.IsProgramKey());
  // Code that compares a key with a bare ProgramKey must not take the shifted key for it.
  EXPECT_FALSE(key == ProgramKey::kF3);
  EXPECT_EQ(key, (Key{.program = ProgramKey::kF3, .shift = true}));
}

TEST_F(KeyboardTest, PollKeyOnNothingReturnsNoKeyAtOnce) {
  EXPECT_EQ(PollKey(machine), kNoKey);
  EXPECT_FALSE(KeyWaiting(machine));
  // The clock still at 0 proves that neither call waited.
  EXPECT_EQ(clock.Now(), 0);
}

TEST_F(KeyboardTest, ReadKeyWaitsForAKeyAndNeverGivesNoKey) {
  // Both NULs arrive with the 'z' and give no key, so ReadKey has to go on past them rather than
  // return empty-handed.
  keys.TypeAt(3000000, std::string("\0\0z", 3));
  EXPECT_EQ(ReadKey(machine), ByteKey('z'));
  EXPECT_EQ(clock.Now(), 3000000);
}

TEST_F(KeyboardTest, SequenceSplitAcrossReadsIsJoinedWithinTheEscDelay) {
  keys.Type("\x1b[");
  keys.TypeAt(kEscDelay / 2, "A");
  EXPECT_EQ(ReadKey(machine), ProgramKey::kUp);

  // Too late: ESC is the ESC key and the rest is typed text.
  keys.TypeAt(clock.Now(), "\x1b");
  keys.TypeAt(clock.Now() + 2 * kEscDelay, "[A");
  EXPECT_EQ(ReadKey(machine), ByteKey(0x1B));
  // The first read ended at half a delay, when the 'A' came. The second ESC is typed then and
  // given up one full delay later, at one and a half, well before "[A" arrives at two and a half.
  EXPECT_EQ(clock.Now(), kEscDelay / 2 + kEscDelay);
  EXPECT_EQ(ReadKey(machine), ByteKey('['));
  EXPECT_EQ(ReadKey(machine), ByteKey('A'));
}

TEST_F(KeyboardTest, EscHeldWhileEscWaitsOrForHalfASecond) {
  EXPECT_FALSE(EscHeld(machine));
  // The literal is split because 'b' is a hex digit and would otherwise be taken into the \x
  // escape.
  keys.Type(
      "a\x1b"
      "b");
  EXPECT_TRUE(EscHeld(machine)) << "an ESC behind other keys counts";
  EXPECT_EQ(ReadKey(machine), ByteKey('a'));
  EXPECT_EQ(ReadKey(machine), ByteKey(0x1B));
  // The hold counts from the reading of the ESC and excludes its end: held at kEscHeldFor - 1,
  // released at kEscHeldFor.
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
  // A pump with no waiting time is enough to collect the typed key.
  Pump(machine, 0);
  EXPECT_FALSE(KeyboardIdle(machine));
  EXPECT_EQ(ReadKey(machine), ByteKey('a'));
  EXPECT_TRUE(KeyboardIdle(machine));

  keys.Type("\x1b");
  clock.Advance(kSecond / 10);  // no sequence followed: the ESC key
  Pump(machine, 0);
  EXPECT_EQ(ReadKey(machine), ByteKey(0x1B));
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
  // SHIFT+up reads as plain kUp, since its code letter has no shifted form; the shift is known
  // only through ShiftHeld.
  EXPECT_EQ(ReadKey(machine), ProgramKey::kUp);
  EXPECT_TRUE(ShiftHeld(machine));
  EXPECT_EQ(ReadKey(machine), ByteKey('x'));
  EXPECT_FALSE(ShiftHeld(machine));
  EXPECT_EQ(ReadKey(machine), ByteKey('\r')) << "SHIFT+Tab itself gives no key";
  EXPECT_TRUE(ShiftHeld(machine));
}

TEST_F(KeyboardTest, PauseKeyIsTheStopKey) {
  keys.Type("\x1b[P");
  // The stop key never shows up as a key: its effects are the abort flag and one bell.
  EXPECT_EQ(PollKey(machine), kNoKey);
  EXPECT_TRUE(gAbortRequested);
  EXPECT_EQ(machine.console.BellCount(), 1);
}

TEST_F(KeyboardTest, FloodOfInputIsHeldBackNotLost) {
  std::string text;
  for (int i = 0; i < 1000; ++i) text += static_cast<char>('a' + i % 26);
  keys.Type(text);
  Pump(machine, 0);
  EXPECT_EQ(keyboard.queue.count, kKeyQueueSize);
  // Input that cannot be taken would end every wait at once, so a full queue offers no descriptor
  // and no due time.
  EXPECT_EQ(KeyboardFd(machine), -1) << "a full queue is not waited on";
  EXPECT_EQ(KeyboardDue(machine), kForever);
  std::string read;
  // Each read makes room, and the readers must refill the queue from the terminal in order for all
  // 1000 letters to come out.
  for (std::size_t i = 0; i < text.size(); ++i) read += static_cast<char>(ReadKey(machine).byte);
  EXPECT_EQ(read, text);
}

TEST_F(KeyboardTest, FullQueueKeepsRoomForAHeldSequence) {
  // The two held bytes count against the queue: kKeyQueueSize - 2 letters plus ESC and [ leave no
  // room, so the 'A' stays at the terminal and cannot complete the sequence.
  keys.Type(std::string(kKeyQueueSize - 2, 'q') + "\x1b[");
  keys.Type("A");
  CollectKeys(machine);
  EXPECT_EQ(keyboard.queue.count, kKeyQueueSize - 2);
  clock.Advance(kEscDelay);
  CollectKeys(machine);
  EXPECT_EQ(keyboard.queue.count, kKeyQueueSize) << "ESC and [ given up into the room kept";
  for (std::size_t i = 0; i < kKeyQueueSize; ++i) ReadKey(machine);
  // By now ESC and [ have been delivered as typed keys, so the 'A' is a letter and not the end of
  // cursor up.
  EXPECT_EQ(ReadKey(machine), ByteKey('A'));
}

TEST_F(KeyboardTest, FlushKeysDropsTypeAheadAndAHalfSequence) {
  keys.Type("abc\x1b[");
  Pump(machine, 0);
  keys.Type("de");
  // Three places must be emptied: "abc" in the queue, the held ESC [ and "de" still at the
  // terminal.
  FlushKeys(machine);
  EXPECT_FALSE(KeyWaiting(machine));
  keys.Type("A");
  EXPECT_EQ(ReadKey(machine), ByteKey('A')) << "the dropped ESC [ does not swallow the next key";
}

TEST_F(KeyboardTest, KeysWithoutDefinitionsGiveNothing) {
  keyboard.functionKeysDefined = false;
  keys.Type(
      "\x1b[18~"
      "\x1b[A");
  EXPECT_EQ(ReadKey(machine), ProgramKey::kUp);
  // The function keys are still undefined here, so both sequences vanish and ReadKey runs on to
  // the 'z'.
  keyboard.editKeysDefined = false;
  keys.Type(
      "\x1b[A"
      "\x1b[18~"
      "z");
  EXPECT_EQ(ReadKey(machine), ByteKey('z'));
}

TEST_F(KeyboardTest, DefinitionsLabelTheKeyRowAndRestoreTheOldLabels) {
  KeyLabels before;
  before[0] = KeyLabel("old");
  machine.console.SetKeyLabels(before);
  // Saving has to come before the definitions, which overwrite the labels that
  // RestoreKeyDefinitions brings back.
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
  // F7 gives nothing again, so restoring also undefines the keys and not just their labels.
  EXPECT_EQ(ReadKey(machine), ByteKey('z'));
}

}  // namespace
}  // namespace rumo
