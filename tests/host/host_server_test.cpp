#include "host/host_server.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "host/scripted_caller.h"
#include "host/test_host_data.h"

namespace rumo::host {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using testing::TcpCaller;
using testing::TestHostData;

// An unknown call counts as mentioning nothing, so a false result proves something only beside a
// true one for the same call.
bool Mentions(const Transcript* transcript, std::string_view text) {
  if (transcript == nullptr) return false;
  for (const TranscriptEntry& entry : transcript->Entries()) {
    if (entry.text.find(text) != std::string::npos) return true;
  }
  return false;
}

class HostServerTest : public ::testing::Test {
 protected:
  // The order of these members matters: the clock must exist before the server that takes it, and
  // the server before Listen. Port 0 lets the system pick a free port.
  SteadyClock clock;
  HostServer server{TestHostData(), clock};
  std::uint16_t port = server.Listen(0);
};

TEST_F(HostServerTest, TwoCallersAtOnceKeepToTheirOwnDialogues) {
  TcpCaller first(port, &server);
  TcpCaller second(port, &server);
  first.Send("PCVAN");
  second.Send("PCVAN");
  first.WaitFor(" USER_ID: ");
  second.WaitFor(" USER_ID: ");
  // The second caller answers first, so state mixed up between the calls would show in the echoed
  // IDs.
  second.Send("USER0002");
  first.Send("MAIL0001");
  EXPECT_EQ(first.WaitFor("PASSWORD: "), "MAIL0001\r\nPASSWORD: ");
  EXPECT_EQ(second.WaitFor("PASSWORD: "), "USER0002\r\nPASSWORD: ");
  first.Send("pw1");
  second.Send("pw2");
  for (TcpCaller* caller : {&first, &second}) {
    caller->WaitFor("（Ｙ／Ｎ）=");
    caller->Send("N");
    caller->WaitFor("（Ｙ／Ｎ）=");
    caller->Send("N");
  }
  EXPECT_THAT(first.WaitFor("番号またはコマンド="), HasSubstr("【到着】"));
  EXPECT_THAT(second.WaitFor("番号またはコマンド="), Not(HasSubstr("【到着】")));
  EXPECT_EQ(server.ActiveCalls(), 2U);

  first.Send("Q");
  first.WaitFor("  ご利用あり");
  EXPECT_TRUE(first.ReadToEnd()) << "the host closes the connection";
  second.Send("X");
  EXPECT_THAT(second.WaitFor("番号またはコマンド="), HasSubstr("番号またはコマンドが間違っています"));
  EXPECT_EQ(server.ActiveCalls(), 1U);

  EXPECT_TRUE(Mentions(server.FindTranscript(1), "MAIL0001"));
  EXPECT_FALSE(Mentions(server.FindTranscript(1), "USER0002"));
  EXPECT_TRUE(Mentions(server.FindTranscript(2), "USER0002"));
  EXPECT_TRUE(Mentions(server.FindTranscript(1), "host hung up"));
}

TEST_F(HostServerTest, FaultsReachNewCallsAndCallsInProgress) {
  TcpCaller early(port, &server);
  early.Send("PCVAN");
  early.WaitFor(" USER_ID: ");

  FaultPlan drop;
  drop.dropAt = "banner";
  server.SetFaults(drop);
  TcpCaller late(port, &server);
  late.Send("PCVAN");
  EXPECT_TRUE(late.ReadToEnd());
  // The echo still comes through; the drop takes effect before any of the banner.
  EXPECT_EQ(late.TakeRest(), "PCVAN\r\n");

  // The first call began before the change; a test may still set its faults.
  Session* session = server.FindSession(1);
  ASSERT_NE(session, nullptr);
  FaultPlan dropAtPassword;
  dropAtPassword.dropAt = "password";
  session->SetFaults(dropAtPassword);
  early.Send("USER0002");
  EXPECT_TRUE(early.ReadToEnd());
  EXPECT_EQ(early.TakeRest(), "USER0002\r\n");
  EXPECT_EQ(server.ActiveCalls(), 0U);
}

TEST_F(HostServerTest, ACallerWhoHangsUpEndsTheCall) {
  TcpCaller caller(port, &server);
  caller.Send("PCVAN");
  caller.WaitFor(" USER_ID: ");
  caller.HangUp();
  // The close is noticed only while the server is stepped; the cap of 100 rounds keeps a missed
  // one from looping forever.
  for (int round = 0; round < 100 && server.ActiveCalls() > 0; ++round) server.Step(10 * kMicrosPerMilli);
  EXPECT_EQ(server.ActiveCalls(), 0U);
  EXPECT_EQ(server.FindTranscript(1)->Entries().back().text, "caller hung up");
}

TEST_F(HostServerTest, RunEndsOnRequestAndHangsUpEveryCall) {
  std::vector<std::pair<int, std::string>> sunk;
  server.SetTranscriptSink(
      [&sunk](int call, const TranscriptEntry& entry) { sunk.emplace_back(call, entry.text); });
  TcpCaller caller(port, &server);
  caller.Send("PCVAN");
  caller.WaitFor(" USER_ID: ");

  std::thread host([this] { server.Run(); });
  // This may come before Run has started in the other thread, so the request has to last until Run
  // sees it. The caller must not read before the join, because its reading would step the server
  // from this thread as well.
  server.RequestStop();
  host.join();
  EXPECT_TRUE(server.StopRequested());
  EXPECT_EQ(server.ActiveCalls(), 0U);
  EXPECT_TRUE(caller.ReadToEnd());
  ASSERT_FALSE(sunk.empty());
  EXPECT_EQ(sunk.front(), (std::pair<int, std::string>{1, "call answered"}));
  EXPECT_NE(std::find(sunk.begin(), sunk.end(), std::pair<int, std::string>{1, "PCVAN"}), sunk.end());
}

}  // namespace
}  // namespace rumo::host
