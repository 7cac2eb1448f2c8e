// Sending a command and waiting for its echo, with and without a pending STOP.
#include "dialogue/send_command.h"

#include <gtest/gtest.h>

#include "dialogue/dialogue_fixture.h"
#include "dialogue/wait_prompt.h"

namespace rumo {
namespace {

// The tests script a peer, call SendCommand or SendAndWaitPrompt on the fixture's program, then
// check how the wait ended, what went out on the line and where the virtual clock stands. The
// global gAbortRequested is shared with the code under test, so the stop tests set it before the
// call and look at it again afterwards.
class SendCommandTest : public ::testing::Test, public DialogueFixture {};

TEST_F(SendCommandTest, SendsTheLineAndStopsTakingBytesAtTheEchosLineFeed) {
  Answer("TL1", "#0001/0002\r\n");
  EXPECT_EQ(SendCommand(program, "TL1"), WaitEnd::kMatched);
  EXPECT_EQ(peer.Transmitted(), "TL1\r");
  EXPECT_EQ(program.reception.lastLine.View(), "TL1\r\n");
  // Only the echo "TL1\r\n" was taken, so the 12 bytes of the answer, ten characters and CR LF,
  // must still be there for the next wait.
  EXPECT_EQ(machine.line.ring.Fill(), std::string("#0001/0002\r\n").size()) << "the answer waits in the ring";
  EXPECT_FALSE(gAbortRequested);
}

TEST_F(SendCommandTest, EchoWaitEndsWhenClearToSendDrops) {
  // No answer is scripted for RB, so the drop at 5 seconds is what ends the wait, as the clock
  // shows.
  peer.SetClearToSend(At(5 * kSecond), false);
  EXPECT_EQ(SendCommand(program, "RB"), WaitEnd::kClearToSendOff);
  EXPECT_EQ(clock.Now(), 5 * kSecond);
}

TEST_F(SendCommandTest, WithAStopPendingNothingIsSentAndTheStopStays) {
  gAbortRequested = true;
  EXPECT_EQ(SendCommand(program, "TL1"), WaitEnd::kStop);
  EXPECT_EQ(peer.Transmitted(), "");
  EXPECT_TRUE(gAbortRequested);
}

TEST_F(SendCommandTest, SendAndWaitPromptWithAStopSendsNothingAndEndsItsWaitOnTheStop) {
  gAbortRequested = true;
  // The prompt is due at once, so a wait that looked at the text before the stop would return
  // kMatched.
  peer.Send(At(0), Sjis("番号またはコマンド="));
  EXPECT_EQ(SendAndWaitPrompt(program, "TL1"), WaitEnd::kStop);
  EXPECT_EQ(peer.Transmitted(), "");
  EXPECT_TRUE(gAbortRequested) << "the step that the stop ends clears it";
  EXPECT_EQ(clock.Now(), 0);
}

TEST_F(SendCommandTest, SendAndWaitPromptSendsWaitsForTheEchoAndThenThePrompt) {
  Answer("F", "\r\n" + Sjis("番号またはコマンド="), kSecond);
  EXPECT_EQ(SendAndWaitPrompt(program, "F"), WaitEnd::kMatched);
  EXPECT_EQ(peer.Lines(), std::vector<std::string>{"F"});
  EXPECT_EQ(program.reception.currentLine.View(), Sjis("番号またはコマンド="));
  EXPECT_EQ(clock.Now(), kSecond);
}

}  // namespace
}  // namespace rumo
