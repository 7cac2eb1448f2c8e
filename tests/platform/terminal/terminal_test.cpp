/*
 * Checks that a terminal switches into the program's mode and gets its first mode back on
 * suspending, on giving back and when a signal ends the process. A pseudo-terminal stands in for
 * the real one: its settings are saved before the program touches them and compared later. Signal
 * cases run in a forked child, because the signal ends the process; the parent then reads the mode
 * the child left on the shared pty.
 */
#include "platform/terminal/terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>

#include "platform/keys/stop_key.h"

namespace rumo {
namespace {

// A pseudo-terminal of 80 x 25 whose output nobody needs.
class PtyTest : public ::testing::Test {
 protected:
  PtyTest() {
    winsize size{25, 80, 0, 0};
    openpty(&master, &slave, nullptr, nullptr, &size);
    // Non-blocking, so that Drain stops with an error once nothing is left instead of waiting for
    // more output.
    fcntl(master, F_SETFL, O_NONBLOCK);
    in = fdopen(slave, "r");
    // A duplicate descriptor, so that each stream can be closed on its own; closing in also closes
    // slave.
    out = fdopen(dup(slave), "w");
    tcgetattr(slave, &original);
  }
  ~PtyTest() override {
    std::fclose(in);
    std::fclose(out);
    close(master);
  }

  termios Mode() {
    Drain();
    termios mode{};
    tcgetattr(slave, &mode);
    return mode;
  }
  // What the renderer wrote is read away, so it never fills the pty.
  void Drain() {
    std::array<char, 4096> buffer{};
    while (read(master, buffer.data(), buffer.size()) > 0) {
    }
  }
  std::unique_ptr<Terminal> Take() {
    std::string problem;
    auto terminal = Terminal::Take(in, out, "xterm", problem);
    EXPECT_NE(terminal, nullptr) << problem;
    return terminal;
  }
  bool InProgramMode() {
    const termios mode = Mode();
    // Line editing and echo are off, but ISIG stays on so that the stop key still raises SIGINT;
    // flow control and the suspend key are disabled.
    return (mode.c_lflag & (ICANON | ECHO)) == 0 && (mode.c_lflag & ISIG) != 0 &&
           (mode.c_iflag & IXON) == 0 && mode.c_cc[VSUSP] == _POSIX_VDISABLE;
  }
  bool InOriginalMode() {
    const termios mode = Mode();
    return mode.c_lflag == original.c_lflag && mode.c_iflag == original.c_iflag &&
           mode.c_cc[VSUSP] == original.c_cc[VSUSP];
  }
  // Runs body in a child and reports how the child ended.
  template <typename Body>
  int InChild(Body body) {
    const pid_t child = fork();
    if (child == 0) {
      body();
      // Skips the exit handlers and stream flushing inherited from the parent. Status 0 means the
      // body returned without a signal ending it.
      _exit(0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) Drain();
    return status;
  }

  int master = -1;
  int slave = -1;
  std::FILE* in = nullptr;
  std::FILE* out = nullptr;
  termios original{};
};

TEST_F(PtyTest, TakesTheModeAndGivesItBackAroundAShell) {
  auto terminal = Take();
  ASSERT_NE(terminal, nullptr);
  EXPECT_TRUE(InProgramMode());
  EXPECT_GE(terminal->Keys().Fd(), 0);

  terminal->Suspend();
  EXPECT_TRUE(InOriginalMode());
  EXPECT_EQ(terminal->Keys().Fd(), -1) << "no key is taken from the shell";

  terminal->Resume();
  EXPECT_TRUE(InProgramMode());
  EXPECT_GE(terminal->Keys().Fd(), 0);

  terminal->GiveBack();
  EXPECT_TRUE(InOriginalMode());
  // Giving back twice must leave the original mode in place.
  terminal->GiveBack();
  EXPECT_TRUE(InOriginalMode());
}

TEST_F(PtyTest, NoTerminalIsAProblemNotACrash) {
  std::FILE* file = std::tmpfile();
  std::string problem;
  EXPECT_EQ(Terminal::Take(file, out, "xterm", problem), nullptr);
  EXPECT_FALSE(problem.empty());
  std::fclose(file);
}

TEST_F(PtyTest, EndingSignalsGiveTheTerminalBackFirst) {
  for (const int signal : {SIGTERM, SIGHUP, SIGQUIT, SIGABRT, SIGINT}) {
    SCOPED_TRACE(signal);
    const int status = InChild([&] {
      auto terminal = Take();
      raise(signal);
    });
    EXPECT_TRUE(WIFSIGNALED(status));
    // The child must die of the signal itself, not exit with a code, so that its parent sees the
    // true cause.
    EXPECT_EQ(WTERMSIG(status), signal);
    EXPECT_TRUE(InOriginalMode());
  }
}

TEST_F(PtyTest, HookedStopKeyOnlyRaisesTheFlag) {
  const int status = InChild([&] {
    auto terminal = Take();
    StopKeyHook hook;
    HookStopKey(hook);
    raise(SIGINT);
    // Exit codes 2 and 3 tell which step failed: the flag was not raised, or the second SIGINT did
    // not end the child.
    if (!gAbortRequested) _exit(2);
    UnhookStopKey(hook);
    raise(SIGINT);  // the terminal's own handler again: gives back and ends
    _exit(3);
  });
  EXPECT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGINT);
  EXPECT_TRUE(InOriginalMode());
}

TEST(StopKey, RingsTheBellOnStandardOutput) {
  std::array<int, 2> bell{};
  ASSERT_EQ(pipe(bell.data()), 0);
  const int savedStdout = dup(STDOUT_FILENO);
  dup2(bell[1], STDOUT_FILENO);
  gAbortRequested = false;
  StopKeyHook hook;
  HookStopKey(hook);
  raise(SIGINT);
  UnhookStopKey(hook);
  dup2(savedStdout, STDOUT_FILENO);
  close(savedStdout);
  // The last write end closes here, as the dup2 above replaced the other. Without a bell the read
  // then returns 0 instead of blocking.
  close(bell[1]);
  char byte = 0;
  EXPECT_EQ(read(bell[0], &byte, 1), 1);
  EXPECT_EQ(byte, '\a');
  close(bell[0]);
  EXPECT_TRUE(gAbortRequested);
  gAbortRequested = false;
  struct sigaction now {};
  sigaction(SIGINT, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_DFL) << "the disposition from before is back";
}

}  // namespace
}  // namespace rumo
