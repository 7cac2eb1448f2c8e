// The run from the command line against the demo host in process, headless
// (no display, no keys) unless a case says otherwise: one case for each way
// it ends, each with its exit code, the summary's lines, the call ended and
// its TELFEE line; a full disk as a death test; the configuration checks; the
// fee cap at a room's end with the meter on the status row.
#include "startup/command_line_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "config/load_configuration.h"
#include "host/host_data_file.h"
#include "line/call_fixture.h"
#include "line/vanhost_line.h"
#include "pad/run/pad_step.h"
#include "patrol/run/patrol_files.h"
#include "platform/utilities/signal_table.h"
#include "platform/utilities/string_match.h"

namespace rumo {
namespace {

// A far end that turns every call away: the built-in modem answers BUSY.
class BusyLine final : public ModemConnection {
 public:
  Status Dial(std::string_view /*number*/, Micros /*now*/) override { return Status::kRefused; }
  Status Continue(std::span<const pollfd> /*fds*/, Micros /*now*/) override { return Status::kRefused; }
  void HangUp() override {}
  std::size_t Send(std::string_view /*bytes*/, Micros /*now*/) override { return 0; }
  std::size_t Receive(std::span<std::uint8_t> /*room*/, Micros /*now*/) override { return 0; }
  [[nodiscard]] bool Closed() const override { return true; }
  Micros PrepareWait(std::vector<pollfd>& /*fds*/, bool /*receive*/, bool /*send*/, Micros /*now*/) override {
    return kForever;
  }
};

constexpr std::string_view kNumber = "0399990000";

// The demo host's data, with the line of one user dropped at a named point
// (on its first `calls` calls; 0 for every call).
host::HostData DemoData(const std::string& user, std::string_view dropAt, int calls) {
  host::HostData data = host::LoadHostData(RUMO_DEMO_DATA);
  for (host::UserRecord& u : data.users) {
    if (u.id != user) continue;
    u.faults.dropAt = dropAt;
    u.faults.calls = calls;
  }
  return data;
}

// The README's demo home (vanhost_demo_home) for the given user, loaded as
// start-up loads it: access point 1 dials the demo host in process (a busy
// line instead, when asked), pattern 1 is the demo patrol. Headless: no
// display and no keys.
struct RunWorld : CallFixture {
  explicit RunWorld(const std::string& user = "RUM00002", std::string_view dropAt = "", bool busy = false,
                    int dropCalls = 0)
      : host(DemoData(user, dropAt, dropCalls), kNumber) {
    std::filesystem::create_directories(home);
    const std::string command = "env -u RUMO_PASSWORD_KEY " + std::string(RUMO_DEMO_HOME) + " " + home + " " +
                                std::string(kNumber) + " " + user + " wakaba >/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0);
    CapturedConsole quiet;
    LoadConfiguration(program.config, ProgramPath{home, "RUMO"}, MachineSettings{}, quiet);
    program.config.config.minFreeKb = 0;
    program.padStep = &RunPadStep;
    program.run.writeDigest = false;
    machine.display = nullptr;
    machine.keys = nullptr;
    machine.line.backend = busy ? &busyModem : &modem;
    OpenLine(machine.line);
  }

  // The run as asked; its summary is kept in summary.
  int Run(RunRequest request = Headless()) {
    std::FILE* out = std::fopen(SummaryPath().c_str(), "w");
    int code = 0;
    {
      CommandLineRun run(program, request, out);
      run.Run();
      code = run.Finish();
    }
    std::fclose(out);
    summary = FileText("summary.txt");
    return code;
  }
  [[nodiscard]] std::string SummaryPath() const { return dir.File("summary.txt"); }
  static RunRequest Headless() { return {.pattern = 1, .accessPoint = 1, .logout = true, .headless = true}; }

  [[nodiscard]] bool SummaryHas(const std::string& line) const {
    return summary.find("\n" + line + "\n") != std::string::npos || summary.starts_with(line + "\n");
  }
  [[nodiscard]] bool SummaryMatches(const std::string& pattern) const {
    return std::regex_search(summary, std::regex(pattern));
  }
  [[nodiscard]] bool CallerSent(const std::string& line, int call = 1) const {
    const std::vector<std::string> lines = CallerLines(host.FindTranscript(call));
    return std::ranges::find(lines, line) != lines.end();
  }
  [[nodiscard]] std::string HomeText(const std::string& name) const {
    const auto bytes = test::ReadBytes(home + name);
    return {bytes.begin(), bytes.end()};
  }

  std::string home = dir.Dir() + "HOME/";
  host::InProcessHost host;
  VirtualModem modem{host, false};
  BusyLine busyLine;
  VirtualModem busyModem{busyLine, false};
  std::string summary;
};

TEST(CommandLineRun, ADemoPatrolThatEndsDoneLogsOutAndSaysWhatItBrought) {
  RunWorld world;
  EXPECT_EQ(world.Run(), 0);
  for (const char* line :
       {"PCVAN", "RUM00002", "J READ", "J RYOKIN", "J PCSOFT", "J TETSUDO", "J DENGON", "Q"}) {
    EXPECT_TRUE(world.CallerSent(line)) << line;
  }
  EXPECT_FALSE(world.program.call.carrierPresent);
  EXPECT_TRUE(world.summary.starts_with("run: pattern 1 (デモ巡回) over access point 1 (デモホスト)\n"))
      << world.summary;
  EXPECT_TRUE(world.SummaryMatches("\ncall: 00:00:\\d\\d, 10 yen\n")) << world.summary;
  for (const char* line :
       {"room: PCSOFT フォーラム 1 自動巡回ソフト: 5 messages",
        "room: PCSOFT フォーラム 3-2 機種別 ＤＯＳ／Ｖ: 2 messages",
        "room: PCSOFT 電子会議室 1 定例会議: 2 messages", "room: TETSUDO フォーラム 1 撮影地情報: 2 messages",
        "room: DENGON 掲示板: 2 messages", "room: C0001 掲示板: 1 message", "room: PCSOFT.TXT: 5 messages",
        "mail: 3 read, 0 sent, 3 deleted", "transfers: 2 downloaded, 0 uploaded, 0 cut short", "end: done",
        "exit: 0"}) {
    EXPECT_TRUE(world.SummaryHas(line)) << line << "\n" << world.summary;
  }
  EXPECT_EQ(world.summary.find("failed:"), std::string::npos);
  EXPECT_TRUE(std::regex_match(world.HomeText("TELFEE.TEL"),
                               std::regex(R"(1995/03/04 09:05:\d\d 00:00:\d\d    10  : PC-VAN {10}\r\n)")))
      << world.HomeText("TELFEE.TEL");
}

TEST(CommandLineRun, QuietSaysNothingWhenDoneAndAllWhenNot) {
  RunRequest quiet = RunWorld::Headless();
  quiet.quiet = true;
  RunWorld done;
  EXPECT_EQ(done.Run(quiet), 0);
  EXPECT_EQ(done.summary, "");
  RunWorld refused("RUM00003");
  EXPECT_EQ(refused.Run(quiet), 11);
  EXPECT_TRUE(refused.summary.starts_with("run: ")) << refused.summary;
  EXPECT_TRUE(refused.SummaryHas("exit: 11")) << refused.summary;
}

// Each way a headless run ends early: its code, the summary's end, and the
// call (when one came up) ended with its TELFEE line.
TEST(CommandLineRun, EachFailureHasItsCodeAndItsSummary) {
  struct Case {
    const char* name;
    std::string user;
    std::string dropAt;
    bool busy;
    int code;
    std::string end;
  };
  const std::vector<Case> cases = {
      {"busy line", "RUM00002", "", true, 10,
       "end: modem or dial failed: the dial of 0399990000 brought no call"},
      {"refused log-in", "RUM00003", "", false, 11, "end: log-in refused: the host refused the log-in"},
      {"line lost at the log-in", "RUM00002", "news", false, 12, "end: line lost: the carrier went"},
      {"line lost in the patrol", "RUM00002", "service_menu", false, 12, "end: line lost: the carrier went"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunWorld world(c.user, c.dropAt, c.busy);
    AccessPoint(world.program.config, 1).redialCount = 2;
    EXPECT_EQ(world.Run(), c.code);
    EXPECT_TRUE(world.SummaryHas(c.end)) << world.summary;
    EXPECT_TRUE(world.SummaryHas("exit: " + std::to_string(c.code))) << world.summary;
    EXPECT_FALSE(world.program.call.carrierPresent);
    EXPECT_EQ(world.SummaryHas("call: none"), c.busy) << world.summary;
    EXPECT_EQ(std::filesystem::exists(world.home + "TELFEE.TEL"), !c.busy);
  }
}

TEST(CommandLineRun, ALostLineKeepsTheCountsOfWhatCameBeforeIt) {
  RunWorld world("RUM00002", "service_menu");
  EXPECT_EQ(world.Run(), 12);
  EXPECT_TRUE(world.SummaryHas("mail: 3 read, 0 sent, 3 deleted")) << world.summary;
  EXPECT_FALSE(world.CallerSent("Q")) << "no log-out over a lost line";
}

// With a new call allowed, a patrol cut in a service goes on over it after
// the redial pause: the run ends done, the summary shows both calls, and
// TELFEE.TEL has a line for each.
TEST(CommandLineRun, APatrolCutByALostLineGoesOnOverANewCall) {
  RunWorld world("RUM00002", "service_menu", false, 1);
  world.program.config.hostExtras[0].resumeCalls = 1;
  AccessPoint(world.program.config, 1).redialInterval = 30;
  const Micros began = world.clock.Now();
  EXPECT_EQ(world.Run(), 0) << world.summary;
  EXPECT_GE(world.clock.Now() - began, 30 * kSecond) << "the redial pause";
  EXPECT_TRUE(world.SummaryHas("end: done")) << world.summary;
  // Each call with the length its TELFEE line has (the call clock runs on after a call).
  const std::string telfee = world.HomeText("TELFEE.TEL");
  const std::regex length(R"(\d\d:\d\d:\d\d (\d\d:\d\d:\d\d) )");
  std::vector<std::string> lengths;
  for (auto it = std::sregex_iterator(telfee.begin(), telfee.end(), length); it != std::sregex_iterator();
       ++it)
    lengths.push_back((*it)[1]);
  ASSERT_EQ(lengths.size(), 2U) << telfee;
  EXPECT_TRUE(world.SummaryHas("call cut by a lost line: " + lengths[0] + ", 10 yen")) << world.summary;
  EXPECT_TRUE(world.SummaryHas("call: " + lengths[1] + ", 10 yen")) << world.summary;
  EXPECT_FALSE(world.CallerSent("Q", 1));
  EXPECT_TRUE(world.CallerSent("Q", 2)) << "the resumed call logged out";
}

// Whether a line received so far (the scroll-back's) holds text.
bool Received(const Program& program, std::string_view text) {
  return std::ranges::any_of(program.scrollBack.line, [text](const ShortString<82>& line) {
    return line.View().find(text) != std::string_view::npos;
  });
}

// The STOP key (SIGINT) as its handler takes it, once the echo of a command
// has come.
std::string gStopAt;
void StopAtEcho(Program& program) {
  if (!gStopAt.empty() && Received(program, gStopAt)) {
    gStopAt.clear();
    ++gStopsPressed;
    gAbortRequested = true;
  }
}

// A stop in a visit skips the rest of that service, and the patrol goes on.
TEST(CommandLineRun, AStopInAVisitSkipsItsServiceAndTheRunEndsAsStopped) {
  RunWorld world;
  gStopAt = "J TETSUDO";
  world.program.keysDuringReception = StopAtEcho;
  EXPECT_EQ(world.Run(), 13);
  EXPECT_TRUE(world.SummaryHas("end: stopped: by STOP (SIGINT)")) << world.summary;
  EXPECT_TRUE(world.SummaryHas("room: PCSOFT 電子会議室 1 定例会議: 2 messages")) << world.summary;
  EXPECT_EQ(world.summary.find("room: TETSUDO"), std::string::npos) << world.summary;
  EXPECT_TRUE(world.SummaryHas("room: DENGON 掲示板: 2 messages")) << world.summary;
  EXPECT_TRUE(world.CallerSent("Q"));
  EXPECT_FALSE(world.program.call.carrierPresent);
}

// A stop between steps ends the patrol with the line up: headless, the run
// logs out itself; on the terminal the line is left to the user.
TEST(CommandLineRun, AStoppedPatrolIsLoggedOutHeadlessAndLeftUpOnTheTerminal) {
  for (const bool headless : {true, false}) {
    SCOPED_TRACE(headless);
    RunWorld world;
    if (!headless) world.machine.display = &world.screens;
    gStopAt = "J RYOKIN";
    world.program.keysDuringReception = StopAtEcho;
    RunRequest request = RunWorld::Headless();
    request.headless = headless;
    EXPECT_EQ(world.Run(request), 13);
    EXPECT_FALSE(world.CallerSent("J TETSUDO"));
    EXPECT_EQ(world.CallerSent("Q"), headless);
    EXPECT_EQ(world.program.call.carrierPresent, !headless);
    EXPECT_EQ(world.SummaryMatches("\ncall: 00:00:\\d\\d so far, 10 yen so far, still on line\n"), !headless)
        << world.summary;
  }
}

TEST(CommandLineRun, AFullDiskEndsWithTheFileErrorCodeAndTheSummary) {
  RunWorld world;
  std::filesystem::create_symlink("/dev/full", world.home + "MAIL");
  EXPECT_EXIT(static_cast<void>(world.Run()), ::testing::ExitedWithCode(14),
              "Runtime error 101: writing .*MAIL");
  const std::string summary = world.FileText("summary.txt");
  EXPECT_TRUE(summary.starts_with("run: pattern 1 (デモ巡回)")) << summary;
  EXPECT_NE(summary.find("\nend: disk or file error: Runtime error 101: writing " + world.home + "MAIL: "),
            std::string::npos)
      << summary;
  EXPECT_NE(summary.find("\ncall: 00:00:"), std::string::npos) << summary;
  EXPECT_NE(summary.find("\nexit: 14\n"), std::string::npos) << summary;
}

TEST(CommandLineRun, AConfigurationThatCannotMakeTheRunDialsNothing) {
  struct Case {
    const char* name;
    void (*spoil)(Program&);
    std::string end;
    int code;
  };
  const std::vector<Case> cases = {
      {"a first start", [](Program& p) { p.config.configFilesCreated = 5; },
       "end: configuration error: no configuration in ", 15},
      {"no number", [](Program& p) { AccessPoint(p.config, 1).phone = "    "; },
       "end: configuration error: access point 1 has no telephone number", 15},
      {"no ID", [](Program& p) { p.config.config.userId[0] = ""; },
       "end: configuration error: no ID of user slot 1 (access point 1)", 15},
      {"no password", [](Program& p) { p.config.config.password[0] = ""; },
       "end: configuration error: no password of user slot 1 (access point 1)", 15},
      {"an empty pattern", [](Program& p) { StorePattern(p, 1, Pattern({})); },
       "end: configuration error: pattern 1 has no steps", 15},
      {"a LOG directory with no room",
       [](Program& p) {
         // One that cannot be measured has 0 KB.
         p.config.config.logDir = p.config.files.programDir + "NONE/";
         p.config.config.minFreeKb = 1;
       },
       "end: disk or file error: the LOG directory ", 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunWorld world;
    c.spoil(world.program);
    EXPECT_EQ(world.Run(), c.code);
    EXPECT_NE(world.summary.find("\n" + c.end), std::string::npos) << world.summary;
    EXPECT_TRUE(world.SummaryHas("call: none"));
    EXPECT_EQ(world.host.CallsAnswered(), 0);
  }
}

// While the first room of the patrol is read, the clock moves a minute on.
VirtualClock* gJumpClock = nullptr;
void MinutePassesInTheFirstRoom(Program& program) {
  if (gJumpClock != nullptr && Received(program, Sjis("　自動巡回を始めました。"))) {
    gJumpClock->Advance(65 * kSecond);
    gJumpClock = nullptr;
  }
}

// Ten yen a minute and a cap of 30 yen: the fee is 20 yen in the first
// minute, whose next unit (30 yen) is within the cap, and 30 yen from 1:01
// on, whose next unit would pass it. The minute passes in PCSOFT's first
// room: that room is read to its end and no room after it; the run logs out
// (though asked to stay) with the cap's mark in TELFEE.TEL.
TEST(CommandLineRun, TheFeeCapEndsThePatrolAfterTheRoomInProgress) {
  RunWorld world;
  world.machine.display = &world.screens;
  AccessPoint(world.program.config, 1).feePer3Min = 30;
  world.program.config.hostExtras[0].feeCap = 30;
  StorePattern(world.program, 2, Pattern({{kFirstServiceSlot, 1}, {kFirstServiceSlot + 1, 2}}, "CAPPED"));
  gJumpClock = &world.clock;
  world.program.keysDuringReception = MinutePassesInTheFirstRoom;
  RunRequest request = RunWorld::Headless();
  request.pattern = 2;
  request.headless = false;
  request.logout = false;
  EXPECT_EQ(world.Run(request), 16);

  EXPECT_EQ(gJumpClock, nullptr) << "the minute passed";
  EXPECT_TRUE(world.SummaryHas("room: PCSOFT フォーラム 1 自動巡回ソフト: 4 messages")) << world.summary;
  EXPECT_EQ(world.summary.find("フォーラム 2"), std::string::npos) << world.summary;
  EXPECT_NE(world.HomeText("PCSOFT/PCSOF_01").find(Sjis("未読ポインタ")), std::string::npos)
      << "its last message";
  EXPECT_FALSE(world.CallerSent("J TETSUDO"));
  EXPECT_TRUE(world.CallerSent("Q"));
  EXPECT_FALSE(world.program.call.carrierPresent);
  EXPECT_TRUE(world.SummaryHas("end: fee cap reached: its next unit would pass the cap of 30 yen"))
      << world.summary;
  EXPECT_TRUE(world.SummaryMatches("\ncall: 00:01:\\d\\d, 30 yen\n")) << world.summary;
  EXPECT_TRUE(std::regex_match(world.HomeText("TELFEE.TEL"),
                               std::regex("1995/03/04 09:05:\\d\\d 00:01:\\d\\d    30  : PC-VAN          " +
                                          Sjis(" \\[上限\\]") + "\r\n")))
      << world.HomeText("TELFEE.TEL");
  EXPECT_TRUE(world.screens.ShowedMessage(S(" 料金の上限で巡回を終了しました ")));
  // The meter beside the call clock: 20 yen in the first minute, then 30.
  const Micros twenty = world.screens.FirstShown(61, 0, "     20" + S("円"));
  const Micros thirty = world.screens.FirstShown(61, 0, "     30" + S("円"));
  EXPECT_GE(twenty, 0);
  EXPECT_GT(thirty, twenty);
}

}  // namespace
}  // namespace rumo
