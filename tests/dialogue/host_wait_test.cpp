// The engine's contract: every wait says why it ended; STOP, a lost carrier
// and a silent host end every wait; no wait takes a stop away; a silent host
// with the carrier up is hung up and nothing more is sent.
#include "dialogue/host_wait.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "dialogue/dialogue_fixture.h"
#include "dialogue/send_command.h"
#include "dialogue/wait_prompt.h"
#include "dialogue/wait_status.h"

namespace rumo {
namespace {

struct WaitCase {
  const char* name;
  std::function<WaitEnd(Program&)> wait;
};

const std::vector<WaitCase>& Waits() {
  static const std::vector<WaitCase> waits = {
      {"WaitEcho", [](Program& p) { return WaitEcho(p); }},
      {"WaitEcho (log-in capture)", [](Program& p) { return WaitEcho(p, CaptureRule::kLogin); }},
      {"WaitEcho (mail capture)", [](Program& p) { return WaitEcho(p, CaptureRule::kMail); }},
      {"WaitPrompt", WaitPrompt},
      {"WaitStatus", [](Program& p) { return WaitStatus(p).end; }},
      {"ReceiveBytes",
       [](Program& p) {
         const auto all = [](std::span<const std::uint8_t> bytes) { return bytes.size(); };
         WaitEnd end = WaitEnd::kMatched;
         // The protocol's own reads: every byte taken, until something ends them.
         do end = ReceiveBytes(p, kForever, all);
         while (end == WaitEnd::kMatched);
         return end;
       }},
  };
  return waits;
}

// The user presses STOP at 2 s, while the host is still sending.
void StopFromTwoSeconds(Program& program) {
  if (program.machine.clock->Now() >= 2 * kSecond) gAbortRequested = true;
}

TEST(HostWait, EveryWaitEndsOnAStopAndLeavesItRaised) {
  for (const WaitCase& c : Waits()) {
    SCOPED_TRACE(c.name);
    DialogueFixture world;
    world.StartCall();
    world.program.keysDuringReception = StopFromTwoSeconds;
    world.peer.Send(At(kSecond), "still ");
    world.peer.Send(At(2 * kSecond), "listing ");
    world.peer.Send(At(3 * kSecond), "\r\n");
    // The protocol's reads poll no keys (nothing else runs then): the STOP
    // reaches them through the signal's flag alone.
    const bool raw = std::string_view(c.name) == "ReceiveBytes";
    if (raw) gAbortRequested = true;
    EXPECT_EQ(c.wait(world.program), WaitEnd::kStop);
    EXPECT_EQ(world.clock.Now(), raw ? 0 : 2 * kSecond);
    EXPECT_TRUE(gAbortRequested);
  }
}

TEST(HostWait, EveryWaitEndsWhenTheCarrierIsLostAndNothingIsSentAfterIt) {
  for (const WaitCase& c : Waits()) {
    SCOPED_TRACE(c.name);
    DialogueFixture world;
    world.StartCall();
    world.peer.Send(At(kSecond), "NO CAR");
    world.peer.SetCarrier(At(5 * kSecond), false);
    EXPECT_EQ(c.wait(world.program), WaitEnd::kCarrierLost);
    EXPECT_EQ(world.clock.Now(), 5 * kSecond);
    EXPECT_TRUE(gAbortRequested);

    // The dialogue goes on to its next steps: nothing is sent, nothing waits.
    EXPECT_EQ(SendAndWaitPrompt(world.program, "TL1"), WaitEnd::kCarrierLost);
    EXPECT_EQ(SendSecret(world.program, "kaba"), WaitEnd::kCarrierLost);
    EXPECT_EQ(world.peer.Transmitted(), "");
    EXPECT_EQ(world.clock.Now(), 5 * kSecond);
    ClearStop(world.program);
    EXPECT_TRUE(gAbortRequested) << "a lost line's stop stays until the end of the call";
  }
}

TEST(HostWait, ASilentHostWithTheCarrierUpIsHungUpAndTakenForLost) {
  for (const WaitCase& c : Waits()) {
    SCOPED_TRACE(c.name);
    DialogueFixture world;
    world.StartCall();
    world.peer.Send(At(60 * kSecond), "last words");
    EXPECT_EQ(c.wait(world.program), WaitEnd::kHostSilent);
    // Counted from the last byte; the hang-up holds DTR off for a second.
    EXPECT_EQ(world.clock.Now(), 60 * kSecond + kHostSilenceLimit + kSecond);
    EXPECT_EQ(world.peer.DtrDrops(), 1);
    EXPECT_TRUE(CarrierLost(world.program));
    EXPECT_EQ(SendCommand(world.program, "TL1"), WaitEnd::kHostSilent);
    EXPECT_EQ(world.peer.Transmitted(), "");
  }
}

TEST(HostWait, OffLineASilentModemEndsTheWaitWithoutAHangUp) {
  DialogueFixture world;  // no call: the modem reports no carrier, and none is expected
  EXPECT_EQ(WaitPrompt(world.program), WaitEnd::kHostSilent);
  EXPECT_EQ(world.peer.DtrDrops(), 0);
  EXPECT_FALSE(gAbortRequested);
}

TEST(HostWait, AHostThatKeepsSendingIsWaitedForAsLongAsItTakes) {
  DialogueFixture world;
  world.StartCall();
  for (int minute = 1; minute <= 10; ++minute) world.peer.Send(At(kSecond * 60 * minute), "searching...\r\n");
  world.peer.Send(At(kSecond * 60 * 11), Sjis("番号またはコマンド="));
  EXPECT_EQ(WaitPrompt(world.program), WaitEnd::kMatched);
  EXPECT_EQ(world.clock.Now(), kSecond * 60 * 11);
  EXPECT_FALSE(gAbortRequested);
}

TEST(HostWait, AStopDuringThePagingAnswersEchoEndsTheOuterWait) {
  DialogueFixture world;
  world.StartCall();
  world.peer.Send(At(0), Sjis("リターンキーを押して下さい="));
  world.peer.Send(AfterLine("", 3 * kSecond), "\r\n");  // the echo, late
  world.peer.Send(At(60 * kSecond), Sjis("番号またはコマンド="));
  world.program.keysDuringReception = StopFromTwoSeconds;
  EXPECT_EQ(WaitPrompt(world.program), WaitEnd::kStop);
  EXPECT_EQ(world.clock.Now(), 2 * kSecond);
  EXPECT_EQ(world.peer.Lines(), std::vector<std::string>{""}) << "the page answered once, nothing after";
  EXPECT_TRUE(gAbortRequested);
}

TEST(HostWait, ClearToSendOffEndsTheEchoWaitButNotThePromptWait) {
  DialogueFixture world;
  world.StartCall();
  world.peer.SetClearToSend(At(kSecond), false);
  world.peer.Send(At(2 * kSecond), Sjis("番号またはコマンド="));
  EXPECT_EQ(WaitEcho(world.program), WaitEnd::kClearToSendOff);
  EXPECT_EQ(world.clock.Now(), kSecond);
  EXPECT_EQ(WaitPrompt(world.program), WaitEnd::kMatched);
}

TEST(HostWait, ADeadlineEndsTheWaitAndRawBytesComeAsTheyAre) {
  DialogueFixture world;
  world.StartCall();
  std::string taken;
  // Takes three bytes at a time: the rest stays in the ring.
  const auto three = [&](std::span<const std::uint8_t> bytes) {
    const std::size_t n = std::min<std::size_t>(3, bytes.size());
    taken.append(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
    return n;
  };
  EXPECT_EQ(ReceiveBytes(world.program, kSecond, three), WaitEnd::kDeadline);
  EXPECT_EQ(world.clock.Now(), kSecond);

  world.peer.Send(At(2 * kSecond), std::string("\x01\r\n\x00\xff", 5));
  EXPECT_EQ(ReceiveBytes(world.program, kForever, three), WaitEnd::kMatched);
  EXPECT_EQ(taken, std::string("\x01\r\n", 3));
  EXPECT_EQ(world.program.machine.line.ring.Fill(), 2U) << "the rest is left for the next reader";
  EXPECT_EQ(ReceiveBytes(world.program, kForever, three), WaitEnd::kMatched);
  EXPECT_EQ(taken, std::string("\x01\r\n\x00\xff", 5));
  EXPECT_TRUE(world.program.reception.currentLine.Empty()) << "the reception routine saw none of them";

  const std::array<std::uint8_t, 3> block = {0x16, 0x00, 0x8d};
  EXPECT_EQ(SendBytes(world.program, block), WaitEnd::kMatched);
  EXPECT_EQ(world.peer.Transmitted(), std::string("\x16\x00\x8d", 3));
}

}  // namespace
}  // namespace rumo
