// A PAD step cut short against the demo host in process, on the virtual
// clock, and the clean patrol after it: the line lost at points of a
// "#POST", a "#TMAIL" and plain lines, the process killed and the disk full
// there. The host holds each posting and mail once, the rest of the PAD is
// sent by the next step, and the PAD is disposed of once it is done.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "dialogue/host_wait.h"
#include "host/host_data_file.h"
#include "line/dial_access_point.h"
#include "line/login.h"
#include "line/logout.h"
#include "line/vanhost_call.h"
#include "line/vanhost_line.h"
#include "pad/run/pad_step.h"
#include "patrol/visit/visit_world.h"
#include "platform/utilities/fatal_error.h"
#include "platform/utilities/signal_table.h"
#include "platform/utilities/way_out.h"

namespace rumo {
namespace {

constexpr std::string_view kPostTitle = "ＰＡＤから";
constexpr std::string_view kMailTitle = "ＰＡＤのメール";

// Lines 2 to 7 post, 9 to 14 mail; the PAD log opens between them.
constexpr std::string_view kPad =
    "*M\r\n"
    "#POST\r\n#JUMP=DENGON,2\r\n#MES=1\r\n#TITLE=ＰＡＤから\r\n本文です。\r\n#END\r\n"
    "#LOGOPEN=PADLOG.TXT\r\n"
    "#TMAIL\r\n#ID=RUM00001\r\n#TITLE=ＰＡＤのメール\r\n一行目\r\n二行目\r\n#END\r\n"
    "M\r\n"
    "*M\r\n";

// A host line (UTF-8) that a clean run receives, the nth time it comes.
struct Landmark {
  std::string_view text;
  int occurrence = 1;
};

// How many lines the host had sent when it sent the landmark; 0 if never.
int HostLinesThrough(const host::Transcript& transcript, const Landmark& mark) {
  int lines = 0;
  int seen = 0;
  for (const host::TranscriptEntry& entry : transcript.Entries()) {
    if (entry.party != host::Party::kHost || !entry.lineEnd) continue;
    ++lines;
    if (entry.text == S(mark.text) && ++seen == mark.occurrence) return lines;
  }
  return 0;
}

// The demo host and RUM00002 as the caller, DENGON registered, the PAD in
// the UP directory (the test's own) and appended to PAD.OLD once it is done.
struct PadPatrol : VisitWorld {
  explicit PadPatrol(std::string_view pad = kPad, std::string_view startPad = {})
      : line(Ap().phone.View(), host::LoadHostData(RUMO_DEMO_DATA)) {
    machine.line.backend = &line.modem;
    OpenLine(machine.line);
    program.call.carrierPresent = false;
    ConfigRecord& config = program.config.config;
    config.userId[0] = "RUM00002";
    config.upDir = dir.Dir();
    config.padDisposal = 2;
    config.globalRecording = 1;
    program.run.latestCount = 100;
    AddService(1, "DENGON", kBbs);
    WritePad("PAD", pad);
    if (!startPad.empty()) WritePad("START.PAD", startPad);
  }

  void WritePad(const std::string& name, std::string_view utf8) {
    const std::string bytes = S(utf8);
    test::WriteBytes(dir.File(name), {bytes.begin(), bytes.end()});
  }

  // RUM00002's faults from the next call on.
  void SetFaults(const host::FaultPlan& faults) {
    for (host::UserRecord& user : line.host.Data().users) {
      if (user.id == "RUM00002") user.faults = faults;
    }
  }

  // A patrol of the PAD step alone: the call, the step, the log-out unless
  // the line went in the step, and the end of the call.
  void Patrol() {
    ASSERT_TRUE(DialAccessPoint(program, 1));
    ASSERT_EQ(Login(program), WaitEnd::kMatched);
    RunPadStep(program);
    if (!CarrierLost(program)) static_cast<void>(Logout(program));
    ASSERT_TRUE(TerminalUntilLineLoss(*this));
  }

  // Lines the host has sent in the call going on.
  [[nodiscard]] int HostLinesSoFar() const {
    const host::Transcript* transcript = line.host.FindTranscript(line.host.CallsAnswered());
    if (transcript == nullptr) return 0;
    return static_cast<int>(std::ranges::count_if(transcript->Entries(), [](const host::TranscriptEntry& e) {
      return e.party == host::Party::kHost && e.lineEnd;
    }));
  }

  // What the host holds: postings to DENGON's board and mails to RUM00001
  // of the PAD's titles.
  [[nodiscard]] int Postings(std::string_view title = kPostTitle) {
    const host::HostData& data = line.host.Data();
    const auto dengon =
        std::ranges::find_if(data.services, [](const host::Service& s) { return s.code == "DENGON"; });
    const std::vector<host::Message> messages = line.host.Stores().posted.In(dengon->board);
    return static_cast<int>(std::ranges::count_if(
        messages, [&](const host::Message& m) { return m.title == S(title) && m.author == "RUM00002"; }));
  }
  [[nodiscard]] int Mails() {
    const host::HostData& data = line.host.Data();
    const auto to =
        std::ranges::find_if(data.users, [](const host::UserRecord& u) { return u.id == "RUM00001"; });
    const std::vector<host::Mail>& box = line.host.Stores().mail.Peek(*to);
    return static_cast<int>(
        std::ranges::count_if(box, [](const host::Mail& m) { return m.title == S(kMailTitle); }));
  }

  [[nodiscard]] bool Exists(const std::string& name) const { return std::filesystem::exists(dir.File(name)); }

  VanhostLine line;
};

// Where the landmark of a clean run falls: the host lines sent through it.
int CutPoint(const Landmark& mark, std::string_view pad = kPad, std::string_view startPad = {}) {
  PadPatrol clean(pad, startPad);
  clean.Patrol();
  const int lines = HostLinesThrough(*clean.line.host.FindTranscript(1), mark);
  EXPECT_GT(lines, 0) << SjisToUtf8(S(mark.text)) << " never came";
  return lines;
}

struct CutCase {
  const char* where;
  Landmark cut;  // the line goes right after the host has sent this line
  int postings;  // what the host holds after the cut and the clean patrol
  int mails;
  int unsureBlock;  // the block that the clean patrol names as not answered; 0 for none
};

// The rule at a store command ("G") whose answer did not come: the block
// counts as taken, so that it reaches the host once at most. The host that
// got the "G" holds it once; the one that lost it holds none, and the next
// patrol says so.
TEST(PadCutResume, EachPostingAndMailReachesTheHostOnceAcrossALostLine) {
  const std::vector<CutCase> cases = {
      {"in the posting's body", {"本文です。"}, 1, 1, 0},
      {"at the posting's G, which the host never took", {"G", 1}, 0, 1, 2},
      {"the posting stored, its prompt lost", {"　メッセージ番号 4 で登録しました。"}, 1, 1, 2},
      {"after the posting's confirmation", {"M", 2}, 1, 1, 0},
      {"in the mail's body", {"一行目"}, 1, 1, 0},
      {"at the mail's G, which the host never took", {"G", 2}, 1, 0, 9},
      {"the mail sent, its prompt lost", {"　メールを送信しました。"}, 1, 1, 9},
      {"after the mail's confirmation, in the plain lines", {"M", 3}, 1, 1, 0},
  };
  for (const CutCase& c : cases) {
    SCOPED_TRACE(c.where);
    PadPatrol world;
    host::FaultPlan drop;
    drop.dropAfterLines = CutPoint(c.cut);
    world.SetFaults(drop);
    world.Patrol();
    EXPECT_TRUE(world.Exists("PAD")) << "a PAD cut short is not disposed of";
    EXPECT_TRUE(world.Exists("PAD.JNL"));

    world.SetFaults({});
    world.Patrol();
    EXPECT_EQ(world.Postings(), c.postings);
    EXPECT_EQ(world.Mails(), c.mails);
    EXPECT_FALSE(world.Exists("PAD"));
    EXPECT_FALSE(world.Exists("PAD.JNL"));
    EXPECT_EQ(world.FileText("PAD.OLD"), S(kPad)) << "disposed of once";
    const std::string unsure =
        S(" PAD " + std::to_string(c.unsureBlock) + " 行目の登録は未確認です  送り直しません ");
    EXPECT_EQ(world.screens.ShowedMessage(unsure), c.unsureBlock != 0);
  }
}

// A PAD edited after the cut is another file: its journal is not followed,
// it runs from its first line, and the edited posting reaches the host
// beside the one the cut run had stored.
TEST(PadCutResume, APadEditedAfterTheCutStartsAfresh) {
  PadPatrol world;
  host::FaultPlan drop;
  drop.dropAfterLines = CutPoint({"M", 2});  // after the posting's confirmation
  world.SetFaults(drop);
  world.Patrol();
  ASSERT_TRUE(world.Exists("PAD.JNL"));

  std::string edited(kPad);
  const std::string_view title = "#TITLE=ＰＡＤから";
  edited.insert(edited.find(title) + title.size(), "（訂正）");
  world.WritePad("PAD", edited);
  world.SetFaults({});
  world.Patrol();
  EXPECT_EQ(world.Postings(), 1);
  EXPECT_EQ(world.Postings("ＰＡＤから（訂正）"), 1);
  EXPECT_EQ(world.Mails(), 1);
  EXPECT_TRUE(world.PlacesHolding(S("*** RUMO: PAD は ")).empty()) << "no word of going on";
  EXPECT_EQ(world.FileText("PAD.OLD"), S(edited));
  EXPECT_FALSE(world.Exists("PAD.JNL"));
}

// START.PAD and PAD each have a journal. A cut in START.PAD after its mail
// is finished by the next patrol without the mail, PAD then runs whole and
// is disposed of; START.PAD stays, for every patrol to run, without one.
TEST(PadCutResume, StartPadIsFinishedBeforePadRuns) {
  constexpr std::string_view kStartPad =
      "*M\r\n#TMAIL\r\n#ID=RUM00001\r\n#TITLE=ＰＡＤのメール\r\n一行目\r\n#END\r\nM\r\n*M\r\n";
  constexpr std::string_view kPostingPad =
      "#POST\r\n#JUMP=DENGON,2\r\n#MES=1\r\n#TITLE=ＰＡＤから\r\n本文です。\r\n#END\r\n";
  PadPatrol world(kPostingPad, kStartPad);
  host::FaultPlan drop;
  drop.dropAfterLines = CutPoint({"M", 2}, kPostingPad, kStartPad);  // START.PAD's plain line
  world.SetFaults(drop);
  world.Patrol();
  EXPECT_EQ(world.Mails(), 1);
  EXPECT_EQ(world.Postings(), 0) << "PAD waits for a call that is up";
  EXPECT_TRUE(world.Exists("START.JNL"));
  EXPECT_FALSE(world.Exists("PAD.JNL"));

  world.SetFaults({});
  world.Patrol();
  EXPECT_EQ(world.Mails(), 1);
  EXPECT_EQ(world.Postings(), 1);
  EXPECT_TRUE(world.Exists("START.PAD"));
  EXPECT_FALSE(world.Exists("START.JNL"));
  EXPECT_FALSE(world.Exists("PAD"));
  EXPECT_FALSE(world.Exists("PAD.JNL"));
}

// A PAD run to its end that the disposal could not take away keeps its
// journal, so that the next step sends none of it again and disposes of it.
TEST(PadCutResume, APadTheDisposalLeftIsNotSentAgain) {
  PadPatrol world;
  std::filesystem::create_symlink("/dev/full", world.dir.File("PAD.OLD"));  // every append fails
  world.Patrol();
  EXPECT_EQ(world.Postings(), 1);
  EXPECT_EQ(world.Mails(), 1);
  EXPECT_TRUE(world.Exists("PAD"));
  EXPECT_TRUE(world.Exists("PAD.JNL"));

  std::filesystem::remove(world.dir.File("PAD.OLD"));
  world.Patrol();
  EXPECT_EQ(world.Postings(), 1);
  EXPECT_EQ(world.Mails(), 1);
  EXPECT_FALSE(world.PlacesHolding(S("*** RUMO: PAD は送信済みです")).empty());
  EXPECT_FALSE(world.Exists("PAD"));
  EXPECT_FALSE(world.Exists("PAD.JNL"));
  EXPECT_EQ(world.FileText("PAD.OLD"), S(kPad));
}

// Where the process is killed: once the host has sent this many lines in
// the call going on. The reception hook is a plain function, so the point
// is kept here.
struct KillPoint {
  PadPatrol* world = nullptr;
  int hostLines = 0;
};
KillPoint gKill;

void KillAtPoint(Program& /*program*/) {
  if (gKill.world != nullptr && gKill.world->HostLinesSoFar() >= gKill.hostLines) {
    gExitSignal = SIGTERM;  // as the handler notes it: the next pump takes the ways out and dies
  }
}

// The host outlives the caller's process: what it holds when the process
// ends is told to the parent on standard error.
void ReportHost(void* world) {
  auto& w = *static_cast<PadPatrol*>(world);
  std::fprintf(stderr, "host holds %d posting(s) and %d mail(s)\n", w.Postings(), w.Mails());
}

struct EndCase {
  const char* what;
  Landmark kill;         // the process is killed there; nothing: the disk is full from the PAD log on
  int postingsAtTheEnd;  // what the host holds when the process ends
  int mailsAtTheEnd;
  int unsureBlock;
  bool padLogOpenAgain;  // the PAD log was opened before the end, and is opened again for the rest
};

// A kill (SIGTERM's way out) and a full disk (the PAD log on a device that
// takes no byte) end the process mid-PAD: the next patrol, in a process of
// its own, sends what the host had not taken, and the PAD log, opened again,
// says where it went on.
TEST(PadCutResume, AKillOrAFullDiskIsFinishedByTheNextPatrol) {
  const std::vector<EndCase> cases = {
      {"killed after the posting's confirmation", {"M", 2}, 1, 0, 0, false},
      {"killed in the mail's body", {"一行目"}, 1, 0, 0, true},
      {"killed between the mail's G and its answer", {"　メールを送信しました。"}, 1, 1, 9, true},
      {"the disk full at the PAD log's first line", {}, 1, 0, 0, true},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.what);
    const bool fullDisk = c.kill.text.empty();
    const int killAt = fullDisk ? 0 : CutPoint(c.kill);
    PadPatrol world;
    host::FaultPlan paced;
    paced.bytesPerSecond = 960;  // the host's lines come one by one, as the kill point is looked for
    world.SetFaults(paced);
    const std::string padLog = world.dir.File("LOG/PADLOG.TXT");
    if (fullDisk) std::filesystem::create_symlink("/dev/full", padLog);
    const std::string held = "host holds " + std::to_string(c.postingsAtTheEnd) + " posting\\(s\\) and " +
                             std::to_string(c.mailsAtTheEnd) + " mail\\(s\\)";
    const auto firstPatrol = [&] {
      const WayOutGuard report(WayOut::kLogs, &ReportHost, &world);
      if (!fullDisk) {
        gKill = {&world, killAt};
        world.program.keysDuringReception = KillAtPoint;
      }
      world.Patrol();
    };
    if (fullDisk) {
      EXPECT_EXIT(firstPatrol(), ::testing::ExitedWithCode(kDiskWriteError), held);
    } else {
      EXPECT_EXIT(firstPatrol(), ::testing::KilledBySignal(SIGTERM), held);
    }
    EXPECT_TRUE(world.Exists("PAD.JNL"));

    // The user has made room; this host is the one the first process left.
    if (fullDisk) std::filesystem::remove(padLog);
    world.SetFaults({});
    world.Patrol();
    EXPECT_EQ(world.Postings(), 1 - c.postingsAtTheEnd);
    EXPECT_EQ(world.Mails(), 1 - c.mailsAtTheEnd);
    EXPECT_FALSE(world.Exists("PAD"));
    EXPECT_FALSE(world.Exists("PAD.JNL"));
    EXPECT_EQ(world.FileText("PAD.OLD"), S(kPad));
    const std::string note = S("*** RUMO: PAD は ");
    const std::vector<std::string> noted = world.PlacesHolding(note);
    EXPECT_EQ(std::ranges::count_if(noted, [](const std::string& place) { return place.ends_with(".LOG"); }),
              1)
        << "the global log";
    EXPECT_EQ(world.FileText("LOG/PADLOG.TXT").find(note) != std::string::npos, c.padLogOpenAgain);
    const std::string unsure =
        S(" PAD " + std::to_string(c.unsureBlock) + " 行目の登録は未確認です  送り直しません ");
    EXPECT_EQ(world.screens.ShowedMessage(unsure), c.unsureBlock != 0);
  }
}

}  // namespace
}  // namespace rumo
