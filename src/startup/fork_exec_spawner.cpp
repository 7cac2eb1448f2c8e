// As system(3) does it: the child shares the terminal's process group, so a
// Ctrl-C typed at it reaches the program too, which ignores SIGINT and SIGQUIT
// until the child has ended.
#include "startup/fork_exec_spawner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>

namespace rumo {
namespace {

constexpr int kExecFailed = 127;
constexpr std::array kChildDefaultSignals = {SIGINT, SIGQUIT, SIGPIPE};

void SetDisposition(int signal, void (*handler)(int), struct sigaction* previous) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, previous);
}

// After fork: only async-signal-safe calls. The line's descriptors are not
// the child's, so that nothing it leaves running keeps the call up.
[[noreturn]] void ExecChild(char* const* args) {
  for (const int signal : kChildDefaultSignals) SetDisposition(signal, SIG_DFL, nullptr);
  close_range(STDERR_FILENO + 1, UINT_MAX, 0);
  execvp(args[0], args);
  _exit(kExecFailed);
}

}  // namespace

void ForkExecSpawner::Run(const std::vector<std::string>& argv) {
  if (argv.empty()) return;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);

  struct sigaction savedInt {};
  struct sigaction savedQuit {};
  SetDisposition(SIGINT, SIG_IGN, &savedInt);
  SetDisposition(SIGQUIT, SIG_IGN, &savedQuit);
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) ExecChild(args.data());
  if (pid > 0) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  sigaction(SIGINT, &savedInt, nullptr);
  sigaction(SIGQUIT, &savedQuit, nullptr);
}

void ForkExecSpawner::Print(std::string_view utf8Line) {
  std::string text(utf8Line);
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
