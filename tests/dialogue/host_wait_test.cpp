// How every host wait ends besides its own condition: a STOP (taken away or
// kept), a lost carrier (always kept), a silent host (as a STOP).
#include "dialogue/host_wait.h"

#include <gtest/gtest.h>

#include <vector>

#include "dialogue/send_command.h"
#include "dialogue/wait_prompt.h"
#include "dialogue/wait_status.h"
#include "dialogue_fixture.h"

namespace rumo {
namespace {

struct WaitCase {
  const char* name;
  void (*wait)(Program&);
  bool keepsStop;
};

const std::vector<WaitCase>& Waits() {
  static const std::vector<WaitCase> waits = {
      {"WaitEcho", WaitEcho, false},
      {"WaitPrompt", WaitPrompt, false},
      {"WaitStatus", [](Program& p) { static_cast<void>(WaitStatus(p)); }, true},
  };
  return waits;
}

// The user presses STOP at 2 s, while the host is still sending.
void StopFromTwoSeconds(Program& program) {
  if (program.machine.clock->Now() >= 2 * kSecond) gAbortRequested = true;
}

TEST(HostWait, StopEndsEveryWaitAndOnlyWaitStatusKeepsIt) {
  for (const WaitCase& c : Waits()) {
    SCOPED_TRACE(c.name);
    DialogueFixture world;
    world.StartCall();
    world.program.keysDuringReception = StopFromTwoSeconds;
    world.peer.Send(At(kSecond), "still ");
    world.peer.Send(At(2 * kSecond), "listing ");
    world.peer.Send(At(3 * kSecond), Sjis("\r\n番号またはコマンド="));
    c.wait(world.program);
    EXPECT_EQ(world.clock.Now(), 2 * kSecond);
    EXPECT_EQ(gAbortRequested, c.keepsStop);
  }
}

TEST(HostWait, ALostCarrierEndsEveryWaitAndItsStopStaysUntilTheCallsEndIsHandled) {
  for (const WaitCase& c : Waits()) {
    SCOPED_TRACE(c.name);
    DialogueFixture world;
    world.StartCall();
    world.peer.Send(At(kSecond), "NO CAR");
    world.peer.SetCarrier(At(5 * kSecond), false);
    c.wait(world.program);
    EXPECT_EQ(world.clock.Now(), 5 * kSecond);
    EXPECT_TRUE(gAbortRequested);

    // The dialogue goes on to its next steps: nothing is sent, nothing waits.
    SendAndWaitPrompt(world.program, "TL1");
    EXPECT_EQ(world.peer.Transmitted(), "");
    EXPECT_EQ(world.clock.Now(), 5 * kSecond);
    EXPECT_TRUE(gAbortRequested);

    // Once the end of the call is handled, a wait takes the stop as any other.
    world.program.call.carrierPresent = false;
    WaitPrompt(world.program);
    EXPECT_FALSE(gAbortRequested);
  }
}

TEST(HostWait, ASilentHostEndsEveryWaitAsAStop) {
  for (const WaitCase& c : Waits()) {
    SCOPED_TRACE(c.name);
    DialogueFixture world;
    world.StartCall();
    world.peer.Send(At(60 * kSecond), "last words");
    c.wait(world.program);
    EXPECT_EQ(world.clock.Now(), 60 * kSecond + kHostSilenceLimit) << "counted from the last byte";
    EXPECT_EQ(gAbortRequested, c.keepsStop);
  }
}

TEST(HostWait, AHostThatKeepsSendingIsWaitedForAsLongAsItTakes) {
  DialogueFixture world;
  world.StartCall();
  for (int minute = 1; minute <= 10; ++minute) world.peer.Send(At(kSecond * 60 * minute), "searching...\r\n");
  world.peer.Send(At(kSecond * 60 * 11), Sjis("番号またはコマンド="));
  WaitPrompt(world.program);
  EXPECT_EQ(world.clock.Now(), kSecond * 60 * 11);
  EXPECT_FALSE(gAbortRequested);
}

TEST(HostWait, OffLineTheCarrierIsNotLookedAt) {
  DialogueFixture world;  // no call: the modem reports no carrier, and none is expected
  world.peer.Send(At(kSecond), Sjis("番号またはコマンド="));
  WaitPrompt(world.program);
  EXPECT_EQ(world.clock.Now(), kSecond);
  EXPECT_FALSE(gAbortRequested);
}

}  // namespace
}  // namespace rumo
