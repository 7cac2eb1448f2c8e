// Reading the numbers of the host's status line.
#include "dialogue/status_line.h"

#include <gtest/gtest.h>

#include <vector>

#include "dialogue/dialogue_fixture.h"

namespace rumo {
namespace {

// Each case gives one line and what ReadStatusLine must make of it: digits go to first until a
// slash is seen and to last after it, and a full-width character ends the reading.
struct StatusCase {
  const char* name;
  std::string line;
  bool slashSeen;
  int first;
  int last;
};

// Characters that are not digits are skipped, not treated as ends. In "#0012/0345 96/01/15" the
// digits after the slash run on as 0, 3, 4, 5, 9, which makes 3459, because the leading zero
// counts towards the five that are kept. Values above 32767 become 32767.
TEST(StatusLine, DigitsBeforeAndAfterTheSlashUpToTheFirstFullWidthCharacter) {
  const std::vector<StatusCase> cases = {
      {"numbers and full-width text", Sjis("#0012/0345 ＲＥ：モデム\r\n"), true, 12, 345},
      {"later digits join the last number, five at most", "#0012/0345 96/01/15\r\n", true, 12, 3459},
      {"no slash", "#0012 title\r\n", false, 12, 0},
      {"no digits", "#/\r\n", true, 0, 0},
      {"digits after a full-width character", Sjis("#0012/ＡＢ0345\r\n"), true, 12, 0},
      {"a full-width character before the slash", Sjis("#12　/34\r\n"), false, 12, 0},
      {"half-width katakana does not stop", Sjis("#12ｱ/34\r\n"), true, 12, 34},
      {"digits anywhere before the end count", "#1a2/3b4 5\r\n", true, 12, 345},
      {"a second slash changes nothing", "#1/2/3\r\n", true, 1, 23},
      {"six digits keep five", "#123456/1234567\r\n", true, 12345, 12345},
      {"five digits above 16 bits stop at the top", "#99999/40000\r\n", true, 32767, 32767},
      {"the first byte is never read", "1#/2", true, 0, 2},
      {"empty", "", false, 0, 0},
  };
  for (const StatusCase& c : cases) {
    SCOPED_TRACE(c.name);
    const StatusNumbers n = ReadStatusLine(c.line);
    EXPECT_EQ(n.slashSeen, c.slashSeen);
    EXPECT_EQ(n.first, c.first);
    EXPECT_EQ(n.last, c.last);
  }
}

TEST(StatusLine, HeadsAMessageOnlyWithItsNumberNotAboveItsNewest) {
  struct Case {
    std::string line;
    bool heads;
  };
  // "#99999/99999" and "#32767/32767" both come out as 32767 in first and last, yet just the
  // second heads a message, so the answer cannot rest on those two values alone. "#0002 b" fails
  // because it has no slash, "#0000/0000" because its number is zero.
  for (const Case& c : {Case{"#0002/0002 b", true}, Case{"#0001/0002 a", true}, Case{"#2002/0002 b", false},
                        Case{"#10000/0002 b", false}, Case{"#99999/99999 b", false},
                        Case{"#32767/32767", true}, Case{"#0000/0000", false}, Case{"#0002 b", false}}) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(HeadsAMessage(ReadStatusLine(c.line)), c.heads);
  }
}

}  // namespace
}  // namespace rumo
