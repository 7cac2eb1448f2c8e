// The scripted far end's own rules: when its events happen, what it records,
// and how it tells the pump about its next event.
#include "platform/line/scripted_peer.h"

#include <gtest/gtest.h>

#include <array>

namespace rumo {
namespace {

constexpr Micros kSecond = 1'000'000;

// Every byte goes in at the same instant, so a script event triggered by this text counts its
// delay from `now`.
void SendText(ScriptedPeer& peer, std::string_view text, Micros now) {
  for (const char c : text) peer.Transmit(static_cast<std::uint8_t>(c), now);
}

// Receive also carries out the script events due by `now`; the tests rely on this, as the carrier
// comes on only through such a call. One call returns at most 256 bytes.
std::string Delivered(ScriptedPeer& peer, Micros now) {
  std::array<std::uint8_t, 256> room{};
  const std::size_t n = peer.Receive(room, now);
  return {reinterpret_cast<const char*>(room.data()), n};
}

struct ScriptedPeerTest : testing::Test {
  // With RTS off the peer holds its bytes back, so each test starts with RTS on.
  ScriptedPeerTest() { peer.SetRts(true); }
  ScriptedPeer peer;
};

TEST_F(ScriptedPeerTest, AnswersTheNthLineAfterItsDelay) {
  peer.Send(AfterLine("ATDT", 0, 1), "BUSY\r\n");
  // The last argument picks which matching line counts. The second ATDT ends at 10 s, so with the
  // 2 s delay this text and the carrier are both due at 12 s.
  peer.Send(AfterLine("ATDT", 2 * kSecond, 2), "CONNECT 2400\r\n");
  peer.SetCarrier(AfterLine("ATDT", 2 * kSecond, 2), true);

  SendText(peer, "ATDT123\r", 0);
  EXPECT_EQ(Delivered(peer, 0), "BUSY\r\n");
  SendText(peer, "ATDT123\r", 10 * kSecond);
  EXPECT_EQ(Delivered(peer, 10 * kSecond), "");
  std::vector<pollfd> fds;
  EXPECT_EQ(peer.PrepareWait(fds, true, 10 * kSecond), 12 * kSecond);  // the pump wakes for it
  EXPECT_FALSE(peer.CarrierDetect());
  EXPECT_EQ(Delivered(peer, 12 * kSecond), "CONNECT 2400\r\n");
  EXPECT_TRUE(peer.CarrierDetect());
  // Lines are recorded without their CR.
  EXPECT_EQ(peer.Lines(), (std::vector<std::string>{"ATDT123", "ATDT123"}));
}

TEST_F(ScriptedPeerTest, TimedEventsAndFaultsMidRun) {
  peer.Send(At(kSecond), "one");
  peer.SetSilent(At(2 * kSecond), true);
  peer.Send(At(3 * kSecond), "two");
  peer.SetSilent(At(4 * kSecond), false);
  peer.SetCarrier(true);
  // The count is of bytes the DTE sends: after "x" the carrier is still on, and "y", the second
  // byte, drops it.
  peer.SetCarrier(AfterBytes(2), false);

  std::vector<pollfd> fds;
  EXPECT_EQ(peer.PrepareWait(fds, true, 0), kSecond);
  EXPECT_EQ(Delivered(peer, kSecond), "one");
  EXPECT_EQ(Delivered(peer, 3 * kSecond), "");  // silent: "two" waits
  // The three bytes of "two" are kept, not lost, and come out once the silence ends at 4 s.
  EXPECT_EQ(peer.Pending(), 3u);
  EXPECT_EQ(Delivered(peer, 4 * kSecond), "two");

  SendText(peer, "x", 5 * kSecond);
  EXPECT_TRUE(peer.CarrierDetect());
  SendText(peer, "y", 5 * kSecond);
  EXPECT_FALSE(peer.CarrierDetect());
}

TEST_F(ScriptedPeerTest, EchoRtsAndDtr) {
  peer.SetEcho(true);
  peer.SetCarrier(true);
  SendText(peer, "ab", 0);
  peer.SetRts(false);
  EXPECT_EQ(Delivered(peer, 0), "");
  std::vector<pollfd> fds;
  // Held bytes must not give a deadline, or the pump would wake again and again for bytes it
  // cannot take.
  EXPECT_EQ(peer.PrepareWait(fds, true, 0), kForever);
  peer.SetRts(true);
  EXPECT_EQ(peer.PrepareWait(fds, false, 0), kForever);  // no room: not woken for bytes
  EXPECT_EQ(peer.PrepareWait(fds, true, 0), 0);
  EXPECT_EQ(Delivered(peer, 0), "ab");

  peer.SetDtr(true);
  // The drop is counted on the change from on to off, so DTR has to be raised first.
  peer.SetDtr(false);
  EXPECT_EQ(peer.DtrDrops(), 1);
  EXPECT_FALSE(peer.CarrierDetect());
}

}  // namespace
}  // namespace rumo
