/*
 * Runs real shells through ForkExecSpawner to see what a child process gets from the program: its
 * arguments, signals, descriptors and umask. Most of these tests have the child write to a file in
 * a temporary folder and read it back once Run has returned, so they rely on Run waiting for the
 * child. The choice of interpreter and editor is checked without starting anything, and the stop
 * key through the fixture's spawner.
 */
#include "programs/run_interpreter.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "programs/text_editor.h"
#include "startup/fork_exec_spawner.h"
#include "startup/terminal_fixture.h"

namespace rumo {
namespace {

using Argv = std::vector<std::string>;

// The first variable wins over the second, an empty one counts as unset, and /bin/sh comes last.
// "/c" is taken off in either case, but only with a blank behind it, so "/cat x" stays a command.
// A blank line starts the interpreter without "-c", whereas " /c " still passes an empty command.
TEST(RunInterpreter, CommandLinesBecomeTheInterpretersArgv) {
  struct ArgvCase {
    const char* comspec;
    const char* shell;
    const char* commandLine;
    Argv argv;
  };
  const std::vector<ArgvCase> cases = {
      {nullptr, nullptr, " /c make all", {"/bin/sh", "-c", "make all"}},
      {"", "", "/c make all", {"/bin/sh", "-c", "make all"}},
      {"/bin/dash", "/bin/bash", " /C QV.EXE -r", {"/bin/dash", "-c", "QV.EXE -r"}},
      {nullptr, nullptr, " /c ", {"/bin/sh", "-c", ""}},
      {nullptr, nullptr, "/cat x", {"/bin/sh", "-c", "/cat x"}},
      {nullptr, nullptr, "ls -l", {"/bin/sh", "-c", "ls -l"}},
      {nullptr, "/bin/bash", "", {"/bin/bash"}},
      {nullptr, "/bin/bash", "   ", {"/bin/bash"}},
      {"/bin/dash", nullptr, "", {"/bin/dash"}},
      {nullptr, nullptr, "", {"/bin/sh"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.commandLine);
    EXPECT_EQ(InterpreterArgv(c.comspec, c.shell, c.commandLine), c.argv);
  }
}

// An empty variable counts as unset, and the value is kept with its arguments, as in "code -w".
TEST(TextEditor, VisualThenEditorThenVi) {
  const std::vector<std::tuple<const char*, const char*, std::string>> cases = {
      {"code -w", "nano", "code -w"}, {nullptr, "nano", "nano"}, {"", "nano", "nano"}, {"", "", "vi"},
      {nullptr, nullptr, "vi"},
  };
  for (const auto& [visual, editor, command] : cases) EXPECT_EQ(TextEditorCommand(visual, editor), command);
}

// A file that cannot be opened reads as empty, so an empty result does not prove that the child
// wrote anything.
std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(RunInterpreter, AQuotedTextReachesTheShellUnchanged) {
  test::TempDir dir;
  const std::string out = dir.File("out");
  ForkExecSpawner spawner;
  for (const std::string text :
       {"plain", "a b", "it's", "'", "''", R"($HOME `id` "q" \ ;|&*? ~)", "-n", "", "\x93\xFA\x96\x7B"}) {
    SCOPED_TRACE(text);
    // printf '%s' adds no newline and leaves "-n" and backslashes alone, which echo might not. The
    // redirection empties the file first, so each round reads only its own text.
    spawner.Run({"/bin/sh", "-c", "printf '%s' " + QuoteForShell(text) + " > " + QuoteForShell(out)});
    EXPECT_EQ(FileText(out), text);
  }
}

// Atomic because the signal handler changes it while the test reads it.
std::atomic<int> gInterrupts{0};
void CountInterrupt(int /*signal*/) { ++gInterrupts; }

TEST(RunInterpreter, SigintIsTheChildsWhileItRuns) {
  test::TempDir dir;
  const std::string out = dir.File("out");
  struct sigaction counting {};
  counting.sa_handler = &CountInterrupt;
  sigemptyset(&counting.sa_mask);
  struct sigaction previous {};
  sigaction(SIGINT, &counting, &previous);
  ForkExecSpawner spawner;
  // The program survives a Ctrl-C meant for the child; the child gets the default action.
  spawner.Run(
      {"/bin/sh", "-c",
       "kill -INT $PPID; echo parent-spared > " + out + "; kill -INT $$; echo child-spared >> " + out});
  // The second line is missing because the shell's SIGINT to itself ends it before the last echo.
  EXPECT_EQ(FileText(out), "parent-spared\n");
  // The shell did signal this process through $PPID, yet the counting handler ran neither during
  // the run nor on its return.
  EXPECT_EQ(gInterrupts, 0);
  // The program's own handling is back afterwards.
  raise(SIGINT);
  // raise returns only after the handler has run, so the count is already 1 here. It also shows
  // that the handler works, which the 0 above could not.
  EXPECT_EQ(gInterrupts, 1);
  sigaction(SIGINT, &previous, nullptr);
}

TEST(RunInterpreter, TheChildHoldsNoDescriptorOfTheProgram) {
  test::TempDir dir;
  const std::string out = dir.File("out");
  const int fd = open(dir.File("line").c_str(), O_WRONLY | O_CREAT, 0600);  // no close-on-exec
  // Numbers 0 to 2 are the standard streams, which a child may well have open whatever happened to
  // the program's own file.
  ASSERT_GE(fd, 3);
  ForkExecSpawner spawner;
  spawner.Run(
      {"/bin/sh", "-c",
       "if [ -e /proc/$$/fd/" + std::to_string(fd) + " ]; then echo open; else echo closed; fi > " + out});
  close(fd);
  EXPECT_EQ(FileText(out), "closed\n");
}

// The program's files are owner-only; what the user runs from it makes
// files as the user's own umask says.
TEST(RunInterpreter, TheChildHasTheUsersUmask) {
  test::TempDir dir;
  const std::string out = dir.File("out");
  // Differs from the 022 given to the first spawner, so the two lines written show which mask each
  // child had; the spawner made without one passes on the current 077.
  const mode_t before = umask(077);
  ForkExecSpawner spawner(022);
  spawner.Run({"/bin/sh", "-c", "umask > " + QuoteForShell(out)});
  ForkExecSpawner keeping;
  keeping.Run({"/bin/sh", "-c", "umask >> " + QuoteForShell(out)});
  // The umask belongs to the whole process, so it is put back before the check and later tests do
  // not inherit 077.
  umask(before);
  EXPECT_EQ(FileText(out), "0022\n0077\n");
}

TEST(RunInterpreter, AProgramThatCannotStartIsNamed) {
  ForkExecSpawner spawner;
  // Captures at the descriptor level, so text from a forked child would be caught as well as the
  // program's own.
  testing::internal::CaptureStdout();
  spawner.Run({"no-such-program-here", "-x"});
  spawner.Run({"/bin/true"});
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "cannot start no-such-program-here: No such file or directory\n");
}

TEST(RunInterpreter, TheStopKeyIsGivenBackForTheRun) {
  for (const bool hooked : {true, false}) {
    SCOPED_TRACE(hooked);
    TerminalFixture t;
    if (hooked) HookStopKey(t.machine.stopKey);
    // Starts as true so that the test fails if the callback is never called.
    bool hookedWhileRunning = true;
    t.spawner.whileRunning = [&] { hookedWhileRunning = t.machine.stopKey.hooked; };
    RunInterpreter(t.program, "/c true");
    EXPECT_FALSE(hookedWhileRunning);
    // The hook returns only if it was there before: a run begun without it must not leave one
    // behind.
    EXPECT_EQ(t.machine.stopKey.hooked, hooked);
    UnhookStopKey(t.machine.stopKey);
  }
}

}  // namespace
}  // namespace rumo
