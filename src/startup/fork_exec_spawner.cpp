// As system(3) does it: the child shares the terminal's process group, so a
// Ctrl-C typed at it reaches the program too, which ignores SIGINT and SIGQUIT
// until the child has ended.
#include "startup/fork_exec_spawner.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include "platform/utilities/signal_table.h"

namespace rumo {
namespace {

constexpr int kExecFailed = 127;
// As a shell reports a program a signal ended.
constexpr int kSignalled = 128;

// After fork: only async-signal-safe calls. The line's descriptors are not
// the child's, so that nothing it leaves running keeps the call up; only the
// pipe that reports a failed exec stays (closed by the exec itself).
[[noreturn]] void ExecChild(char* const* args, int failurePipe, std::optional<mode_t> mask) {
  DefaultSignalsForChild();
  if (mask) umask(*mask);
  if (failurePipe > STDERR_FILENO + 1)
    close_range(STDERR_FILENO + 1, static_cast<unsigned>(failurePipe) - 1, 0);
  close_range(static_cast<unsigned>(failurePipe) + 1, UINT_MAX, 0);
  execvp(args[0], args);
  const int error = errno;
  static_cast<void>(write(failurePipe, &error, sizeof error));
  _exit(kExecFailed);
}

// The child's errno when its exec failed; 0 when the program started.
int ExecFailure(int failurePipe) {
  int error = 0;
  ssize_t n = 0;
  do n = read(failurePipe, &error, sizeof error);
  while (n < 0 && errno == EINTR);
  return n == static_cast<ssize_t>(sizeof error) ? error : 0;
}

}  // namespace

int ForkExecSpawner::Run(const std::vector<std::string>& argv) {
  if (argv.empty()) return kNotStarted;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);

  SignalHook<SignalHolder::kChildProgram> childsSignals;
  HookSignals(childsSignals);
  std::fflush(nullptr);
  std::array<int, 2> failure{-1, -1};
  int error = pipe2(failure.data(), O_CLOEXEC) == 0 ? 0 : errno;
  const pid_t pid = error == 0 ? fork() : -1;
  if (pid == 0) ExecChild(args.data(), failure[1], childUmask_);
  if (pid < 0 && error == 0) error = errno;
  if (failure[1] >= 0) close(failure[1]);
  int status = 0;
  if (pid > 0) {
    error = ExecFailure(failure[0]);
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  if (failure[0] >= 0) close(failure[0]);
  UnhookSignals(childsSignals);
  if (error != 0) {
    Print("cannot start " + argv[0] + ": " + std::strerror(error));
    return kNotStarted;
  }
  if (WIFSIGNALED(status)) return kSignalled + WTERMSIG(status);
  return WEXITSTATUS(status);
}

void ForkExecSpawner::Print(std::string_view line) {
  std::string text(line);
  text += '\n';
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(STDOUT_FILENO, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace rumo
