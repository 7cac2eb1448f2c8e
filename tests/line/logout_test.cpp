// Leaving the host: "Q" again where the host did not take it, the hang-up
// once it says goodbye, no hang-up when the wait ends otherwise, and the
// question of F10.
#include "line/logout.h"

#include <gtest/gtest.h>

#include <vector>

#include "line/call_fixture.h"

namespace rumo {
namespace {

// Runs Logout and AskLogout against a scripted host on a line that is already up. Each test queues
// the host's answers to the lines it expects the program to send, lets the log-out run to its end
// on the virtual clock, and then looks at what went out and what the line or the screen shows.
constexpr std::string_view kGoodbye = "Q\r\n\r\n  ご利用ありがとうございました。\r\n";

struct OnLine : CallFixture {
  OnLine() {
    peer.SetCarrier(true);
    program.call.carrierPresent = true;
    program.reception.showHostText = true;
  }
};

struct LogoutTest : ::testing::Test, OnLine {};

TEST_F(LogoutTest, QIsSentAgainWhereTheHostDidNotTakeItThenTheLineIsHungUp) {
  // The first "Q" gets an error and the prompt again, the second the goodbye, so exactly two lines
  // must go out before the single DTR drop.
  peer.Send(AfterLine("Q", 0, 1), S("Q\r\n番号またはコマンドが間違っています\r\n番号またはコマンド="));
  peer.Send(AfterLine("Q", 0, 2), S(kGoodbye));
  EXPECT_EQ(Logout(program), WaitEnd::kMatched);
  EXPECT_EQ(peer.Lines(), (std::vector<std::string>{"Q", "Q"}));
  EXPECT_EQ(peer.DtrDrops(), 1);
  EXPECT_FALSE(program.reception.showHostText);
  EXPECT_FALSE(peer.CarrierDetect());
  EXPECT_GE(screens.FirstShown(0, 0, "( ;;)/~~~ Logout"), 0);
}

TEST_F(LogoutTest, WithoutTheGoodbyeTheLineIsLeftAsItIs) {
  peer.Send(AfterLine("Q"), "Q\r\n");
  // The carrier falls 5 s after "Q" with no goodbye said; the exact clock check below shows that
  // the wait ends at that moment.
  peer.SetCarrier(AfterLine("Q", 5 * kSecond), false);
  EXPECT_EQ(Logout(program), WaitEnd::kCarrierLost);
  EXPECT_EQ(peer.DtrDrops(), 0);
  EXPECT_EQ(clock.Now(), 5 * kSecond);
  EXPECT_TRUE(gAbortRequested) << "the lost carrier's stop is for the end of the call";
}

TEST(AskLogout, LogsOutOnYesOrReturnOnly) {
  for (const char* key : {"y", "\r", "n", " ", "\x1b"}) {
    SCOPED_TRACE(testing::Message() << "key " << int{key[0]});
    // A new world for each key, so that the lines sent count from zero: one "Q" for yes, none for
    // the other keys.
    OnLine world;
    world.peer.Send(AfterLine("Q"), S(kGoodbye));
    world.keys.TypeAt(kSecond, key);
    AskLogout(world.program);
    const bool yes = key[0] == 'y' || key[0] == '\r';
    EXPECT_EQ(world.peer.Lines().size(), yes ? 1U : 0U);
    EXPECT_GE(world.screens.FirstShown(28, 11, S(" ログアウトしますか([Yes]/No) ")), 0);
  }
}

}  // namespace
}  // namespace rumo
