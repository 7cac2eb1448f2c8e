// The reserved start: the waiting box on the virtual clock until the minute
// (the breathing face, the clock text), ESC, a start at the minute itself,
// and a whole unattended run against the demo host in process.
#include "startup/reserved_start.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "host/host_data_file.h"
#include "line/vanhost_call.h"
#include "patrol/run/patrol_files.h"
#include "platform/utilities/fatal_error.h"
#include "platform/utilities/string_match.h"

namespace rumo {
namespace {

constexpr int kKeyRow = 24;

// The call world at 09:05:07 with the pattern files, and the moment of
// the first bell: when the run began.
struct ReservedWorld : CallFixture {
  ReservedWorld() {
    CreatePatrolFiles(program, dir);
    machine.console.SetBellHook([this] {
      if (bellAt < 0) bellAt = clock.Now();
    });
  }
  [[nodiscard]] bool BoxGone() const {
    return Row(3, 4, 14) == std::string(14, ' ') && Row(3, 5, 14) == std::string(14, ' ') &&
           Row(4, 2, 10) == std::string(10, ' ');
  }
  Micros bellAt = -1;
};

Reservation At(int hour, int minute) {
  return {static_cast<std::uint8_t>(hour), static_cast<std::uint8_t>(minute), 1, 1};
}

TEST(ReservedStart, WaitsInTheBoxUntilTheMinuteWithTheFaceBreathing) {
  ReservedWorld world;
  ReservedStart(world.program, At(9, 7));
  const ScreenLog& screens = world.screens;
  for (const auto& [x, y, text] :
       {std::tuple(3, 4, S("現在時刻:09:05")), std::tuple(3, 5, S("予約時刻: 9: 7"))}) {
    SCOPED_TRACE(y);
    EXPECT_GE(screens.FirstShown(x, y, text), 0);
    EXPECT_LE(screens.FirstShown(x, y, text), kReservationPoll) << "at the first look";
  }
  // Started at second 7: each face first stands within one look of its second.
  struct FaceCase {
    const char* face;
    Micros firstAt;
  };
  const std::vector<FaceCase> faces = {
      {"(__).｡z", 0},        {"(__).｡", 1 * kSecond},   {"(__).", 2 * kSecond},
      {"(__)", 3 * kSecond}, {"(__).｡zZ", 7 * kSecond}, {"(__).｡zZＺ", 8 * kSecond},
  };
  for (const FaceCase& f : faces) {
    SCOPED_TRACE(f.face);
    const Micros shown = screens.FirstShown(4, 2, PadRight(S(f.face), 10).View());
    EXPECT_GE(shown, f.firstAt);
    EXPECT_LE(shown, f.firstAt + kReservationPoll);
  }
  const Micros sixMinutes = screens.FirstShown(12, 4, "09:06");
  EXPECT_GE(sixMinutes, 53 * kSecond);
  EXPECT_LE(sixMinutes, 53 * kSecond + kReservationPoll);
  // 09:07:00 is 113 seconds on: the bell, and the box is gone.
  EXPECT_GE(world.bellAt, 113 * kSecond);
  EXPECT_LE(world.bellAt, 113 * kSecond + kReservationPoll);
  EXPECT_TRUE(world.BoxGone());
  EXPECT_TRUE(world.machine.screen.cursorVisible);
}

TEST(ReservedStart, EscLeavesTheBoxWithoutBellOrDial) {
  ReservedWorld world;
  world.keys.TypeAt(3 * kSecond, "\x1b");
  ReservedStart(world.program, At(10, 0));
  EXPECT_EQ(world.machine.console.BellCount(), 0);
  EXPECT_TRUE(world.peer.Lines().empty()) << "nothing sent to the modem";
  EXPECT_LT(world.clock.Now(), 4 * kSecond);
  EXPECT_TRUE(world.BoxGone());
  EXPECT_TRUE(world.machine.screen.cursorVisible);
}

TEST(ReservedStart, AnIncompleteReservationShowsNothing) {
  ReservedWorld world;
  Reservation noPattern = At(9, 5);
  noPattern.pattern = kNotReserved;
  ReservedStart(world.program, noPattern);
  EXPECT_EQ(world.clock.Now(), 0);
  EXPECT_LT(world.screens.FirstShown(3, 4, S("現在時刻:")), 0);
  EXPECT_EQ(world.machine.console.BellCount(), 0);
}

TEST(ReservedStart, AMissingPatternRecordEndsTheProgram) {
  ReservedWorld world;
  std::filesystem::resize_file(world.program.config.files.apt, AptRecord::kSize - 1);
  EXPECT_EXIT(ReservedStart(world.program, At(9, 5)), ::testing::ExitedWithCode(kDiskReadError), "RUMO.APT");
}

// The demo host answers access point 1; pattern 1 visits TETSUDO.
struct ReservedDemo : ReservedWorld {
  ReservedDemo() {
    machine.line.backend = &modem;
    OpenLine(machine.line);
    ConfigRecord& config = program.config.config;
    config.globalLogName = "G$M$D$H.LOG";
    config.telfeeSpeed = 1;
    config.wallDir = dir.Dir() + "WALL/";
    std::filesystem::create_directories(dir.File("WALL"));
    AddService(program, 1, "TETSUDO", 1);
    StorePattern(program, 1, Pattern({{kFirstServiceSlot + 1, 1}}, "MORNING"));
  }
  [[nodiscard]] std::vector<std::string> CallerSent() const { return CallerLines(host.FindTranscript(1)); }

  host::InProcessHost host{host::LoadHostData(RUMO_DEMO_DATA), Ap().phone.View()};
  VirtualModem modem{host, false};
};

TEST(ReservedStart, AtTheMinuteItDialsPatrolsLogsOutAndRecordsTheFee) {
  ReservedDemo world;
  ReservedStart(world.program, At(9, 5));
  EXPECT_EQ(world.bellAt, 0) << "the reserved minute had come: no wait";

  const std::vector<std::string> sent = world.CallerSent();
  for (const char* line : {"PCVAN", "RUM00001", "J TETSUDO", "Q"}) {
    EXPECT_NE(std::ranges::find(sent, line), sent.end()) << line;
  }
  EXPECT_GE(world.screens.FirstShown(63, kKeyRow, " AUTO "), 0);
  Screen idle;  // F9's label reversed in white again
  WriteText(idle, 63, kKeyRow, S(" 支援 "), kWhite);
  ReverseBar(idle, 63, kKeyRow, 5, kWhite);
  for (int cell = kKeyRow * kScreenColumns + 63; cell <= kKeyRow * kScreenColumns + 68; ++cell) {
    EXPECT_EQ(world.machine.screen.text[cell], idle.text[cell]) << cell;
    EXPECT_EQ(world.machine.screen.attributes[cell], idle.attributes[cell]) << cell;
  }
  EXPECT_TRUE(world.screens.ShowedMessage(S(" 巡回が終了しました ")));
  EXPECT_NE(ReadRecordAt<ServiceRecord>(world.program.config.files.sev, 1).lastVisit.date, 0);
  // The end of the call was handled before the terminal: the fee line is there.
  EXPECT_FALSE(world.program.call.carrierPresent);
  EXPECT_TRUE(
      std::regex_match(world.FileText("TEL/TELFEE.TEL"),
                       std::regex(R"(1995/03/04 09:05:\d\d 00:\d\d:\d\d +\d+  : PC-VAN 9600     \r\n)")));
}

}  // namespace
}  // namespace rumo
