// A whole unattended patrol against the demo host in process: the run menu's
// stored pattern, the dial and log-in, billing and a service visit in the
// pattern's steps, the log-out and the end of the call, all within the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "host/host_data_file.h"
#include "line/vanhost_call.h"
#include "patrol/run/patrol_files.h"
#include "patrol/run/stored_pattern_run.h"
#include "patrol/structure/structure_file.h"
#include "platform/keys/stop_key.h"

namespace rumo {
namespace {

struct DemoCall : CallFixture {
  DemoCall() {
    machine.line.backend = &modem;
    OpenLine(machine.line);
    ConfigRecord& config = program.config.config;
    config.globalLogName = "G$M$D$H.LOG";
    config.telfeeSpeed = 1;
    config.sigRecording = 0;
    config.wallDir = dir.Dir() + "WALL/";
    std::filesystem::create_directories(dir.File("WALL"));
    CreatePatrolFiles(program, dir);
  }
  void RunStoredPattern() { rumo::RunStoredPattern(program, keys, clock.Now()); }
  // Whether the caller's lines hold `wanted` in this order, other lines between.
  [[nodiscard]] bool CallerSentInOrder(const std::vector<std::string>& wanted) const {
    const std::vector<std::string> lines = CallerLines(host.FindTranscript(1));
    auto at = lines.begin();
    for (const std::string& line : wanted) {
      at = std::find(at, lines.end(), line);
      if (at == lines.end()) return false;
      ++at;
    }
    return true;
  }
  [[nodiscard]] bool CallerSent(const std::string& line) const {
    const std::vector<std::string> lines = CallerLines(host.FindTranscript(1));
    return std::ranges::find(lines, line) != lines.end();
  }

  host::InProcessHost host{host::LoadHostData(RUMO_DEMO_DATA), Ap().phone.View()};
  VirtualModem modem{host, false};
};

TEST(UnattendedPatrol, DialsLogsInRunsThePatternsStepsAndLogsOut) {
  // Billing at step 1, nothing at step 2, TETSUDO at step 3 and DENGON at
  // step 3 too: the lower slot only.
  DemoCall world;
  AddService(world.program, 1, "TETSUDO", 1);
  AddService(world.program, 2, "DENGON", 4);
  StorePattern(world.program, 1,
               Pattern({{kBillSlot, 1}, {kFirstServiceSlot + 1, 3}, {kFirstServiceSlot + 2, 3}}, "DAILY"));
  world.RunStoredPattern();

  EXPECT_TRUE(world.CallerSentInOrder({"PCVAN", "RUM00001", "<hidden>", "J RYOKIN", "2", "J TETSUDO", "Q"}));
  EXPECT_FALSE(world.CallerSent("J DENGON"));
  EXPECT_TRUE(world.screens.ShowedMessage(S(" 巡回が終了しました ")));
  EXPECT_GE(world.screens.FirstShown(63, ScrollBottom(world.machine.screen) + 1, S(" 切断 ")), 0);
  EXPECT_FALSE(world.program.run.patrolRunning);

  const std::string bill = world.FileText("LOG/BILL");
  EXPECT_TRUE(bill.starts_with("---/ BILL /--------------------------/ 1995 "));
  EXPECT_NE(bill.find(S("番号　　年/月　　　接続時間　　　ご利用料金\r\n")), std::string::npos);
  for (const char* row : {"　 1　　93/01", "　12　　93/12", "　24　　94/12"}) {
    EXPECT_NE(bill.find(S(row)), std::string::npos) << row << ": every page's rows";
  }
  EXPECT_EQ(bill.find(S("当月、前月")), std::string::npos);
  EXPECT_EQ(bill.find("\r\n\r\n"), std::string::npos) << "no empty lines";

  const auto tetsudo = ReadRecordAt<ServiceRecord>(world.program.config.files.sev, 1);
  EXPECT_NE(tetsudo.lastVisit.date, 0) << "the visit wrote its record back";
  EXPECT_EQ(ReadRecordAt<ServiceRecord>(world.program.config.files.sev, 2).lastVisit.date, 0);
  EXPECT_TRUE(
      std::regex_match(world.FileText("TEL/TELFEE.TEL"),
                       std::regex(R"(1995/03/04 09:05:\d\d 00:\d\d:\d\d +\d+  : PC-VAN 9600     \r\n)")));
  EXPECT_FALSE(world.program.call.carrierPresent);
  EXPECT_EQ(world.PlacesHolding(kPassword), std::vector<std::string>{});
}

TEST(UnattendedPatrol, ANewHomesFirstPatrolAsksNothingAndCapturesEachStructure) {
  // As registered and never set: no room is read and every pointer is 0, so
  // the guard has no bill to protect and the run needs nobody at the keys.
  DemoCall world;
  for (const auto& [n, code, kind] : {std::tuple{1, "PCSOFT", kSig}, std::tuple{2, "K0001", kClub}}) {
    ServiceRecord service = DefaultServiceRecord();
    service.code = code;
    service.kind = kind;
    WriteRecordAt(world.program.config.files.sev, static_cast<std::size_t>(n), service);
  }
  StorePattern(world.program, 1, Pattern({{kFirstServiceSlot + 1, 1}, {kFirstServiceSlot + 2, 2}}));
  const Micros start = world.clock.Now();
  world.RunStoredPattern();

  EXPECT_LT(world.screens.FirstShown(14, 7, S("ＦＲＭポインタが０になっています、このまま巡回を")), 0);
  EXPECT_TRUE(world.CallerSentInOrder({"J PCSOFT", "J CLUB", "Q"}));
  EXPECT_FALSE(world.CallerSent("K0001")) << "a club that reads nothing is not entered";
  EXPECT_LT(world.clock.Now() - start, 60 * kSecond);
  for (const char* code : {"PCSOFT", "K0001"}) {
    EXPECT_TRUE(std::filesystem::exists(StructureFilePath(world.program.config.config.wallDir.View(), code)))
        << code;
  }
  EXPECT_NE(ReadRecordAt<ServiceRecord>(world.program.config.files.sev, 1).lastVisit.date, 0);
  EXPECT_TRUE(world.screens.ShowedMessage(S(" 巡回が終了しました ")));
}

// Ctrl+C while the patrol enters a service: that service is left (its
// records unwritten), the patrol goes on with the next step, and the status
// row shows "STOP" while the stop is acted on and a little after.
TEST(UnattendedPatrol, AStopInAVisitSkipsThatServiceAndIsMarkedOnTheStatusRow) {
  DemoCall world;
  AddService(world.program, 1, "PCSOFT", kSig);
  AddService(world.program, 2, "TETSUDO", kVap);
  StorePattern(world.program, 1, Pattern({{kFirstServiceSlot + 1, 1}, {kFirstServiceSlot + 2, 2}}));
  HookStopKey(world.machine.stopKey);
  static const host::InProcessHost* host = nullptr;
  static bool raised = false;
  host = &world.host;
  raised = false;
  // Ctrl+C as the terminal sends it, once PCSOFT's code has gone out.
  world.program.keysDuringReception = [](Program&) {
    const std::vector<std::string> sent = CallerLines(host->FindTranscript(1));
    if (raised || std::ranges::find(sent, "J PCSOFT") == sent.end()) return;
    raised = true;
    raise(SIGINT);
  };
  world.RunStoredPattern();
  UnhookStopKey(world.machine.stopKey);

  ASSERT_TRUE(raised);
  EXPECT_TRUE(world.CallerSentInOrder({"J PCSOFT", "J TETSUDO", "Q"}));
  EXPECT_TRUE(world.screens.ShowedMessage(S("巡回を中断します")));
  EXPECT_EQ(ReadRecordAt<ServiceRecord>(world.program.config.files.sev, 1).lastVisit.date, 0);
  EXPECT_NE(ReadRecordAt<ServiceRecord>(world.program.config.files.sev, 2).lastVisit.date, 0);
  EXPECT_TRUE(world.screens.ShowedMessage(S(" 巡回が終了しました "))) << "the patrol went on to its end";
  const Micros marked = world.screens.FirstShown(50, 0, "STOP");
  EXPECT_GE(marked, 0);
  EXPECT_NE(world.Row(50, 0, 4), "STOP") << "gone once the stop was over";
  EXPECT_FALSE(gAbortRequested);
}

}  // namespace
}  // namespace rumo
