// What the built-in modem writes to its far end, and when: a command line
// in one write as its CR comes, other bytes together on the pump's next
// turn, paced bytes each at its own byte time.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/line/virtual_modem.h"
#include "platform/machine/virtual_clock.h"

namespace rumo {
namespace {

// A far end that answers at once and keeps every write with its time.
class RecordingFar final : public ModemConnection {
 public:
  struct Write {
    std::string bytes;
    Micros at;
  };

  Status Dial(std::string_view /*number*/, Micros /*now*/) override { return Status::kConnected; }
  Status Continue(std::span<const pollfd> /*fds*/, Micros /*now*/) override { return Status::kConnected; }
  void HangUp() override { ++hangUps; }
  std::size_t Send(std::string_view bytes, Micros now) override {
    if (!bytes.empty()) writes.push_back({std::string(bytes), now});
    return bytes.size();
  }
  std::size_t Receive(std::span<std::uint8_t> /*room*/, Micros /*now*/) override { return 0; }
  [[nodiscard]] bool Closed() const override { return false; }
  Micros PrepareWait(std::vector<pollfd>& /*fds*/, bool /*receive*/, bool send, Micros now) override {
    return send ? now : kForever;
  }

  [[nodiscard]] std::string AllWritten() const {
    std::string all;
    for (const Write& w : writes) all += w.bytes;
    return all;
  }

  std::vector<Write> writes;
  int hangUps = 0;
};

class ModemWrites : public testing::Test {
 protected:
  explicit ModemWrites(bool paced = false) : modem(far, paced) {
    modem.SetSpeed(9600);
    modem.SetDtr(true);
    modem.SetRts(true);
    for (const char c : std::string_view("ATDT0355550001\r")) Give(c);
    Turn();
    EXPECT_TRUE(modem.CarrierDetect());
    far.writes.clear();
  }

  // The DTE's byte, once the modem takes it.
  void Give(char c) {
    while (!modem.TxReady(clock.Now())) Turn();
    modem.Transmit(static_cast<std::uint8_t>(c), clock.Now());
  }
  void Give(std::string_view bytes) {
    for (const char c : bytes) Give(c);
  }

  // One turn of the pump's line work.
  void Turn() {
    std::vector<pollfd> fds;
    clock.Wait(fds, modem.PrepareWait(fds, true, clock.Now()));
    modem.Service(fds, clock.Now());
    std::array<std::uint8_t, 256> room{};
    static_cast<void>(modem.Receive(room, clock.Now()));
  }

  RecordingFar far;
  VirtualClock clock;
  VirtualModem modem;
};

TEST_F(ModemWrites, ACommandLineGoesInOneWriteAsItsCrComes) {
  Give("J READ\r");
  ASSERT_EQ(far.writes.size(), 1U);
  EXPECT_EQ(far.writes[0].bytes, "J READ\r");
}

TEST_F(ModemWrites, OtherBytesGoTogetherOnThePumpsNextTurn) {
  const std::string block = "\x01\x02" + std::string(130, '\xFF');
  Give(block);
  EXPECT_TRUE(far.writes.empty());
  Turn();
  ASSERT_EQ(far.writes.size(), 1U);
  EXPECT_EQ(far.writes[0].bytes, block);
}

TEST_F(ModemWrites, DtrDroppingSendsWhatCameBeforeItThenHangsUp) {
  Give("bye");
  const int hangUpsBefore = far.hangUps;
  modem.SetDtr(false);
  EXPECT_EQ(far.AllWritten(), "bye");
  EXPECT_EQ(far.hangUps, hangUpsBefore + 1);
  EXPECT_FALSE(modem.CarrierDetect());
}

class PacedModemWrites : public ModemWrites {
 protected:
  PacedModemWrites() : ModemWrites(true) {}
};

// At 9600 bps a byte takes 1041.67 us; no byte reaches the far end later
// than the moment the DTE gave it, and the DTE keeps the line's rate.
TEST_F(PacedModemWrites, EachByteLeavesAtItsOwnByteTime) {
  constexpr int kBytes = 2000;
  std::vector<Micros> given;
  const Micros start = clock.Now();
  for (int i = 0; i < kBytes; ++i) {
    Give(static_cast<char>('a' + i % 26));
    given.push_back(clock.Now());
  }
  Turn();
  std::size_t byte = 0;
  for (const RecordingFar::Write& w : far.writes) {
    for (std::size_t i = 0; i < w.bytes.size(); ++i, ++byte) {
      ASSERT_LT(byte, given.size());
      EXPECT_EQ(w.at, given[byte]) << "byte " << byte;
    }
  }
  EXPECT_EQ(byte, given.size());
  const double expected = kBytes * 10.0 / 9600 * 1'000'000;  // the dial command spent the bucket
  EXPECT_NEAR(static_cast<double>(given.back() - start), expected, 1100.0);
}

}  // namespace
}  // namespace rumo
