// The line operations against the scripted far end: signal lines, the speed
// table, SendLine's CS rule, HangUp, and the ring filled from the backend.
#include "platform/line/line.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/keys/stop_key.h"
#include "platform/line/scripted_peer.h"
#include "platform/machine/line_send.h"
#include "platform/machine/machine.h"
#include "platform/machine/virtual_clock.h"

namespace rumo {
namespace {

constexpr Micros kSecond = 1'000'000;

// A fresh machine on the virtual clock with the scripted peer as its line.
struct LineFixture : testing::Test {
  LineFixture() {
    machine.line.backend = &peer;
    OpenLine(machine.line);
  }
  VirtualClock clock;
  ScriptedPeer peer;
  Machine machine{clock};
};

using LineSignals = LineFixture;

TEST_F(LineSignals, OpenRaisesDtrAndRtsAndCloseDropsThem) {
  EXPECT_TRUE(machine.line.open);
  EXPECT_EQ(machine.line.commandShadow, 0x37);
  EXPECT_TRUE(peer.Dtr());
  EXPECT_TRUE(peer.Rts());
  RtsOff(machine.line);
  EXPECT_EQ(machine.line.commandShadow, 0x17);
  EXPECT_FALSE(peer.Rts());
  EXPECT_TRUE(peer.Dtr());
  RtsOn(machine.line);
  DtrOff(machine.line);
  EXPECT_EQ(machine.line.commandShadow, 0x35);
  EXPECT_FALSE(peer.Dtr());
  CloseLine(machine.line);
  EXPECT_FALSE(machine.line.open);
  EXPECT_FALSE(peer.Dtr());
  EXPECT_FALSE(peer.Rts());
}

// Flow control switches RTS for every ringful: a signal already in the
// state asked for costs no call of the backend (an ioctl on a serial port).
TEST_F(LineSignals, OnlyAChangedSignalReachesTheBackend) {
  EXPECT_EQ(peer.SignalWrites(), 2) << "OpenLine raises both";
  RtsOn(machine.line);
  DtrOn(machine.line);
  EXPECT_EQ(peer.SignalWrites(), 2);
  RtsOff(machine.line);
  RtsOff(machine.line);
  EXPECT_EQ(peer.SignalWrites(), 3);
  EXPECT_FALSE(peer.Rts());
  DtrOff(machine.line);
  DtrOff(machine.line);
  EXPECT_EQ(peer.SignalWrites(), 4);
  EXPECT_FALSE(peer.Dtr());
  EXPECT_EQ(machine.line.commandShadow, 0x15);
  // Opened again, the line tells the backend both signals whatever it held.
  RtsOn(machine.line);
  const int before = peer.SignalWrites();
  OpenLine(machine.line);
  EXPECT_EQ(peer.SignalWrites(), before + 2);
  EXPECT_TRUE(peer.Dtr());
  EXPECT_TRUE(peer.Rts());
  EXPECT_EQ(machine.line.commandShadow, 0x37);
}

TEST_F(LineSignals, CsAndCdAreThePeersSignals) {
  peer.SetClearToSend(false);
  peer.SetCarrier(true);
  EXPECT_FALSE(ClearToSend(machine.line));
  EXPECT_TRUE(CarrierDetect(machine.line));
}

// What the modem said, from its result lines as they arrive (in pieces, at
// the start of a line, after CR or LF), against what the lines show.
TEST_F(LineSignals, TheModemsResultLinesCountBesideCdAndInLocalModeInstead) {
  struct Case {
    const char* what;
    bool local;
    bool cd;
    std::vector<std::string> pieces;  // received, in this order
    bool carrier;
  };
  const std::vector<Case> cases = {
      {"CD alone", false, true, {}, true},
      {"CD off", false, false, {"CONNECT 9600\r\n"}, false},
      {"NO CARRIER while CD is held on", false, true, {"CONNECT 9600\r\n", "text\r\nNO CARRIER\r\n"}, false},
      {"recognised only whole, at its line end", false, true, {"\r\nNO CARR", "IER"}, true},
      {"and only at a line's start", false, true, {"SAID NO CARRIER\r\n"}, true},
      {"a later CONNECT", false, true, {"NO CARRIER\r\n", "CONNECT 2400\r"}, true},
      {"local: nothing said", true, true, {}, false},
      {"local: CONNECT without CD", true, false, {"ATDT1\r\r\nCONNECT 9600/ARQ\r\n"}, true},
      {"local: a long line after it", true, false, {"CONNECT\r\n", std::string(300, 'x') + "\r\n"}, true},
      {"local: NO CARRIER", true, false, {"CONNECT\r\n", "NO CARRIER\r\n"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Line line;
    ScriptedPeer modem;
    line.backend = &modem;
    line.slotLocal = c.local;
    OpenLine(line);
    modem.SetClearToSend(false);
    modem.SetCarrier(c.cd);
    for (const std::string& piece : c.pieces) {
      modem.Send(At(0), piece);
      FillRing(line, 0);
    }
    EXPECT_EQ(CarrierDetect(line), c.carrier);
    EXPECT_EQ(ClearToSend(line), c.local) << "CS counts as on in local mode";
    ForgetCarrier(line);
    EXPECT_EQ(CarrierDetect(line), !c.local && c.cd) << "forgotten";
  }
}

TEST(ModemResults, CountOkLinesAndKeepTheLastWordOnTheCall) {
  ModemResults results;
  const std::string bytes = "ATH\r\r\nOK\r\nOKAY\r\n OK\r\nCONNECT\n";
  WatchResults(results, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  EXPECT_EQ(results.okLines, 2U) << "OK and OKAY: the first letters, as the initialisation reads them";
  EXPECT_EQ(results.said, ModemResults::Carrier::kConnect);
}

TEST(LineWithoutBackend, ReadsEveryInputOffAndMovesNothing) {
  Line line;
  OpenLine(line);
  EXPECT_FALSE(ClearToSend(line));
  EXPECT_FALSE(CarrierDetect(line));
  EXPECT_EQ(FillRing(line, 0), 0u);
  std::vector<pollfd> fds;
  EXPECT_EQ(PrepareLineWait(line, fds, 0), kForever);
}

TEST(SpeedTable, DivisorsAndRatesOfBothClockTypes) {
  struct Case {
    int clockType;
    int index;
    std::uint16_t divisor;
    std::uint32_t bitsPerSecond;
  };
  const auto cases = std::to_array<Case>({
      {5, 0, 1024, 150},
      {5, 4, 64, 2400},
      {5, 6, 16, 9600},
      {5, 7, 8, 19200},
      {5, 8, 4, 38400},
      {8, 0, 832, 150},
      {8, 4, 52, 2400},
      {8, 6, 13, 9600},
      {8, 7, 8, 15600},
      {8, 8, 4, 31200},
      {5, 9, 4, 38400},  // out of the table: cut to its ends
      {8, -1, 832, 150},
  });
  for (const Case& c : cases) {
    EXPECT_EQ(BaudDivisor(c.clockType, c.index), c.divisor) << c.clockType << "/" << c.index;
    EXPECT_EQ(LineBitsPerSecond(c.clockType, c.index), c.bitsPerSecond) << c.clockType << "/" << c.index;
  }
  // On clock type 5 every rate is the table's own.
  for (int i = 0; i < kSpeedCount; ++i) EXPECT_EQ(LineBitsPerSecond(5, i), kSpeedRates[i]) << i;
}

TEST_F(LineSignals, SetBaudRateGivesTheBackendTheRealRate) {
  MachineSettings type8;
  type8.clockType = 8;
  SetBaudRate(machine.line, type8, 7);
  EXPECT_EQ(peer.Speed(), 15600u);
  EXPECT_EQ(machine.line.speedIndex, 7);
  SetBaudRate(machine.line, MachineSettings{}, 6);
  EXPECT_EQ(peer.Speed(), 9600u);
}

TEST(SendLine, StopsWhereCsIsOff) {
  struct Case {
    const char* text;
    bool csAtStart;
    std::size_t csDropsAfter;  // bytes sent before CS goes off; 0: never
    const char* sent;
  };
  const auto cases = std::to_array<Case>({
      {"ATZ", true, 0, "ATZ\r"},
      {"", true, 0, "\r"},     // an empty text sends only the CR
      {"", false, 0, ""},      // ... and nothing when CS is off
      {"ATZ", false, 0, "A"},  // the first byte goes out without looking
      {"ATZ", true, 1, "A"},   // CS drops after the first byte: no CR
      {"ATZ", true, 2, "AT"},
      {"ATZ", true, 3, "ATZ"},  // off after the last byte: still no CR
  });
  for (const Case& c : cases) {
    VirtualClock clock;
    ScriptedPeer peer;
    Machine machine{clock};
    machine.line.backend = &peer;
    OpenLine(machine.line);
    peer.SetClearToSend(c.csAtStart);
    if (c.csDropsAfter > 0) peer.SetClearToSend(AfterBytes(c.csDropsAfter), false);
    SendLine(machine, c.text);
    EXPECT_EQ(peer.Transmitted(), c.sent) << c.text << " cs " << c.csAtStart << " drop " << c.csDropsAfter;
  }
}

using SendLineWaits = LineFixture;

TEST_F(SendLineWaits, ForABusyTransmitter) {
  peer.SetTxReady(false);
  peer.SetTxReady(At(2 * kSecond), true);
  SendLine(machine, "AT");
  EXPECT_EQ(peer.Transmitted(), "AT\r");
  EXPECT_GE(clock.Now(), 2 * kSecond);
}

TEST_F(SendLineWaits, UntilTheStopKeyForATransmitterThatStaysBusy) {
  peer.SetTxReady(false);
  gAbortRequested = true;
  SendLine(machine, "AT");
  gAbortRequested = false;
  EXPECT_EQ(peer.Transmitted(), "");
}

using HangUpTest = LineFixture;

TEST_F(HangUpTest, DropsDtrForOneSecond) {
  peer.SetCarrier(true);
  const Micros start = clock.Now();
  HangUp(machine);
  EXPECT_EQ(peer.DtrDrops(), 1);
  EXPECT_TRUE(peer.Dtr());
  EXPECT_FALSE(CarrierDetect(machine.line));
  EXPECT_GE(clock.Now() - start, kSecond);
  EXPECT_LT(clock.Now() - start, kSecond + 2 * kMicrosPerTick);
}

using FillRingTest = LineFixture;

// A burst larger than the ring while nothing is taken: the ring fills, the
// rest waits in the backend, and every byte arrives in order.
TEST_F(FillRingTest, BurstLargerThanTheRingLosesNothing) {
  std::string burst(20000, '\0');
  for (std::size_t i = 0; i < burst.size(); ++i) burst[i] = static_cast<char>(i * 7 % 251);
  peer.Send(At(0), burst);

  EXPECT_EQ(FillRing(machine.line, 0), 8192u);
  EXPECT_EQ(machine.line.ring.Free(), 0u);
  EXPECT_EQ(peer.Pending(), 20000u - 8192u);
  EXPECT_EQ(FillRing(machine.line, 0), 0u);
  // A full ring watches nothing, so the pump does not wake for bytes it
  // could not take.
  std::vector<pollfd> fds;
  EXPECT_EQ(PrepareLineWait(machine.line, fds, 0), kForever);

  std::string taken;
  while (taken.size() < burst.size()) {
    // Take an odd amount each round so the writer crosses slot 8192 in a
    // block of two parts.
    for (int i = 0; i < 3001 && !machine.line.ring.Empty(); ++i) {
      taken += static_cast<char>(machine.line.ring.Take());
    }
    FillRing(machine.line, 0);
  }
  EXPECT_EQ(taken, burst);
  EXPECT_EQ(peer.Pending(), 0u);
}

TEST_F(FillRingTest, NothingMovesWhileTheLineIsClosed) {
  peer.Send(At(0), "abc");
  CloseLine(machine.line);
  EXPECT_EQ(FillRing(machine.line, 0), 0u);
  OpenLine(machine.line);
  EXPECT_EQ(FillRing(machine.line, 0), 3u);
}

}  // namespace
}  // namespace rumo
