/*
 * Drives the terminal loop and its command keys with scripted keystrokes, then checks what the
 * peer received, what was drawn and what was spawned. The keys are queued before the loop starts,
 * so a script for the loop has to end with F10 and "y", which set quitRequested. Tests that run
 * several cases build a new TerminalFixture for each, so that no screen, clock or sent bytes carry
 * over. Two tests leave the loop out: they read one key with ReadKey and pass it to CommandKeys,
 * to see a single command by itself.
 */
#include "startup/terminal_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/machine/key_wait.h"
#include "platform/utilities/sjis_text.h"
#include "startup/command_keys.h"
#include "startup/terminal_fixture.h"

namespace rumo {
namespace {

class TerminalLoopTest : public TerminalFixture, public ::testing::Test {
 protected:
  // The keys, then F10 and "y" to end the loop.
  void RunWith(const std::vector<std::string>& typed) {
    for (const std::string& key : typed) Type(key);
    Type(kKeyF10);
    Type("y");
    TerminalLoop(program);
    // A failed ASSERT returns from this helper only, so the calling test still goes on to its own
    // checks.
    ASSERT_TRUE(program.run.quitRequested);
  }
};

struct TypedCase {
  const char* name;
  std::vector<std::string> keys;
  bool clearToSend;
  std::string sent;
};

// A line goes out as a whole on Return, with a CR after it. ESC before Return drops what was typed
// so far, so "Quit-typo", ESC, "x", Return sends just "x\r".
TEST(TerminalLoop, TypedLinesGoOutWithCr) {
  const std::vector<TypedCase> cases = {
      {"letter and Return", {"a", "\r"}, true, "a\r"},
      {"Return alone", {"\r"}, true, "\r"},
      {"a double-byte character first", {"日本", "\r"}, true, Sjis("日本") + "\r"},
      {"ESC cancels the line, the next goes out",
       {"Q", "u", "i", "t", "-", "t", "y", "p", "o", std::string(kKeyEsc), "x", "\r"},
       true,
       "x\r"},
      {"ESC right after the first key", {"Q", std::string(kKeyEsc)}, true, ""},
      {"nothing while CS is off", {"a", "\r"}, false, ""},
      {"not even Return alone", {"\r"}, false, ""},
  };
  for (const TypedCase& c : cases) {
    SCOPED_TRACE(c.name);
    TerminalFixture t;
    t.peer.SetClearToSend(c.clearToSend);
    for (const std::string& key : c.keys) t.Type(key);
    t.Type(kKeyF10);
    t.Type("y");
    TerminalLoop(t.program);
    EXPECT_EQ(t.peer.Transmitted(), c.sent);
    // Nothing vanishes without a word: CS off is said on the terminal.
    EXPECT_EQ(t.frames.EverShown(0, 1, "*** CS ", kWhite), !c.clearToSend);
    // The editor's underline went with the saved screen.
    EXPECT_EQ(t.machine.screen.attributes[kScreenColumns] & kAttrUnderline, 0);
  }
}

// Hanging up, the shell and quitting give a half-typed line up and run.
TEST(TerminalLoop, F1F5AndF10WorkWhileALineIsTyped) {
  // F5 is expected to start what SHELL names, so the variable is pinned to keep the argv the same
  // on every machine.
  ScopedEnv shell("SHELL", "/bin/bash");
  {
    SCOPED_TRACE("F10");
    TerminalFixture t;
    for (const std::string_view key :
         {std::string_view("a"), std::string_view("b"), kKeyF10, std::string_view("y")})
      t.Type(key);
    TerminalLoop(t.program);
    EXPECT_TRUE(t.program.run.quitRequested);
    EXPECT_EQ(t.peer.Transmitted(), "");
  }
  {
    SCOPED_TRACE("F5");
    TerminalFixture t;
    for (const std::string_view key : {std::string_view("a"), kKeyF5, kKeyF10, std::string_view("y")})
      t.Type(key);
    TerminalLoop(t.program);
    // One run of one word: the shell starts directly, without "-c", and the loop then goes on to
    // take F10.
    EXPECT_EQ(t.spawner.runs, (std::vector<std::vector<std::string>>{{"/bin/bash"}}));
    EXPECT_EQ(t.peer.Transmitted(), "");
  }
  {
    SCOPED_TRACE("F1");
    TerminalFixture t;
    // The first "y" answers the question of F1, the second that of F10, so the order of these keys
    // matters.
    for (const std::string_view key : {std::string_view("a"), std::string_view(kKeyF1), std::string_view("y"),
                                       kKeyF10, std::string_view("y")})
      t.Type(key);
    TerminalLoop(t.program);
    EXPECT_EQ(t.peer.DtrDrops(), 1);
    EXPECT_EQ(t.peer.Transmitted(), "");
  }
}

// "n" and Space both count as no here. The F10 and "y" that end the loop are those RunWith adds.
TEST_F(TerminalLoopTest, F10WithTheLineDownQuitsOnlyOnYes) {
  static const std::string question = Sjis(" 終了しますか(Yes/No) ");
  RunWith({std::string(kKeyF10), "n", std::string(kKeyF10), " ", "x", "\r"});
  // The loop went on after "n" and Space: the line typed afterwards went out.
  EXPECT_EQ(peer.Transmitted(), "x\r");
  EXPECT_TRUE(frames.EverShown(28, 11, question, kWhite));
}

TEST_F(TerminalLoopTest, F10OnLineAsksToLogOutAndNeverQuits) {
  peer.SetCarrier(true);
  // The scripted line and the program's own flag are set alike, so that both say on line when F10
  // is handled.
  program.call.carrierPresent = true;
  // A stop left over from before, which handling the key has to clear.
  gAbortRequested = true;
  keys.Type(kKeyF10);
  // The answer arrives one second in, after F10 was read, so it is left for the question.
  keys.TypeAt(kSecond, "n");
  const Key f10 = ReadKey(machine);
  ASSERT_EQ(f10, ProgramKey::kF10);
  CommandKeys(program, f10);
  EXPECT_FALSE(program.run.quitRequested);
  EXPECT_FALSE(gAbortRequested);
  // The logout question took the answer; "n" sent nothing.
  EXPECT_FALSE(KeyWaiting(machine));
  EXPECT_EQ(peer.Transmitted(), "");
}

// Return counts as yes, like "y" and "Y"; Space and ESC count as no.
TEST(TerminalLoop, F1AsksAndHangsUpOnYes) {
  static const std::string question = Sjis(" 強制切断を行ないますか(Yes/No) ");
  struct AnswerCase {
    std::string answer;
    int drops;
  };
  const std::vector<AnswerCase> cases = {{"y", 1}, {"Y", 1}, {"\r", 1},
                                         {"n", 0}, {" ", 0}, {std::string(kKeyEsc), 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    TerminalFixture t;
    t.keys.Type(kKeyF1);
    t.keys.TypeAt(kSecond, c.answer);
    const Key f1 = ReadKey(t.machine);
    ASSERT_EQ(f1, ProgramKey::kF1);
    CommandKeys(t.program, f1);
    EXPECT_TRUE(t.frames.EverShown(23, 11, question, kWhite));
    EXPECT_EQ(t.peer.DtrDrops(), c.drops);
    // DTR is on at the end for each answer: hanging up drops it for a time and raises it again.
    EXPECT_TRUE(t.peer.Dtr());
    // Answered at one second; the hang-up holds DTR off for another.
    EXPECT_EQ(t.clock.Now() >= 2 * kSecond, c.drops == 1);
  }
}

TEST_F(TerminalLoopTest, FunctionKeysStartTheirCommands) {
  program.config.config.externalTool[0] = "tool0";
  program.config.config.padEditor = "ed";
  program.config.config.upDir = dir.Dir();
  ScopedEnv comspec("COMSPEC", nullptr);
  ScopedEnv shell("SHELL", "/bin/bash");
  RunWith({std::string(kKeyF3), "\r", std::string(kKeyF5), std::string(kKeyF6)});
  // The tool and the editor go through "/bin/sh -c" as one command line, with the PAD path in
  // single quotes so that the shell keeps it as one word.
  const std::vector<std::vector<std::string>> expected = {
      {"/bin/sh", "-c", "tool0"},
      {"/bin/bash"},
      {"/bin/sh", "-c", "ed '" + dir.Dir() + "PAD'"},
  };
  EXPECT_EQ(spawner.runs, expected);
}

TEST_F(TerminalLoopTest, EscLeavesBrowsingWithTheLatestLinesAndRtsOn) {
  StoreLines(100);
  RunWith({std::string(kKeyUp), std::string(kKeyUp), std::string(kKeyEsc)});
  EXPECT_FALSE(program.run.scrollBackMode);
  EXPECT_EQ(machine.screen.scrollTop, 1);
  EXPECT_EQ(ScrollBottom(machine.screen), kKeyRow - 1);
  EXPECT_EQ(machine.screen.attributes[std::size_t{17} * kScreenColumns] & kAttrUnderline, 0);
  // Rows 1..17 hold the lines above the 22 last rows' worth.
  EXPECT_EQ(program.scrollBack.viewTop, 100 - 22);
  EXPECT_EQ(StoredRow(1), "line 78");
  EXPECT_EQ(StoredRow(17), "line 94");
  EXPECT_TRUE(peer.Rts());
}

}  // namespace
}  // namespace rumo
