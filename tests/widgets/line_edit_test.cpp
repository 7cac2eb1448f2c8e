/*
 * Scripts terminal key bytes for the line editors and compares the text they return, the cells
 * they draw and where the cursor ends. The editors run until an ending key comes, so a test queues
 * its keys before the call. Keys queued with Type are there at once, while those queued with
 * TypeLater come a second later, which makes the editor wait and leaves the screen of that moment
 * in the snapshot. Results and cells are compared as Shift-JIS bytes, so one full-width character
 * counts as two columns.
 */
#include "widgets/line_edit.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/key_print.h"
#include "platform/machine/key_wait.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "widgets/widget_fixture.h"

namespace rumo {
namespace {

constexpr int kX = 10;
constexpr int kY = 5;

// Joins key sequences and plain text into one script. The parts are views, so a temporary such as
// the result of Repeat must live until the call returns, which it does when it is written inside
// the braces.
std::string Keys(std::initializer_list<std::string_view> parts) {
  std::string keys;
  for (const std::string_view part : parts) keys += part;
  return keys;
}

std::string Repeat(std::string_view part, int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += part;
  return keys;
}

// Looks at the live screen after the editor has returned. The padding matters: a character left
// behind by a deletion would differ from the expected blank.
class LineEditTest : public ::testing::Test, public WidgetFixture {
 protected:
  // The field as the editor last drew it: the text padded to width, white.
  [[nodiscard]] ::testing::AssertionResult FieldShows(std::string_view sjis, int width) const {
    return Shows(kX, kY, PadRight(sjis, width).View(), kWhite);
  }
};

// Texts are UTF-8 here; the editor sees and gives Shift-JIS.
struct EditCase {
  // Also becomes the test's name through the generator at the end of the table, so it must be
  // unique there and hold no spaces or punctuation.
  const char* name;
  // Counted in Shift-JIS bytes, not in characters: "abあ" fills a field of width 4.
  int width;
  std::string initial;
  std::string keys;  // as the terminal sends them, ended by Return or F3
  std::string result;
  // Counts from 0. After a text shorter than the field it equals the text's length; in a full
  // field it is the first byte of the last character, as in 4 for "abcde" in width 5.
  int cursor;  // the cursor's column in the field at the end
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of EditCase.
// Without it a failure would print the struct's raw bytes.
void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }

class LineEditKeys : public LineEditTest, public ::testing::WithParamInterface<EditCase> {};

// GoogleTest builds a new fixture for each case, so no keys, cells or cursor position carry over
// from the case before.
TEST_P(LineEditKeys, GiveTheTextDrawnPaddedWithTheCursorInTheField) {
  const EditCase& c = GetParam();
  keys.Type(c.keys);
  const String255 result = LineEdit(machine, kX, kY, c.width, Sjis(c.initial));
  EXPECT_EQ(result.Str(), Sjis(c.result));
  EXPECT_TRUE(FieldShows(Sjis(c.result), c.width));
  // The screen's cursor is absolute; kX is added because the table counts from the field's left
  // edge.
  EXPECT_EQ(CursorX(machine.screen), kX + c.cursor);
  EXPECT_EQ(CursorY(machine.screen), kY);
  // The editor shows the cursor while it waits and has to hide it again before it returns.
  EXPECT_FALSE(machine.screen.cursorVisible);
}

// In the first case "abcde" fills the field and the cursor rests on column 4; f is inserted there
// and pushes out e, and so on until j leaves "abcdj". In "abcあ" with x inserted at the front, the
// text would need 6 bytes; cutting at 5 would halve あ, so the whole character goes and "xabc"
// stays. The second byte of 日 is 0xFA, which could also start a character, so stepping left from
// it must not judge by that byte alone: two steps from the end of "日a" go from column 3 to 2 and
// then to 0.
INSTANTIATE_TEST_SUITE_P(
    Table, LineEditKeys,
    ::testing::Values(
        // Width rules.
        EditCase{"TenLettersIntoFiveColumnsPushOutTheLast", 5, "", "abcdefghij\r", "abcdj", 4},
        EditCase{"OverwriteOnAFullFieldReplacesTheLastByte", 5, "", Keys({kKeyIns, "abcdefg\r"}), "abcdg", 4},
        EditCase{"OverwriteAcrossAFullFieldMovesOn", 5, "abcde",
                 Keys({Repeat(kKeyLeft, 4), kKeyIns, "xyz\r"}), "xyzde", 3},
        EditCase{"InitialOfFieldWidthPutsTheCursorOnItsLastByte", 5, "abcde", "\r", "abcde", 4},
        EditCase{"InitialOfFieldWidthEndingFullWidthPutsItOnThatCharacter", 4, "abあ", "\r", "abあ", 2},
        EditCase{"InitialWiderThanTheFieldIsCut", 3, "abcdef", "\r", "abc", 2},
        EditCase{"InitialCutKeepsNoHalfCharacter", 3, "abあ", "\r", "ab", 2},
        EditCase{"RightStaysInsideAFullField", 5, "abcde", Keys({kKeyRight, kKeyIns, "x\r"}), "abcdx", 4},
        EditCase{"RightStopsAfterTheText", 8, "ab", Keys({kKeyRight, kKeyRight, "x\r"}), "abx", 3},
        // Double-byte characters move, delete and are replaced as units.
        EditCase{"LeftAfterFullWidthMovesTwo", 8, "aあ", Keys({kKeyLeft, "x\r"}), "axあ", 2},
        EditCase{"LeftOverASecondByteThatLooksLikeALead", 8, "日a", Keys({kKeyLeft, kKeyLeft, "x\r"}), "x日a",
                 1},
        EditCase{"RightOverFullWidthMovesTwo", 8, "あb", Keys({kKeyLeft, kKeyLeft, kKeyRight, "x\r"}), "あxb",
                 3},
        EditCase{"DelOnFullWidthRemovesBoth", 8, "aあb", Keys({kKeyLeft, kKeyLeft, kKeyDel, "\r"}), "ab", 1},
        EditCase{"DelAfterTheTextDoesNothing", 8, "ab", Keys({kKeyDel, "\r"}), "ab", 2},
        EditCase{"BsRemovesTheCharacterBefore", 8, "aあ", Keys({kKeyBs, "\r"}), "a", 1},
        EditCase{"BsAtTheFirstPositionClearsAll", 8, "abc", Keys({Repeat(kKeyLeft, 3), kKeyBs, "\r"}), "", 0},
        EditCase{"SingleOverFullWidthShortensByOne", 8, "aあb", Keys({kKeyLeft, kKeyLeft, kKeyIns, "x\r"}),
                 "axb", 2},
        EditCase{"FullWidthOverSinglesTakesTwo", 8, "abc", Keys({Repeat(kKeyLeft, 3), kKeyIns, "あ\r"}),
                 "あc", 2},
        EditCase{"FullWidthThatWouldNotFitIsRefused", 5, "abcde", "あ\r", "abcde", 4},
        EditCase{"FullWidthOverTheLastColumnIsRefused", 5, "abcde", Keys({kKeyIns, "あ\r"}), "abcde", 4},
        EditCase{"FullWidthIntoTheLastColumnsLeavesTheCursorOnIt", 5, "abc", "あ\r", "abcあ", 3},
        EditCase{"InsertPushesOutAWholeFullWidthCharacter", 5, "abcあ", Keys({Repeat(kKeyLeft, 3), "x\r"}),
                 "xabc", 1},
        EditCase{"HalfWidthKatakanaIsOneByte", 8, "", Keys({"ｱｲ", kKeyLeft, "x\r"}), "ｱxｲ", 2},
        // Modes and the other keys.
        EditCase{"InsToggles", 8, "abc", Keys({kKeyLeft, kKeyLeft, kKeyIns, "x", kKeyIns, "y\r"}), "axyc", 3},
        EditCase{"ClrClearsAndGoesBackToInsert", 8, "abc", Keys({kKeyIns, kKeyClr, "xy", kKeyLeft, "z\r"}),
                 "xzy", 2},
        EditCase{"OtherKeysDoNothing", 8, "ab", Keys({kKeyUp, kKeyDown, kKeyF1, "\t\x01", "c\r"}), "abc", 3},
        EditCase{"F3EndsLikeReturn", 8, "ab", Keys({"c", kKeyF3, "d\r"}), "abc", 3}),
    [](const ::testing::TestParamInfo<EditCase>& tested) { return std::string(tested.param.name); });

// Backspace turns "abc" into "ab" and the typing makes it "abxy". Escape drops that from the
// result but not from the screen, so the two checks differ on purpose.
TEST_F(LineEditTest, EscGivesTheInitialTextBack) {
  keys.Type(Keys({kKeyBs, "xy", kKeyEsc}));
  EXPECT_EQ(LineEdit(machine, kX, kY, 8, "abc").Str(), "abc");
  EXPECT_TRUE(FieldShows("abxy", 8));  // the caller redraws the field
}

TEST_F(LineEditTest, HoldsNoMoreThan90BytesInAWideField) {
  // The first 90 letters fill the text and the cursor stays on its last byte. Five more a's and
  // then b each take that byte in turn, leaving 89 a's and b.
  keys.Type(Repeat("a", 95) + "b\r");
  EXPECT_EQ(LineEdit(machine, 0, kY, 100, "").Str(), Repeat("a", 89) + "b");
  // A second edit with no typing shows that the same limit cuts an initial text: 95 bytes go in
  // and 90 come back.
  keys.Type("\r");
  EXPECT_EQ(LineEdit(machine, 0, kY, 100, Repeat("c", 95)).Str(), Repeat("c", 90));
}

TEST_F(LineEditTest, ShowsTheFieldAndCursorWhileWaiting) {
  // The row is filled with a letter in another colour so that the blanks the editor pads with, and
  // the place where they stop, can be told from an untouched row.
  WriteText(machine.screen, 0, kY, std::string(kScreenColumns, 'Z'), 2);
  // The delay is needed here: the cursor is visible only during the wait, and the live screen no
  // longer shows it after the return.
  TypeLater("\r");
  LineEdit(machine, kX, kY, 6, "ab");
  const Screen& shown = snapshot.shown;
  EXPECT_TRUE(Shows(shown, kX, kY, "ab    ", kWhite));
  EXPECT_TRUE(Shows(shown, kX + 6, kY, "Z", 2));  // the field ends at its width
  EXPECT_TRUE(shown.cursorVisible);
  EXPECT_EQ(shown.cursorX, kX + 2);
  EXPECT_EQ(shown.cursorY, kY);
}

TEST_F(LineEditTest, F3EndsLikeReturnAndFlushesTypeAhead) {
  // Up is ignored, a is taken and F3 ends the edit, so the rest of the script is still unread at
  // that moment.
  keys.Type(Keys({kKeyUp, "a", kKeyF3, "more typed\r"}));
  EXPECT_EQ(LineEdit(machine, kX, kY, 8, "").Str(), "a");
  // The leftover text contains a Return, which would end the next edit at once if it were not
  // flushed.
  EXPECT_FALSE(KeyWaiting(machine));
}

// The caller learns which key ended the edit; a program key that is not an
// ending key edits on.
TEST_F(LineEditTest, TellsTheKeyThatEndedTheEdit) {
  // The program keys that end this edit. F3 is not in the list, so in the first case it is passed
  // over and F1 ends the edit, although F3 does end a plain LineEdit. Return and Escape end it
  // without being listed.
  static constexpr std::array<Key, 1> kF1 = {Key{.program = ProgramKey::kF1}};
  struct EndCase {
    std::string typed;
    Key endedBy;
    bool escaped;
  };
  const std::vector<EndCase> cases = {
      {Keys({"b", kKeyUp, kKeyF3, kKeyF1}), {.program = ProgramKey::kF1}, false},
      {"b\r", ByteKey('\r'), false},
      {Keys({"b", kKeyEsc}), ByteKey(0x1B), true},
  };
  // The cases share one machine, so each script must stop at its ending key; bytes after it could
  // reach the next case.
  for (const EndCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.typed));
    keys.Type(c.typed);
    const LineEditResult result = LineEditEndingOn(machine, kX, kY, 8, "", kF1);
    // Holds for the Escape case too: the typed "b" comes back rather than the empty initial text,
    // and the escaped flag is what tells the caller.
    EXPECT_EQ(result.text.Str(), "b");
    EXPECT_EQ(result.endedBy, c.endedBy);
    EXPECT_EQ(result.escaped, c.escaped);
  }
}

// The box sits on the edge of another frame: afterwards that frame is whole
// again, and the cell left of the box (which drawing it clears) too.
TEST_F(LineEditTest, BoxedEditsInsideAFrameAndPutsBackWhatWasUnderIt) {
  constexpr int kWidth = 5;
  DrawFrame(machine.screen, kX - 3, kY - 2, 2, 10, 5);
  WriteText(machine.screen, kX - 1, kY + 1, "left", kWhite);
  // A full copy, taken after the frame and the text are drawn and before the box opens, so that it
  // is what the box has to put back.
  const Screen before = machine.screen;
  TypeLater("abcdef\r");
  // A box of width 5 spans columns 10 to 15 with its borders, which leaves 11 to 14 for text.
  // "abcd" fills them, then e and f each replace the last letter.
  EXPECT_EQ(BoxedLineEdit(machine, kX, kY, kWidth, "").Str(), "abcf");  // 4 columns inside
  const Screen& shown = snapshot.shown;
  EXPECT_EQ(shown.text[kY * kScreenColumns + kX], 0x9C);
  EXPECT_EQ(Attribute(shown, kX, kY), ColourAttribute(5));
  EXPECT_EQ(shown.text[(kY + 2) * kScreenColumns + kX + kWidth], 0x9F);
  // The initial text is empty, so the cursor waits on the first cell inside the border, one column
  // and one row in from the corner.
  EXPECT_EQ(shown.cursorX, kX + 1);
  EXPECT_EQ(shown.cursorY, kY + 1);

  EXPECT_EQ(machine.screen.text, before.text);
  EXPECT_EQ(machine.screen.attributes, before.attributes);
  EXPECT_FALSE(machine.screen.cursorVisible);
}

TEST_F(LineEditTest, TitledLeavesFrameAndCentredTitle) {
  constexpr int kWidth = 20;
  keys.Type("x\r");
  // The cursor starts after "ab", so x is appended. Unlike the boxed edit, this one leaves its
  // drawing on the screen, and the checks below read the live cells.
  EXPECT_EQ(TitledLineEdit(machine, kX, kY, kWidth, "ab", Sjis("名前")).Str(), "abx");
  EXPECT_EQ(machine.screen.text[kY * kScreenColumns + kX], 0x9C);
  // The frame runs from column 10 to 30, with its middle at 20. The title with its brackets is six
  // bytes wide and starts at 10 + 10 - 2 = 18.
  EXPECT_TRUE(Shows(kX + kWidth / 2 - 2, kY, Sjis("[名前]"), 5));
  EXPECT_TRUE(Shows(kX + 1, kY + 1, PadRight("abx", kWidth - 1).View(), kWhite));
  EXPECT_FALSE(machine.screen.cursorVisible);
}

}  // namespace
}  // namespace rumo
