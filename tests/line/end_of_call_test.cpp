// The end of a call: the fee rule and the TELFEE.TEL line, the last access
// in RUMO.HOS, the global log's held lines, and the line-loss check.
#include "line/end_of_call.h"

#include <gtest/gtest.h>

#include <vector>

#include "dialogue/call_logs.h"
#include "dialogue/hang_up_call.h"
#include "dialogue/process_received_byte.h"
#include "dialogue/wait_prompt.h"
#include "line/call_fixture.h"

namespace rumo {
namespace {

// A call that began at 09:05:07 on 4 March 1995 and is up.
struct CallUp : CallFixture {
  // The carrier is set in two places: at the peer, as the modem's signal, and in
  // call.carrierPresent, the program's own note that a call is up. A lost line is the state where
  // the two disagree, which the tests below bring about by changing the peer alone.
  CallUp() {
    peer.SetCarrier(true);
    program.call.carrierPresent = true;
    program.call.callStartDate = {1995, 3, 4};
    program.call.callStartTime = {9, 5, 7};
    program.call.carrierSpeed = "9600";
    machine.timer.clockShown = true;
    program.config.config.globalRecording = 1;
    OpenCallLogs(program);
  }
};

// Runs EndOfCall on a call of set length and compares the whole of TELFEE.TEL, so spacing, line
// end and the absence of a second line are checked too.
TEST(EndOfCall, TheTelfeeLineHasTheStartTheDurationTheFeeAndTheSpeed) {
  struct Case {
    OnlineClock duration;
    std::uint16_t feePer3Min;
    bool telfeeSpeed;
    std::string line;
  };
  // The expected fees fit this sum: minutes begun times the rate over 3, cut to whole tens, plus
  // 10. At rate 10, 8:10 is 9 minutes, so 30 + 10 = 40; exactly 3:00 already gives 10 + 10 = 20.
  // At rate 40, 63 minutes give 840 + 10 = 850. In that row 58 seconds are written as 55. The
  // speed fills part of the padding, so the line keeps its length.
  const std::vector<Case> cases = {
      {{0, 0, 30}, 10, false, "1995/03/04 09:05:07 00:00:30    10  : PC-VAN          \r\n"},
      {{0, 3, 1}, 10, false, "1995/03/04 09:05:07 00:03:01    20  : PC-VAN          \r\n"},
      {{0, 8, 10}, 10, false, "1995/03/04 09:05:07 00:08:10    40  : PC-VAN          \r\n"},
      {{0, 3, 0}, 10, false, "1995/03/04 09:05:07 00:03:00    20  : PC-VAN          \r\n"},
      {{1, 2, 58}, 40, false, "1995/03/04 09:05:07 01:02:55   850  : PC-VAN          \r\n"},  // 63 minutes
      // The clock counts the minute as its seconds show 59 and reads -1 until the next second.
      {{0, 1, -1}, 10, false, "1995/03/04 09:05:07 00:01:00    10  : PC-VAN          \r\n"},
      {{0, 0, 30}, 10, true, "1995/03/04 09:05:07 00:00:30    10  : PC-VAN 9600     \r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // A new world for each case, because TELFEE.TEL is appended to and an earlier case's line
    // would spoil the comparison.
    CallUp world;
    world.Ap().feePer3Min = c.feePer3Min;
    world.program.config.config.telfeeSpeed = c.telfeeSpeed ? 1 : 0;
    world.machine.timer.onlineClock = c.duration;
    EndOfCall(world.program);
    EXPECT_EQ(world.FileText("TEL/TELFEE.TEL"), c.line);
  }
}

TEST(EndOfCall, NotesHowTheCallEndedAndMarksTheLineOfACallTheCapEnded) {
  struct Case {
    const char* name;
    // kNone means that the program did not hang up itself. The end then counts as a lost line even
    // if the cap had been reached; only a hang-up together with capReached gives kFeeCap.
    HangUpWay hungUp;
    bool hostSilent;
    bool capReached;
    CallEnd end;
  };
  const std::vector<Case> cases = {
      {"the log-out's hang-up", HangUpWay::kDtr, false, false, CallEnd::kHungUp},
      {"the carrier went", HangUpWay::kNone, false, false, CallEnd::kLineLost},
      {"the host fell silent", HangUpWay::kDtr, true, false, CallEnd::kHostSilent},
      {"hung up for the cap", HangUpWay::kDtr, false, true, CallEnd::kFeeCap},
      {"lost after the cap was reached", HangUpWay::kNone, false, true, CallEnd::kLineLost},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CallUp world;
    world.program.call.hungUp = c.hungUp;
    world.program.call.hostSilent = c.hostSilent;
    world.program.call.capReached = c.capReached;
    world.machine.timer.onlineClock = {0, 0, 30};
    EndOfCall(world.program);
    EXPECT_EQ(world.program.call.lastEnd, c.end);
    EXPECT_FALSE(world.program.call.capReached) << "cleared for the next call";
    const std::string marked =
        "1995/03/04 09:05:07 00:00:30    10  : PC-VAN          " + S(" [上限]") + "\r\n";
    // Checks both directions at once: the marked line must be there for kFeeCap and must not be
    // there for the other ends.
    EXPECT_EQ(world.FileText("TEL/TELFEE.TEL") == marked, c.end == CallEnd::kFeeCap);
  }
}

TEST(EndOfCall, RecordsTheLastAccessFlushesTheGlobalLogAndSaysTheLineIsDown) {
  CallUp world;
  world.Ap().callCount = 3;
  // Changed in memory only, after the fixture wrote RUMO.HOS, so the name can reach the file only
  // if EndOfCall writes this record as well.
  AccessPoint(world.program.config, 2).apName = "OSAKA";
  world.program.reception.showHostText = true;
  // A stop still pending from the call, which EndOfCall has to clear.
  gAbortRequested = true;
  // Two lines held for the global log, the second completed by the call's last byte.
  ReceiveRing& ring = world.machine.line.ring;
  // The last line ends in a bare CR, yet the log is expected to hold it with a full CR LF.
  for (const char c : std::string_view("last words\r\nNO CARRIER\r")) ring.Put(static_cast<std::uint8_t>(c));
  while (!ring.Empty()) ProcessReceivedByte(world.program);

  EndOfCall(world.program);
  const HostRecord stored = world.StoredAp();
  EXPECT_EQ(stored.lastAccess.View(), "1995/03/04 09:05:07");
  EXPECT_EQ(stored.callCount, 3U);
  // Records count from 0, so record 1 is access point 2.
  EXPECT_EQ(OpenRecordFile(world.program.config.files.hos, RecordFile::Access::kRead)
                .ReadRecord<HostRecord>(1)
                .apName.View(),
            "OSAKA")
      << "the whole file is written from memory";
  EXPECT_EQ(world.FileText("LOG/VAN0304.LOG"), "last words\r\nNO CARRIER\r\n");
  EXPECT_FALSE(world.program.logs.global.IsOpen());
  EXPECT_FALSE(world.program.reception.route.global);
  EXPECT_FALSE(world.program.call.carrierPresent);
  EXPECT_FALSE(world.machine.timer.clockShown);
  EXPECT_FALSE(gAbortRequested);
  EXPECT_TRUE(world.screens.ShowedMessage(S("回線が切断されました")));
  EXPECT_EQ(world.Row(0, 0, 6), "  RUMO");
}

TEST(EndOfCall, TheLineLossCheckEndsOnlyACallWhoseCarrierIsGone) {
  CallUp world;
  EXPECT_FALSE(CheckLineLoss(world.program)) << "the carrier is there";
  world.peer.SetCarrier(false);
  EXPECT_TRUE(CheckLineLoss(world.program));
  EXPECT_FALSE(world.program.call.carrierPresent);
  EXPECT_FALSE(CheckLineLoss(world.program)) << "the call is over";
  // 56 bytes are exactly one TELFEE line, so the second check added nothing.
  EXPECT_EQ(world.FileText("TEL/TELFEE.TEL").size(), 56U);
}

// A modem that keeps its carrier after DTR off (&D0) hangs up on the escape
// and ATH; the call ends with CD still on, once.
TEST(EndOfCall, AHostFallenSilentIsHungUpAndEndsTheCallWithCdStillOn) {
  // The host sends one line after a second and then nothing, so WaitPrompt gives up and hangs up:
  // first by dropping DTR, which this modem ignores, then by the escape and ATH.
  CallUp world;
  world.peer.SetHangUpOnDtr(false);
  world.peer.Send(At(kSecond), "TL1\r\n");
  world.peer.Send(AfterLine("+++ATH"), "\r\nOK\r\n");
  EXPECT_EQ(WaitPrompt(world.program), WaitEnd::kHostSilent);
  EXPECT_EQ(world.peer.DtrDrops(), 1);
  EXPECT_EQ(world.program.call.hungUp, HangUpWay::kEscapeAndAth);
  EXPECT_EQ(SendAndWaitPrompt(world.program, "RB"), WaitEnd::kHostSilent)
      << "nothing goes into the dead line";
  // The escape has no CR of its own, so the peer sees "+++ATH" as one line. "RB" is missing
  // because the send was refused.
  EXPECT_EQ(world.peer.Transmitted(), "+++ATH\r");
  EXPECT_TRUE(world.peer.CarrierDetect());

  // CD is still on here, so the check cannot go by the carrier alone; it must also end a call that
  // the program has hung up.
  EXPECT_TRUE(CheckLineLoss(world.program));
  EXPECT_FALSE(CheckLineLoss(world.program));
  EXPECT_FALSE(world.program.call.carrierPresent);
  EXPECT_FALSE(world.program.call.hostSilent);
  EXPECT_EQ(world.program.call.hungUp, HangUpWay::kNone);
  EXPECT_FALSE(gAbortRequested);
  EXPECT_EQ(world.FileText("TEL/TELFEE.TEL").size(), 56U);
  EXPECT_NE(world.FileText("RUMO.HOS").find("95/03/04"), std::string::npos) << "the last access";
  // The global log stays open through the hang-up: it takes the modem's OK and, after it, the note
  // of the way that worked.
  EXPECT_EQ(world.FileText("LOG/VAN0304.LOG"),
            "TL1\r\n\r\nOK\r\n" + std::string(HangUpNote(HangUpWay::kEscapeAndAth)));
}

}  // namespace
}  // namespace rumo
