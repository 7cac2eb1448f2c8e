// The vanhost program as a user runs it: its command line, its data file
// errors and a call to the demo host that ends with SIGTERM.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/scripted_caller.h"

namespace rumo::host {
namespace {

using ::testing::HasSubstr;
using testing::TcpCaller;

// A running vanhost with its standard output and error on pipes.
class Program {
 public:
  explicit Program(std::vector<std::string> args) {
    std::array<int, 2> out{};
    std::array<int, 2> err{};
    // Close-on-exec shuts the child's original pipe ends when vanhost starts. The copies that dup2
    // makes at 1 and 2 do not inherit the flag and stay open.
    if (pipe2(out.data(), O_CLOEXEC) != 0 || pipe2(err.data(), O_CLOEXEC) != 0) std::abort();
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], 1);
      dup2(err[1], 2);
      // The pointers lead into the strings of args, which must stay unchanged until execv. The
      // list has to end with a null pointer.
      std::vector<char*> argv{const_cast<char*>(VANHOST_PROGRAM)};
      for (std::string& arg : args) argv.push_back(arg.data());
      argv.push_back(nullptr);
      execv(VANHOST_PROGRAM, argv.data());
      // Reached only if execv fails. _exit leaves without running the exit handlers or flushing
      // the buffers copied from the test process, and 127 is none of the codes the tests expect.
      _exit(127);
    }
    // The parent must give up its write ends, or reading to the end of the pipe would still block
    // after the program has exited.
    close(out[1]);
    close(err[1]);
    out_ = out[0];
    err_ = err[0];
  }
  ~Program() {
    // Covers a test that leaves early, for instance at a failed ASSERT, before it has called Wait.
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(out_);
    close(err_);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // One line of standard output, waiting at most a generous deadline.
  std::string OutputLine() {
    std::string line;
    char c = 0;
    while (line.find('\n') == std::string::npos) {
      pollfd ready{out_, POLLIN, 0};
      // Reading byte by byte takes nothing beyond the line end. The ten seconds apply to each
      // byte; on a timeout or end of file the part read so far is returned without a line feed.
      if (poll(&ready, 1, 10000) <= 0 || read(out_, &c, 1) != 1) break;
      line += c;
    }
    return line;
  }
  // Waits for the end; returns the exit code (-1 for a signal).
  int Wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    // The process has been reaped and its number may be reused, so the destructor must not signal
    // it.
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Reads until the pipe closes, which happens when the program ends; call it after Wait, or it
  // blocks.
  [[nodiscard]] std::string Errors() const { return ReadAll(err_); }
  void Signal(int signal) const { kill(pid_, signal); }

 private:
  static std::string ReadAll(int fd) {
    std::string text;
    std::array<char, 512> buffer{};
    for (ssize_t n; (n = read(fd, buffer.data(), buffer.size())) > 0;) {
      text.append(buffer.data(), static_cast<std::size_t>(n));
    }
    return text;
  }

  pid_t pid_ = -1;
  int out_ = -1;
  int err_ = -1;
};

// The process id keeps test runs at the same time from sharing a file.
std::string TempPath(const char* name) {
  return (std::ostringstream() << ::testing::TempDir() << "vanhost_" << getpid() << "_" << name).str();
}

TEST(VanhostProgram, AMalformedDataFileStopsItWithTheFileAndLine) {
  const std::string path = TempPath("bad.json");
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // program starts. The bad value stands on its third line, hence the 3 in the expected message.
  std::ofstream(path)
      << "{\n  \"users\": [\n    {\"id\": \"A\", \"password\": \"x\", \"refusal\": \"often\"}\n  ]\n}\n";
  Program program({"--port", "0", "--data", path});
  EXPECT_EQ(program.Wait(), 1);
  EXPECT_THAT(program.Errors(), HasSubstr(path + ":3: /users/0/refusal: unknown refusal \"often\""));
  std::remove(path.c_str());
}

TEST(VanhostProgram, AWrongCommandLineIsExplained) {
  // An option without its value, a port that is no number, and an unknown option. All give exit
  // code 2, unlike the 1 for a bad data file.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--data"}, std::vector<std::string>{"--port", "x", "--data", "d.json"},
        std::vector<std::string>{"--port", "0", "--verbose", "1"}}) {
    Program program(args);
    EXPECT_EQ(program.Wait(), 2);
    EXPECT_THAT(program.Errors(), HasSubstr("vanhost"));
  }
}

TEST(VanhostProgram, ServesTheDemoHostUntilSigterm) {
  const std::string transcript = TempPath("transcript.txt");
  // Port 0 lets the system pick a free one. The program prints its choice, and waiting for that
  // line also ensures it is listening before the caller connects.
  Program program({"--port", "0", "--data", VANHOST_DEMO_DATA, "--transcript", transcript});
  const std::string listening = program.OutputLine();
  ASSERT_THAT(listening, HasSubstr("vanhost: listening on 127.0.0.1:"));
  const int port = std::atoi(listening.substr(listening.rfind(':') + 1).c_str());
  {
    TcpCaller caller(static_cast<std::uint16_t>(port));
    EXPECT_THAT(caller.LogIn("RUM00001", "wakaba"), HasSubstr("【到着】"));
    program.Signal(SIGTERM);
    EXPECT_TRUE(caller.ReadToEnd()) << "the host hangs up as it stops";
  }
  EXPECT_EQ(program.Wait(), 0);
  // Read only after the program has exited, when the transcript is complete.
  std::ifstream file(transcript);
  const std::string recorded((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_THAT(recorded, HasSubstr("[1]      0.000 -- call answered\n"));
  EXPECT_THAT(recorded, HasSubstr(" C> PCVAN\n"));
  EXPECT_THAT(recorded, HasSubstr("H~ 番号またはコマンド=\n"));
  EXPECT_THAT(recorded, HasSubstr("C> <hidden>\n"));
  EXPECT_THAT(recorded, ::testing::Not(HasSubstr("wakaba")));
  std::remove(transcript.c_str());
}

}  // namespace
}  // namespace rumo::host
