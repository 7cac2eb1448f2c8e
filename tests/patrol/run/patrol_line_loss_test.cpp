// A patrol of the demo host in process whose line drops at several points
// (billing, a title list, a body batch, between services), and patterns
// with bad slots: no hang, the call's end handled, the records of the
// services finished before the loss kept and the rest untouched.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "host/host_data_file.h"
#include "line/vanhost_call.h"
#include "patrol/run/patrol_files.h"
#include "patrol/run/stored_pattern_run.h"
#include "patrol/structure/structure_file.h"

namespace rumo {
namespace {

// Well below the host's silence limit (3 min): a whole run ended by no wait's
// time-out.
constexpr Micros kNoHostWaitRanOut = Micros{120} * kSecond;

// The demo world with RUM00001's line dropped after `dropAfterLines` host
// lines (0: never).
host::HostData DemoDroppingAfter(int dropAfterLines) {
  host::HostData data = host::LoadHostData(RUMO_DEMO_DATA);
  for (host::UserRecord& user : data.users) {
    if (user.id == "RUM00001") user.faults.dropAfterLines = dropAfterLines;
  }
  return data;
}

struct LossCall : CallFixture {
  explicit LossCall(int dropAfterLines) : host(DemoDroppingAfter(dropAfterLines), Ap().phone.View()) {
    machine.line.backend = &modem;
    OpenLine(machine.line);
    ConfigRecord& config = program.config.config;
    config.globalLogName = "G$M$D$H.LOG";
    config.telfeeSpeed = 1;
    config.autoMailReceive = 0;  // the line counts are of a patrol without mail
    config.wallDir = dir.Dir() + "WALL/";
    std::filesystem::create_directories(dir.File("WALL"));
    CreatePatrolFiles(program, dir);
  }
  // Billing at step 1, the BBS DENGON (its board's bodies) at step 2,
  // TETSUDO at step 3, the club K0001 (its library's titles) at step 4.
  void StoreDemoPattern() const {
    AddService(program, 1, "DENGON", kBbs);
    auto dengon = ReadRecordAt<ServiceRecord>(program.config.files.sev, 1);
    dengon.boardInterval = 1;
    WriteRecordAt(program.config.files.sev, 1, dengon);
    AddService(program, 2, "TETSUDO", kVap);
    AddService(program, 3, "K0001", kClub);
    auto club = ReadRecordAt<ServiceRecord>(program.config.files.sev, 3);
    club.servicePassword = "shashin";
    At(club.libraryInterval, 0, 1) = 1;
    WriteRecordAt(program.config.files.sev, 3, club);
    StorePattern(program, 1,
                 Pattern({{kBillSlot, 1},
                          {kFirstServiceSlot + 1, 2},
                          {kFirstServiceSlot + 2, 3},
                          {kFirstServiceSlot + 3, 4}},
                         "DAILY"));
  }
  void RunStoredPattern() { rumo::RunStoredPattern(program, keys, clock.Now()); }
  [[nodiscard]] std::vector<host::TranscriptEntry> HostLines() const {
    std::vector<host::TranscriptEntry> lines;
    for (const host::TranscriptEntry& entry : host.FindTranscript(1)->Entries()) {
      if (entry.party == host::Party::kHost && entry.lineEnd) lines.push_back(entry);
    }
    return lines;
  }
  [[nodiscard]] std::vector<std::string> CallerLines() const {
    return rumo::CallerLines(host.FindTranscript(1));
  }
  [[nodiscard]] std::uint32_t LastVisit(int n) const {
    return ReadRecordAt<ServiceRecord>(program.config.files.sev, static_cast<std::size_t>(n)).lastVisit.date;
  }

  host::InProcessHost host;
  VirtualModem modem{host, false};
};

struct LossCase {
  const char* point;
  int dropAfterLines;   // host lines of the clean run's transcript
  int dengonPointer;    // the BBS's board pointer after the call
  bool dengonVisited;   // its record written back
  bool billComplete;    // the BILL log holds the last row of the table
  bool tetsudoVisited;  // TETSUDO's visit ended (its record and structure written)
  int clubPointer;      // K0001's library pointer: the newest title listed
};

// The clean run's host lines: the billing table at 38..69, DENGON's body
// batch at 81..86 (messages 2 and 3), "J TETSUDO" echoed at 93, the
// club K0001's library titles ("TL2") at 192..194.
TEST(PatrolLineLoss, ALineLostAnywhereEndsTheCallAndKeepsOnlyWhatWasRead) {
  for (const LossCase& c : {LossCase{"billing", 45, 1, false, false, false, 0},
                            // Message 2 was cut: it is read again next time.
                            LossCase{"body batch", 82, 1, true, true, false, 0},
                            LossCase{"between services", 93, 3, true, true, false, 0},
                            LossCase{"title list", 193, 3, true, true, true, 2}}) {
    SCOPED_TRACE(c.point);
    LossCall world(c.dropAfterLines);
    world.StoreDemoPattern();
    world.RunStoredPattern();
    EXPECT_EQ(world.HostLines().size(), static_cast<std::size_t>(c.dropAfterLines));
    EXPECT_FALSE(world.program.run.patrolRunning);
    EXPECT_LT(world.clock.Now(), kNoHostWaitRanOut);

    // The run itself ends the call it lost.
    EXPECT_FALSE(world.program.call.carrierPresent);
    EXPECT_FALSE(gAbortRequested) << "the end of the call lowers the stop";
    EXPECT_EQ(world.FileText("TEL/TELFEE.TEL").size(), 56U) << "one TELFEE line";
    EXPECT_NE(world.FileText("RUMO.HOS").find("95/03/04"), std::string::npos) << "the last access";

    EXPECT_EQ(ReadRecordAt<ForumRecord>(world.program.config.files.frm, 1).boardPointer, c.dengonPointer);
    EXPECT_EQ(world.LastVisit(1) != 0, c.dengonVisited);
    EXPECT_EQ(world.LastVisit(2) != 0, c.tetsudoVisited);
    EXPECT_EQ(At(ReadRecordAt<ForumRecord>(world.program.config.files.frm, 3).libraryPointer, 0, 1),
              c.clubPointer);
    EXPECT_EQ(
        std::filesystem::exists(StructureFilePath(world.program.config.config.wallDir.View(), "TETSUDO")),
        c.tetsudoVisited);
    const std::string bill = world.FileText("LOG/BILL");
    EXPECT_NE(bill.find(S("　 1　　93/01")), std::string::npos) << "the rows before the loss";
    EXPECT_EQ(bill.find(S("　24　　94/12")) != std::string::npos, c.billComplete);
  }
}

// Steps with holes, steps above 100 and slots whose service records are
// empty: the patrol visits registered services only and ends with its log-out.
TEST(PatrolBadPattern, HolesHighStepsAndEmptySlotsVisitOnlyRegisteredServices) {
  LossCall world(0);
  world.StoreDemoPattern();
  StorePattern(world.program, 1,
               Pattern({{kFirstServiceSlot + 1, 7},
                        {kFirstServiceSlot + 2, 200},
                        {kFirstServiceSlot + 5, 2},
                        {kFirstServiceSlot + 9, 255},
                        {kFirstServiceSlot + 30, 101}}));
  world.RunStoredPattern();
  EXPECT_FALSE(world.program.run.patrolRunning);
  EXPECT_LT(world.clock.Now(), kNoHostWaitRanOut);

  std::vector<std::string> joins;
  for (const std::string& line : world.CallerLines()) {
    if (line.starts_with("J ")) joins.push_back(line);
  }
  EXPECT_EQ(joins, (std::vector<std::string>{"J DENGON", "J TETSUDO"})) << "in the order of their steps";
  EXPECT_EQ(world.CallerLines().back(), "Q");
  EXPECT_FALSE(world.program.call.carrierPresent) << "the log-out's hang-up ended the call";
}

}  // namespace
}  // namespace rumo
