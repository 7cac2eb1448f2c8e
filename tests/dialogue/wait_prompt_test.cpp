// Waiting for the host's prompts: pieces, paging, text input.
#include "dialogue/wait_prompt.h"

#include <gtest/gtest.h>

#include <vector>

#include "dialogue/dialogue_fixture.h"

namespace rumo {
namespace {

// The peer sends prompts whole, in timed pieces or after paging, and WaitPrompt must end at the
// right one. The virtual clock shows which piece ended the wait, and the transmitted bytes show
// what was answered on the way.
class WaitPromptTest : public ::testing::Test, public DialogueFixture {};

struct Piece {
  Micros at;
  const char* utf8;
};

struct PiecesCase {
  const char* name;
  std::vector<Piece> pieces;
  // The time of the piece that completes the prompt; an earlier clock reading means that the wait
  // took a part for the whole.
  Micros endsAt;
};

TEST(WaitPrompt, APromptInPiecesEndsTheWaitOnlyWhenWhole) {
  const std::vector<PiecesCase> cases = {
      {"split inside the prefix", {{0, "番号または"}, {kSecond, "コマンド="}}, kSecond},
      {"split before the =", {{0, "番号またはコマンド"}, {2 * kSecond, "="}}, 2 * kSecond},
      {"more text, then =",
       {{0, "番号またはコマンド"}, {kSecond, "(TL,RB)"}, {3 * kSecond, "="}},
       3 * kSecond},
      {"text before the prompt's line", {{0, "ようこそ\r\n"}, {kSecond, "コマンド="}}, kSecond},
      {"a prompt without =", {{0, "よろしいですか"}, {kSecond, "="}}, kSecond},
      {"one that needs none", {{0, "サークルコード："}}, 0},
  };
  for (const PiecesCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs its own world, because the clock and the received line would carry over into
    // the next one.
    DialogueFixture world;
    world.StartCall();
    for (const Piece& p : c.pieces) world.peer.Send(At(p.at), Sjis(p.utf8));
    EXPECT_EQ(WaitPrompt(world.program), WaitEnd::kMatched);
    EXPECT_EQ(world.clock.Now(), c.endsAt);
    EXPECT_FALSE(gAbortRequested);
  }
}

TEST_F(WaitPromptTest, EachPagingPromptIsAnsweredWithOneEmptyLine) {
  StartCall();
  const std::string paging = Sjis("リターンキーを押して下さい");
  peer.Send(At(0), "page 1\r\n" + paging);
  // Both answers are to the same empty line, so the last argument, 1 or 2, tells them apart.
  Answer("", "page 2\r\n" + paging, 0, 1);
  Answer("", Sjis("番号またはコマンド="), 0, 2);
  EXPECT_EQ(WaitPrompt(program), WaitEnd::kMatched);
  // Two paging prompts give two carriage returns; a third would mean that the command prompt had
  // been answered too.
  EXPECT_EQ(peer.Transmitted(), "\r\r");
  EXPECT_EQ(program.reception.currentLine.View(), Sjis("番号またはコマンド="));
}

TEST(WaitPrompt, TextInputLinesEndTheWaitWithoutAPrompt) {
  for (const char* line : {"行の先頭に . を入力すると終了します", "コメントを漢字で入力して下さい"}) {
    SCOPED_TRACE(line);
    DialogueFixture world;
    world.StartCall();
    world.peer.Send(At(0), Sjis(line) + "\r\n");
    // This prompt comes a second later, so the clock still at 0 proves that the wait did not go on
    // to it.
    world.peer.Send(At(kSecond), Sjis("番号またはコマンド="));
    EXPECT_EQ(WaitPrompt(world.program), WaitEnd::kTextInput);
    EXPECT_EQ(world.clock.Now(), 0);
    EXPECT_TRUE(world.program.reception.currentLine.Empty());
  }
}

}  // namespace
}  // namespace rumo
