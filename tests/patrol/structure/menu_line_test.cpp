// Menu line numbers and the splitting of a line into its one or two items.
#include "patrol/structure/menu_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

// One row of the splitting table. The texts are UTF-8 here and pass through Sjis before the call,
// so blanks and limits are judged on Shift-JIS bytes.
struct SplitCase {
  const char* name;
  std::string line;  // UTF-8
  // Number the line's first item is taken to have. The split looks for this number plus one, so
  // the same line gives two items with 1 and a single item with 2, where only a "３．" would divide
  // it.
  int itemNumber;
  std::string itemName;  // UTF-8
  std::string nextItemName;
};

TEST(SplitMenuLine, FindsTheNextNumberedItemAndKeepsFullWidthBlanks) {
  const std::vector<SplitCase> cases = {
      {"two items, the blanks between stay with the first", "　１．雑談　　　　２．質問", 1, "雑談　　　",
       "質問"},
      {"split as item 2 the second number is plain text", "　１．雑談　　　　２．質問", 2,
       "雑談　　　　２．質問", ""},
      {"one item", "　３．ソフトウェア", 3, "ソフトウェア", ""},
      {"ASCII blanks and tabs go, also between words", "　１．Big Forum\t Room  ２．Q & A", 1, "BigForumRoom",
       "Q&A"},
      {"two-digit numbers", "１３．ＸＹ　１４．Ｚ", 13, "ＸＹ　", "Ｚ"},
      {"the byte pair before the number is its tens place", "　１．ＡＢ２．Ｃ", 1, "Ａ", "Ｃ"},
      {"the last place of the number wins", "　１．Ａ　２．Ｂ　２．Ｃ", 1, "Ａ　２．Ｂ", "Ｃ"},
      {"a number without its full stop is text", "　１．Ａ　２Ｂ", 1, "Ａ　２Ｂ", ""},
      {"a number at the very end carries no item", "　１．Ａ　２．", 1, "Ａ　２．", ""},
      {"only the number itself", "　１．", 1, "", ""},
      {"shorter than the number and its stop", "　１", 1, "", ""},
      {"empty", "", 0, "", ""},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Both expected texts go through Sjis as well, so the comparison is byte for byte and a lost
    // or extra blank shows.
    const MenuLineItems items = SplitMenuLine(Sjis(c.line), c.itemNumber);
    EXPECT_EQ(items.itemName.View(), Sjis(c.itemName));
    EXPECT_EQ(items.nextItemName.View(), Sjis(c.nextItemName));
  }
}

TEST(SplitMenuLine, CutsEachTextToWholeCharactersOf70Bytes) {
  // The single-byte "a" puts each two-byte character at an odd offset, so a plain cut at byte 70
  // would fall inside one.
  std::string text = "a";
  for (int i = 0; i < 40; ++i) text += "Ａ";
  const MenuLineItems items = SplitMenuLine(Sjis("　１．" + text), 1);
  EXPECT_EQ(items.itemName.Length(), 69u);  // "a" and 34 characters; the 35th would be cut in half
  EXPECT_EQ(items.itemName.View(), Sjis(text).substr(0, 69));
}

TEST(SplitMenuLine, UntrustedBytesNeverReachPastTheLine) {
  // A lone lead byte at the end, digits with nothing after, a long line.
  EXPECT_EQ(SplitMenuLine(Sjis("　１．Ａ") + "\x82", 1).itemName.View(), Sjis("Ａ") + "\x82");
  // The "２" is there, but one lone byte cannot be its two-byte full stop, so no second item
  // starts.
  EXPECT_TRUE(SplitMenuLine(Sjis("　１．　２") + "\x82", 1).nextItemName.Empty());
  const std::string longLine = Sjis("　１．") + std::string(65536, 'x');
  // With single-byte text no character straddles the limit, so all 70 bytes are used.
  EXPECT_EQ(SplitMenuLine(longLine, 1).itemName.Length(), 70u);
}

struct NumberCase {
  const char* name;
  std::string line;    // UTF-8
  int itemNumber;      // as the file's readers take it
  int hostItemNumber;  // as the capture takes it
};

TEST(MenuItemNumber, TheFileTakesAnyTwoDigitsTheCaptureAlsoWantsTheFullStop) {
  const std::vector<NumberCase> cases = {
      {"blank tens", "　１．フォーラム", 1, 1},
      {"two digits", "１２．ライブラリィ", 12, 12},
      {"tens zero", "０７．ＯＳＬ", 7, 7},
      {"ten", "１０．Ａ", 10, 10},
      {"no full stop", "　１：Ａ", 1, 0},
      {"digits only", "　１", 1, 0},
      {"other tens characters count 0 in the file", "Ａ２．Ｂ", 2, 0},
      {"item zero is no item", "　０．Ａ", 0, 0},
      {"half-width digits", "01. A", 0, 0},
      {"empty", "", 0, 0},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MenuItemNumber(Sjis(c.line)), c.itemNumber);
    EXPECT_EQ(HostMenuItemNumber(Sjis(c.line)), c.hostItemNumber);
  }
  EXPECT_EQ(MenuItemNumber("\x82"), 0);
  // Three bytes are too short for two full-width digits, and 82 40 lies below the full-width "０"
  // at 82 4F.
  EXPECT_EQ(HostMenuItemNumber("\x82\x40\x82"), 0);
}

// The result is the highest item the line carries: the second item's number when the split finds
// one, otherwise the line's own number, and 0 when it has none.
TEST(LastItemOnLine, CountsTheSecondItemOfALine) {
  EXPECT_EQ(LastItemOnLine(Sjis("　１．雑談　　　　２．質問")), 2);
  EXPECT_EQ(LastItemOnLine(Sjis("　５．雑談")), 5);
  EXPECT_EQ(LastItemOnLine(Sjis("雑談")), 0);
}

}  // namespace
}  // namespace rumo
