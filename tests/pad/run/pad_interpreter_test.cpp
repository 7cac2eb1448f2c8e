// The PAD interpreter's line kinds, its log and exec commands, the later
// commands' blocks, and the runs of RunPad and the patrol's PAD step.
#include "pad/run/pad_interpreter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/spawner.h"
#include "pad/run/pad_exec_command.h"
#include "pad/run/pad_step.h"
#include "pad/run/pad_world.h"
#include "pad/script/pad_file.h"
#include "pad/script/pad_journal.h"

namespace rumo {
namespace {

// Records each run, and whether the host was held meanwhile.
class RecordingSpawner final : public Spawner {
 public:
  explicit RecordingSpawner(const ScriptedPeer& peer) : peer_(peer) {}
  int Run(const std::vector<std::string>& argv) override {
    runs.push_back(argv);
    rtsDuringRun = peer_.Rts();
    return 0;
  }
  void Print(std::string_view /*line*/) override {}
  std::vector<std::vector<std::string>> runs;
  bool rtsDuringRun = true;

 private:
  const ScriptedPeer& peer_;
};

struct LineKindCase {
  const char* name;
  std::string pad;
  std::vector<Exchange> host;
};

TEST(PadInterpreter, EachLineKindSendsWhatItShould) {
  const std::string prompt = Prompt();
  const std::vector<LineKindCase> cases = {
      {"an empty file sends one lone CR", "", {{"", ""}}},
      {"an empty line sends a lone CR", "A\r\n\r\nB", {{"A", ""}, {"", ""}, {"B", ""}}},
      {"a lone * sends a CR and waits for the prompt", "*\r\nB\r\n", {{"", prompt}, {"B", ""}}},
      {"* sends the text behind it", "*RB1\r\n", {{"RB1", prompt}}},
      {"comments and unknown # lines send nothing", "/note\r\n#NOTHING\r\n#PROF x\r\nC\r\n", {{"C", ""}}},
      {"LF-ended lines as CR LF ones", "A\nB\n", {{"A", ""}, {"B", ""}}},
  };
  for (const LineKindCase& c : cases) {
    SCOPED_TRACE(c.name);
    PadWorld world;
    world.Script(c.host);
    world.Interpret(c.pad);
    EXPECT_EQ(world.peer.Lines(), PadWorld::LinesOf(c.host));
    EXPECT_FALSE(gAbortRequested);
  }
}

TEST(PadInterpreter, LogoutEndsTheFileAndLogsOut) {
  PadWorld world;
  world.Script({{"A", ""}, {"Q", Sjis("  ご利用ありがとうございました\r\n")}});
  world.Interpret("A\r\n#LOGOUT\r\nB\r\n");
  EXPECT_EQ(world.peer.Lines(), (std::vector<std::string>{"A", "Q"}));
  EXPECT_GE(world.peer.DtrDrops(), 1);
}

TEST(PadInterpreter, AStopEndsTheRunWhereItIs) {
  PadWorld world;
  RecordingSpawner spawner(world.peer);
  world.program.spawner = &spawner;
  gAbortRequested = true;
  world.Interpret("A\r\nB\r\n#EXEC=true\r\n");
  EXPECT_TRUE(world.peer.Lines().empty());
  EXPECT_TRUE(spawner.runs.empty());
}

TEST(PadInterpreter, ThePadLogTakesHostLinesAndAppendedOnes) {
  PadWorld world;
  world.program.config.config.globalRecording = 1;
  world.program.logs.global.OpenAppend(world.dir.File("GLOBAL.LOG"));
  world.Script({{"HELLO", "from the host\r\n" + Prompt()}});
  world.Interpret(
      "#LOGOPEN=PADLOG.TXT\r\n#APPEND=first\r\n#APPEND second\r\n*HELLO\r\n"
      "#LOGCLOSE and more\r\n#APPEND dropped\r\n");
  EXPECT_FALSE(world.program.logs.pad.IsOpen());
  const auto bytes = test::ReadBytes(world.dir.File("PADLOG.TXT"));
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_EQ(text, "=first\r\n second\r\nHELLO\r\nfrom the host\r\n");
}

TEST(PadInterpreter, APadLogThatCannotBeMadeDropsTheAppends) {
  PadWorld world;
  world.Interpret("#LOGOPEN=" + world.dir.File("missing/dir/LOG") + "\r\n#APPEND x\r\n");
  EXPECT_FALSE(world.program.logs.pad.IsOpen());
  EXPECT_FALSE(std::filesystem::exists(world.dir.File("missing")));
}

TEST(PadInterpreter, ExecRunsTheUsersCommandThroughTheInterpreterWithTheHostHeld) {
  PadWorld world;
  RecordingSpawner spawner(world.peer);
  world.program.spawner = &spawner;
  RtsOn(world.machine.line);
  world.Interpret("#EXEC=ls -l 'a b' > out\r\n");
  ASSERT_EQ(spawner.runs.size(), 1U);
  EXPECT_EQ(spawner.runs[0][1], "-c");
  EXPECT_EQ(spawner.runs[0][2], "ls -l 'a b' > out");
  EXPECT_FALSE(spawner.rtsDuringRun);
  EXPECT_TRUE(world.peer.Rts());
  EXPECT_TRUE(world.peer.Lines().empty());
}

TEST(PadExecArgv, TheInterpreterIsComspecOrTheShell) {
  EXPECT_EQ(PadExecArgv(nullptr, "x"), (std::vector<std::string>{"/bin/sh", "-c", "x"}));
  EXPECT_EQ(PadExecArgv("", "x"), (std::vector<std::string>{"/bin/sh", "-c", "x"}));
  EXPECT_EQ(PadExecArgv("/bin/bash", ""), (std::vector<std::string>{"/bin/bash", "-c", ""}));
}

TEST(RunPad, StartPadRunsBeforePadAndAMissingPadIsShown) {
  PadWorld world;
  test::WriteBytes(world.dir.File("START.PAD"), {'S', '\r', '\n'});
  test::WriteBytes(world.dir.File("PAD"), {'P', '\r', '\n'});
  world.Script({{"S", ""}, {"P", ""}});
  EXPECT_TRUE(RunPad(world.program, ""));
  EXPECT_EQ(world.peer.Lines(), (std::vector<std::string>{"S", "P"}));

  PadWorld empty;
  const Micros before = empty.clock.Now();
  EXPECT_FALSE(RunPad(empty.program, ""));
  EXPECT_TRUE(empty.peer.Lines().empty());
  EXPECT_GT(empty.clock.Now(), before);  // the red box stood for its time
}

TEST(RunPad, APadThatIsADirectoryIsShownAsMissingAndSendsNothing) {
  PadWorld world;
  std::filesystem::create_directory(world.dir.File("PAD"));
  const Micros before = world.clock.Now();
  EXPECT_FALSE(RunPad(world.program, ""));
  EXPECT_TRUE(world.peer.Lines().empty());
  EXPECT_GT(world.clock.Now(), before);  // the red box stood for its time
  EXPECT_TRUE(std::filesystem::is_directory(world.dir.File("PAD")));
}

// An Addin PAD is run without the checker: a line it would refuse stops the
// whole file before its first line goes out.
TEST(RunPad, AFileHoldingALineThatIsNoPadLineSendsNothing) {
  for (const std::string& bad : {std::string("J PCSOFT\0", 9), std::string("\x1b[2J"), std::string("\x82")}) {
    SCOPED_TRACE(bad);
    PadWorld world;
    const std::string pad = "first\r\n" + bad + "\r\nlast\r\n";
    test::WriteBytes(world.dir.File("ADDIN.PAD"), {pad.begin(), pad.end()});
    const Micros before = world.clock.Now();
    EXPECT_FALSE(RunPad(world.program, world.dir.File("ADDIN.PAD")));
    EXPECT_TRUE(world.peer.Lines().empty());
    EXPECT_GT(world.clock.Now(), before);  // the red box stood for its time
  }
}

TEST(RunPad, AfterALogoutInStartPadThePadIsNotRun) {
  PadWorld world;
  test::WriteBytes(world.dir.File("START.PAD"), {'#', 'L', 'O', 'G', 'O', 'U', 'T', '\r', '\n'});
  test::WriteBytes(world.dir.File("PAD"), {'P', '\r', '\n'});
  world.Script({{"Q", Sjis("  ご利用ありがとうございました\r\n")}});
  EXPECT_FALSE(RunPad(world.program, ""));
  EXPECT_EQ(world.peer.Lines(), std::vector<std::string>{"Q"}) << "nothing goes into the hung-up line";
}

struct ResumeCase {
  const char* what;
  std::string pad;
  std::uint32_t taken;  // the journal's lines
  std::vector<std::string> sent;
  bool noted;  // the PAD log A.LOG, opened again, says where the run goes on
};

// A journal of PAD's bytes: the run goes on after its lines. A block among
// them is read whole (a body line that looks like a command is text), the
// PAD log is opened again, and nothing before goes out; after a "#LOGOUT"
// among them nothing is left.
TEST(RunPad, AJournalOfThePadsBytesGoesOnAfterItsLines) {
  const std::string posting = "#POST\r\n#JUMP=X,1\r\n#MES=1\r\n#TITLE=T\r\n#LOGOUT\r\n#END\r\n";
  const std::vector<ResumeCase> cases = {
      {"after a block", "#LOGOPEN=A.LOG\r\n" + posting + "P\r\nQ\r\n", 8, {"Q"}, true},
      {"in the middle of a block: the block whole", posting + "Q\r\n", 5, {"Q"}, false},
      {"up to the end", "P\r\nQ\r\n", 2, {}, false},
      {"after a #LOGOUT", "P\r\n#LOGOUT\r\nQ\r\n", 2, {}, false},
  };
  for (const ResumeCase& c : cases) {
    SCOPED_TRACE(c.what);
    PadWorld world;
    const std::string path = world.dir.File("PAD");
    test::WriteBytes(path, {c.pad.begin(), c.pad.end()});
    PadJournal(world.machine.line, path, PadFile::Open(path)->Identify()).Taken(c.taken);
    std::vector<Exchange> host;
    for (const std::string& line : c.sent) host.push_back({line, ""});
    world.Script(host);
    EXPECT_TRUE(RunPad(world.program, ""));
    EXPECT_EQ(world.peer.Lines(), c.sent);
    const std::string note = Sjis("*** RUMO: PAD は " + std::to_string(c.taken + 1) + " 行目から続けます");
    const auto log = test::ReadBytes(world.dir.File("A.LOG"));
    EXPECT_EQ(std::string(log.begin(), log.end()).find(note) != std::string::npos, c.noted);
  }
}

TEST(RunPadStep, ACheckedPadIsRunAndDisposedOf) {
  PadWorld world;
  world.program.config.config.padDisposal = 1;  // delete
  test::WriteBytes(world.dir.File("PAD"), {'P', '\r', '\n'});
  world.Script({{"P", ""}});
  RunPadStep(world.program);
  EXPECT_EQ(world.peer.Lines(), (std::vector<std::string>{"P"}));
  EXPECT_FALSE(std::filesystem::exists(world.dir.File("PAD")));
}

// The patrol runs the step only when the check before the run passed; the
// step does not check again (a second check window in the middle of the
// patrol): even a PAD the checker would refuse is run once the step is reached.
TEST(RunPadStep, LeavesTheCheckToTheRunBeforeIt) {
  PadWorld world;
  const std::string pad = "#LOGCLOSE\r\nP\r\n";  // no log open: the checker's error
  test::WriteBytes(world.dir.File("PAD"), {pad.begin(), pad.end()});
  world.Script({{"P", ""}});
  RunPadStep(world.program);
  EXPECT_EQ(world.peer.Lines(), (std::vector<std::string>{"P"}));
}

}  // namespace
}  // namespace rumo
