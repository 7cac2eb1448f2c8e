// PAD dialogues against the demo host in process, on the virtual clock,
// cut short: the user's STOP at a point of each dialogue, the host falling
// silent, and the line dropping in a posting's body.
#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "host/host_data_file.h"
#include "line/dial_access_point.h"
#include "line/end_of_call.h"
#include "line/login.h"
#include "line/vanhost_call.h"
#include "line/vanhost_line.h"
#include "pad/run/interpret_pad_text.h"
#include "pad/run/pad_interpreter.h"
#include "pad/run/pad_step.h"
#include "pad/script/pad_line_reader.h"
#include "patrol/visit/visit_world.h"
#include "platform/utilities/string_match.h"

namespace rumo {
namespace {

// Where the user presses STOP, once: as soon as the host has received the
// line afterSent, or when the prompt atPrompt stands in the received line.
// The reception hook is a plain function, so the point is kept here.
struct StopPoint {
  const VanhostLine* line = nullptr;
  std::string afterSent;
  std::string atPrompt;
};
StopPoint gStop;

void StopAtPoint(Program& program) {
  if (gStop.line == nullptr) return;
  bool press = !gStop.atPrompt.empty() && program.reception.currentLine.View().starts_with(gStop.atPrompt);
  if (!gStop.afterSent.empty()) {
    const std::vector<std::string> sent = gStop.line->CallerLines(1);
    press = !sent.empty() && sent.back() == gStop.afterSent;
  }
  if (press) {
    gAbortRequested = true;
    gStop = {};
  }
}

// The demo world with RUM00002's faults.
host::HostData DemoData(const host::FaultPlan& faults) {
  host::HostData data = host::LoadHostData(RUMO_DEMO_DATA);
  for (host::UserRecord& user : data.users) {
    if (user.id == "RUM00002") user.faults = faults;
  }
  return data;
}

struct PadCall : VisitWorld {
  explicit PadCall(const host::FaultPlan& faults = {}) : line(Ap().phone.View(), DemoData(faults)) {
    machine.line.backend = &line.modem;
    OpenLine(machine.line);
    program.call.carrierPresent = false;
    program.config.config.userId[0] = "RUM00002";
    program.config.config.upDir = dir.Dir();
    program.run.latestCount = 100;
    AddService(1, "DENGON", kBbs);
    AddService(2, "WAKABA", kCug, true, 0, "midori");
    AddService(3, "PCSOFT", kSig);
    AddService(4, "C0001", kCircle, true, 0, "maru");
    AddService(5, "K0001", kClub, true, 0, "shashin");
    gStop = {};
    program.keysDuringReception = StopAtPoint;
  }
  ~PadCall() { gStop = {}; }
  PadCall(const PadCall&) = delete;
  PadCall& operator=(const PadCall&) = delete;
  PadCall(PadCall&&) = delete;
  PadCall& operator=(PadCall&&) = delete;

  void Call() {
    ASSERT_TRUE(DialAccessPoint(program, 1));
    ASSERT_EQ(Login(program), WaitEnd::kMatched);
  }

  bool Interpret(std::string_view utf8Pad) { return InterpretPadText(program, S(utf8Pad)); }

  // What the caller sent after the log-in's five lines.
  [[nodiscard]] std::vector<std::string> SentAfterLogin() const {
    const std::vector<std::string> sent = line.CallerLines(1);
    if (sent.size() < 5) return {};
    return {sent.begin() + 5, sent.end()};
  }

  // The right status field holds the text.
  [[nodiscard]] bool StatusRightIs(std::string_view text) const {
    Screen expected;
    WriteText(expected, 31, 0, PadRight(text, 19).View(), kWhite);
    for (int x = 31; x < 50; ++x) {
      if (machine.screen.text[x] != expected.text[x]) return false;
    }
    return true;
  }

  VanhostLine line;
};

struct StopCase {
  const char* dialogue;
  std::string_view pad;           // UTF-8
  std::string_view afterSent;     // UTF-8: STOP once the host has this line
  std::string_view atPrompt;      // or STOP at this prompt
  std::vector<std::string> sent;  // UTF-8, after the log-in
  std::string_view statusRight;   // what the right status field shows after the run
  bool stopStillRaised;           // left for the patrol, which ends after the step
  bool finished = false;          // the run reached the file's end
};

// What the stop leaves: the dialogue's wait ends, nothing more goes out in
// it, and the run ends there ("AFTER" is never sent) with the stop still
// raised, so that the patrol ends after its PAD step; a circle or club ends
// the run at once instead and takes the stop away; a "#TRAVEL=" visit
// ends as a patrol's visit does and the run goes on.
TEST(PadStop, AStopInEachDialogueEndsItThere) {
  const std::vector<StopCase> cases = {
      {"plain line", "HELP\r\nAFTER\r\n", "HELP", "", {"HELP"}, "", true},
      {"star line", "*HELP\r\nAFTER\r\n", "HELP", "", {"HELP"}, "", true},
      {"#POST, entering the service before its password",
       "#POST\r\n#JUMP=WAKABA,1\r\n#MES=1\r\n#TITLE=T\r\nbody\r\n#END\r\nAFTER\r\n",
       "J WAKABA",
       "",
       {"J WAKABA"},
       "",
       true},
      {"#POST, at the password prompt",
       "#POST\r\n#JUMP=WAKABA,1\r\n#MES=1\r\n#TITLE=T\r\nbody\r\n#END\r\nAFTER\r\n",
       "",
       "PASSWORD",
       {"J WAKABA", "<hidden>"},  // the prompt is answered as it arrives
       "",
       true},
      {"#POST, in the body: the posting is neither ended nor kept",
       "#POST\r\n#JUMP=DENGON,2\r\n#MES=1\r\n#TITLE=T\r\n一行目\r\n二行目\r\n#END\r\nAFTER\r\n",
       "一行目",
       "",
       {"J DENGON", "2", "W1", "T", "一行目"},
       "",
       true},
      {"#DOWNMES, after the first read request",
       "#DOWNMES\r\n#JUMP=PCSOFT,1\r\n#MES=1\r\n#FILE=OUT.TXT\r\n#NO=1,2,3,4,5,6,7\r\nAFTER\r\n",
       "RB1,2,3,4,5",
       "",
       {"J PCSOFT", "1", "SC1", "RB1,2,3,4,5"},
       "",
       true},
      {"#CIRCLE, at the circle menu",
       "#CIRCLE\r\n#JUMP=C0001\r\n#TITLE=T\r\nbody\r\n#END\r\nAFTER\r\n",
       "J CIRCLE",
       "",
       {"J CIRCLE"},
       "C0001",
       false},
      {"#CIRCLE, at its password",
       "#CIRCLE\r\n#JUMP=C0001\r\n#TITLE=T\r\nbody\r\n#END\r\nAFTER\r\n",
       "C0001",
       "",
       {"J CIRCLE", "2", "C0001"},
       "C0001",
       false},
      {"#CLUB, at the club menu",
       "#CLUB\r\n#JUMP=K0001\r\n#TITLE=T\r\nbody\r\n#END\r\nAFTER\r\n",
       "J CLUB",
       "",
       {"J CLUB"},
       "K0001",
       false},
      {"#TRAVEL=, entering the service",
       "#TRAVEL=DENGON\r\nAFTER\r\n",
       "J DENGON",
       "",
       {"J DENGON", "AFTER"},
       "",
       false,
       true},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.dialogue);
    PadCall world;
    world.Call();
    gStop = {&world.line, S(c.afterSent), S(c.atPrompt)};
    EXPECT_EQ(world.Interpret(c.pad), c.finished);
    std::vector<std::string> sent;
    for (const std::string_view line : c.sent) sent.push_back(line == "<hidden>" ? "<hidden>" : S(line));
    EXPECT_EQ(world.SentAfterLogin(), sent);
    EXPECT_TRUE(world.StatusRightIs(c.statusRight));
    EXPECT_EQ(gAbortRequested, c.stopStillRaised);
    EXPECT_TRUE(world.program.call.carrierPresent) << "a stop leaves the line up";
    EXPECT_EQ(world.program.reception.route, kStartupRoute);
    gAbortRequested = false;
  }
}

// The wait that enters a "#POST" service (and answers its password) is no
// primitive: a host that never brings the service's prompt is left after
// the silence limit, as every wait is, and the call is then taken for lost.
TEST(PadStop, APostWhoseHostFallsSilentEndsAfterTheSilenceLimit) {
  host::FaultPlan silent;
  silent.silentAt = "service_menu";
  PadCall world(silent);
  world.Call();
  const Micros before = world.clock.Now();
  EXPECT_FALSE(world.Interpret("#POST\r\n#JUMP=DENGON,2\r\n#MES=1\r\n#TITLE=T\r\nbody\r\n#END\r\nAFTER\r\n"));
  EXPECT_GE(world.clock.Now() - before, Micros{3} * 60 * kSecond);
  EXPECT_LT(world.clock.Now() - before, Micros{4} * 60 * kSecond);
  EXPECT_TRUE(world.program.call.hostSilent);
  EXPECT_TRUE(gAbortRequested);
  EXPECT_EQ(world.SentAfterLogin(), std::vector<std::string>{"J DENGON"});
}

// The line drops in the middle of a posting's body (the host's 48th line):
// nothing more goes out, the run ends cut short, the PAD file stays for the
// user to see to (it is not disposed of as a file that ran), and the call's
// end is handled: its line in TELFEE.TEL.
TEST(PadStop, ALineLostInAPostingsBodyEndsTheRunAndKeepsThePad) {
  host::FaultPlan drop;
  drop.dropAfterLines = 48;  // just after the echo of L2
  PadCall world(drop);
  world.program.config.config.padDisposal = 1;  // delete after a run
  const std::string pad =
      S("#POST\r\n#JUMP=DENGON,2\r\n#MES=1\r\n#TITLE=T\r\nL1\r\nL2\r\nL3\r\n#END\r\nAFTER\r\n");
  test::WriteBytes(world.dir.File("PAD"), {pad.begin(), pad.end()});
  world.Call();
  RunPadStep(world.program);
  EXPECT_EQ(world.SentAfterLogin(), (std::vector<std::string>{"J DENGON", "2", "W1", "T", "L1", "L2"}))
      << "neither L3 nor the posting's end, nor the line after the block";
  EXPECT_TRUE(std::filesystem::exists(world.dir.File("PAD")));
  EXPECT_TRUE(gAbortRequested) << "the lost line's stop stays until the call's end";

  ASSERT_TRUE(rumo::TerminalUntilLineLoss(world));
  EXPECT_FALSE(world.program.call.carrierPresent);
  EXPECT_FALSE(gAbortRequested);
  const auto telfee = test::ReadBytes(world.program.config.config.telDir.Str() + "TELFEE.TEL");
  EXPECT_FALSE(telfee.empty());
}

}  // namespace
}  // namespace rumo
