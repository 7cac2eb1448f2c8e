// Waiting for the command prompt while reading the status line.
#include "dialogue/wait_status.h"

#include <gtest/gtest.h>

#include <vector>

#include "dialogue/dialogue_fixture.h"

namespace rumo {
namespace {

// Each case is what the host sends before its command prompt, with the result and the two numbers
// that WaitStatus must leave in program.dialogue. A status line stores its numbers and makes the
// result true; an error line after it makes the result false but leaves the numbers; a later
// status line makes it true again.
struct StatusWaitCase {
  const char* name;
  std::string text;  // what the host sends before its command prompt
  bool result;
  int first;
  int last;
};

// The numbers start at 7 and 8, so that a case that reads none shows it.
TEST(WaitStatus, ReadsTheStatusLineAndTheErrorLinesThatFollowIt) {
  // Put before the error lines, so that a false result must come from the error and not from a
  // missing status line.
  const std::string status = Sjis("#0012/0345 ＲＥ：モデムの設定\r\n");
  const std::vector<StatusWaitCase> cases = {
      {"a status line", status + "body\r\n", true, 12, 345},
      {"no data after it", status + Sjis("該当データは、ありません\r\n"), false, 12, 345},
      {"no message", Sjis("メッセージは、登録されておりません\r\n"), false, 7, 8},
      {"the long command error", status + Sjis("番号またはコマンドが間違っています。訂正して下さい。\r\n"),
       false, 12, 345},
      {"the short command error is no status error", status + Sjis("番号またはコマンドが間違っています\r\n"),
       true, 12, 345},
      {"a # line without /", "#0012 title\r\n", false, 7, 8},
      {"digits after a full-width character", Sjis("#0012/ＮＯ345\r\n"), true, 12, 0},
      {"a status line after an error", Sjis("該当データは、ありません\r\n") + "#1/2\r\n", true, 1, 2},
      {"the first byte decides", " #12/34\r\n", false, 7, 8},
  };
  for (const StatusWaitCase& c : cases) {
    SCOPED_TRACE(c.name);
    DialogueFixture world;
    world.StartCall();
    world.program.dialogue.firstNumber = 7;
    world.program.dialogue.lastNumber = 8;
    world.peer.Send(At(0), c.text + Sjis("番号またはコマンド="));
    EXPECT_EQ(WaitStatus(world.program).statusRead, c.result);
    // "#0012 title" must leave 7 here although it holds digits: the numbers are stored only when
    // the line has its slash.
    EXPECT_EQ(world.program.dialogue.firstNumber, c.first);
    EXPECT_EQ(world.program.dialogue.lastNumber, c.last);
  }
}

TEST(WaitStatus, EndsOnlyAtTheCommandPrompt) {
  DialogueFixture world;
  // The shorter prompt is enough to end WaitPrompt, but here the wait must go on to the full
  // command prompt a second later.
  world.peer.Send(At(0), "#1/2\r\n" + Sjis("コマンド="));
  world.peer.Send(At(kSecond), "\r\n" + Sjis("番号またはコマンド="));
  EXPECT_TRUE(WaitStatus(world.program).statusRead);
  EXPECT_EQ(world.clock.Now(), kSecond);
}

TEST(WaitStatus, BookmarkMarkCountsOnlyInBytes19To22) {
  // With these 18 bytes in front, <BM> fills bytes 19 to 22. One byte less puts it at 18 to 21,
  // the extra x at 20 to 23, and in the last case byte 22 is the carriage return instead of the
  // closing bracket.
  const std::string before18 = "123456789012345678";
  struct Case {
    std::string line;
    bool seen;
  };
  for (const Case& c :
       {Case{before18 + "<BM> title\r\n", true}, Case{before18.substr(1) + "<BM> title\r\n", false},
        Case{before18 + "x<BM>\r\n", false}, Case{before18 + "<BM", false}}) {
    SCOPED_TRACE(c.line);
    DialogueFixture world;
    world.peer.Send(At(0), c.line + "\r\n" + Sjis("番号またはコマンド="));
    // The lines start with a digit, not with #, so the result says nothing about the mark and is
    // dropped.
    static_cast<void>(WaitStatus(world.program));
    EXPECT_EQ(world.program.dialogue.bmSeen, c.seen);
  }
}

}  // namespace
}  // namespace rumo
