// The demo host behind the built-in modem in the same process: which numbers
// it answers, its output timed by deadlines alone (no descriptor to watch),
// and the end of a call from either side, seen in the modem and the transcript.
#include "host/in_process_host.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "host/test_host_data.h"
#include "platform/line/virtual_modem.h"
#include "platform/machine/virtual_clock.h"
#include "platform/utilities/sjis_text.h"

namespace rumo::host {
namespace {

constexpr Micros kSecond = kMicrosPerSecond;

HostData DataWith(const FaultPlan& faults) {
  HostData data = testing::TestHostData();
  data.host.faults = faults;
  return data;
}

struct ModemToHost : ::testing::Test {
  explicit ModemToHost(const FaultPlan& faults = {}) : host(DataWith(faults), "03-5555-0001") {
    modem.SetDtr(true);
    modem.SetRts(true);
  }

  void Type(std::string_view text) {
    for (const char c : text) modem.Transmit(static_cast<std::uint8_t>(c), clock.Now());
  }
  // Waits as the pump does until text has come or limit has passed. The host
  // never gives a descriptor, so the clock only ever jumps to deadlines.
  bool Await(std::string_view text, Micros limit = 60 * kSecond) {
    const Micros end = clock.Now() + limit;
    while (received.find(text) == std::string::npos) {
      if (clock.Now() >= end) return false;
      std::vector<pollfd> fds;
      const Micros deadline = std::min(end, modem.PrepareWait(fds, true, clock.Now()));
      EXPECT_TRUE(fds.empty());
      clock.Wait(fds, deadline);
      modem.Service(fds, clock.Now());
      std::array<std::uint8_t, 512> room{};
      received.append(reinterpret_cast<const char*>(room.data()), modem.Receive(room, clock.Now()));
    }
    return true;
  }
  [[nodiscard]] std::vector<TranscriptEntry> Events(int call) const {
    std::vector<TranscriptEntry> events;
    for (const TranscriptEntry& entry : host.FindTranscript(call)->Entries()) {
      if (entry.party == Party::kEvent) events.push_back(entry);
    }
    return events;
  }

  VirtualClock clock;
  InProcessHost host;
  VirtualModem modem{host, false};
  std::string received;
};

TEST_F(ModemToHost, OnlyTheHostsOwnNumberIsAnswered) {
  for (const char* dial : {"ATDT0312345678\r", "ATDT127.0.0.1:2323\r", "ATD\r"}) {
    received.clear();
    Type(dial);
    EXPECT_TRUE(Await("NO CARRIER\r\n", kSecond)) << dial << received;
  }
  EXPECT_EQ(host.CallsAnswered(), 0);

  Type("ATDT0W,(03)5555-0001\r");
  ASSERT_TRUE(Await("CONNECT 2400\r\n", kSecond));
  EXPECT_TRUE(modem.CarrierDetect());
  EXPECT_EQ(host.CallsAnswered(), 1);
  received.clear();
  Type("PCVAN\r");
  EXPECT_TRUE(Await(" USER_ID: ")) << received;
  EXPECT_TRUE(received.starts_with("PCVAN\r\n")) << "the host echoes; the modem does not";
}

// A host line of 100 bytes a second.
struct SlowHost : ModemToHost {
  SlowHost() : ModemToHost(Paced()) {}
  static FaultPlan Paced() {
    FaultPlan faults;
    faults.bytesPerSecond = 100;
    return faults;
  }
};

TEST_F(SlowHost, ItsBytesComeAtTheirDeadlines) {
  Type("ATDT0355550001\rPCVAN\r");
  ASSERT_TRUE(Await(" USER_ID: "));
  const std::size_t hostBytes = received.size() - received.find("PCVAN\r\n");
  // The first byte goes at once, each next one a hundredth of a second later.
  EXPECT_EQ(clock.Now(), static_cast<Micros>(hostBytes - 1) * kSecond / 100) << received;
}

TEST_F(ModemToHost, TheHostsHangUpComesAfterItsLastLine) {
  Type("ATDT0355550001\r");
  ASSERT_TRUE(Await("CONNECT"));
  Type("PCVAN\rMAINT004\rpw4\r");
  ASSERT_TRUE(Await("NO CARRIER\r\n"));
  EXPECT_TRUE(received.ends_with(Sjis("再度ご利用下さい。\r\n\r\nNO CARRIER\r\n"))) << received;
  EXPECT_FALSE(modem.CarrierDetect());
  EXPECT_EQ(Events(1).back().text, "host hung up");
}

TEST_F(ModemToHost, DtrOffIsTheCallersHangUpAtTheModemsLastTime) {
  Type("ATDT0355550001\r");
  ASSERT_TRUE(Await("CONNECT"));
  clock.Advance(5 * kSecond);
  ASSERT_FALSE(Await("never", kSecond));
  modem.SetDtr(false);
  modem.SetDtr(true);
  EXPECT_FALSE(modem.CarrierDetect());
  ASSERT_NE(host.FindTranscript(1), nullptr) << "kept after the call";
  EXPECT_EQ(Events(1).back().text, "caller hung up");
  EXPECT_EQ(Events(1).back().at, 6 * kSecond);
  EXPECT_EQ(host.FindTranscript(2), nullptr);
}

}  // namespace
}  // namespace rumo::host
