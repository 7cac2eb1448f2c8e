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

namespace rumo {
namespace {

// Records each run, and whether the host was held meanwhile.
class RecordingSpawner final : public Spawner {
 public:
  explicit RecordingSpawner(const ScriptedPeer& peer) : peer_(peer) {}
  void Run(const std::vector<std::string>& argv) override {
    runs.push_back(argv);
    rtsDuringRun = peer_.Rts();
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

TEST(RunPad, AfterALogoutInStartPadThePadIsNotRun) {
  PadWorld world;
  test::WriteBytes(world.dir.File("START.PAD"), {'#', 'L', 'O', 'G', 'O', 'U', 'T', '\r', '\n'});
  test::WriteBytes(world.dir.File("PAD"), {'P', '\r', '\n'});
  world.Script({{"Q", Sjis("  ご利用ありがとうございました\r\n")}});
  EXPECT_FALSE(RunPad(world.program, ""));
  EXPECT_EQ(world.peer.Lines(), std::vector<std::string>{"Q"}) << "nothing goes into the hung-up line";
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

TEST(RunPadStep, APadWithErrorsIsNeitherRunNorDisposedOf) {
  PadWorld world;
  world.program.config.config.padDisposal = 1;
  const std::string pad = "#POST\r\n#JUMP=A,1\r\n";
  test::WriteBytes(world.dir.File("PAD"), {pad.begin(), pad.end()});
  RunPadStep(world.program);
  EXPECT_TRUE(world.peer.Lines().empty());
  EXPECT_TRUE(std::filesystem::exists(world.dir.File("PAD")));
}

}  // namespace
}  // namespace rumo
