// End-to-end reception on the real clock: the program dials through the
// built-in modem (unpaced) to a loopback host that floods 32 MiB of host text
// and hangs up, and takes it the terminal loop's way (ProcessReceivedRun and
// Pump, the keys looked at, the call clock shown) with the echo to the screen
// model and the global log on. Beside it, in the same run, nc and a plain
// socket read into a file take the same flood. Goal: >= 100 MiB/s.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "core/program.h"
#include "dialogue/line_capture.h"
#include "dialogue/process_received_byte.h"
#include "flood.h"
#include "loopback_listener.h"
#include "platform/line/tcp_call.h"
#include "platform/line/virtual_modem.h"
#include "platform/machine/key_wait.h"
#include "platform/machine/line_send.h"
#include "platform/machine/real_clock.h"
#include "startup/init_reception.h"
#include "startup/keys_during_reception.h"
#include "temp_dir.h"

namespace rumo {
namespace {

using Steady = std::chrono::steady_clock;

// Every wait of the benchmark ends by these, so a broken far end cannot hang it.
constexpr int kAcceptTimeoutMs = 10000;
constexpr auto kFloodTimeLimit = std::chrono::seconds(120);
constexpr Micros kDialTimeLimit = 10'000'000;

extern "C" char** environ;

// The host: takes one call, sends the whole flood and hangs up.
class Flooder {
 public:
  Flooder() : listener_(ListenOnLoopback(port_)) {
    if (port_ != 0) thread_ = std::thread([this] { Run(); });
  }
  ~Flooder() {
    if (thread_.joinable()) thread_.join();
  }
  Flooder(const Flooder&) = delete;
  Flooder& operator=(const Flooder&) = delete;

  [[nodiscard]] int Port() const { return port_; }
  [[nodiscard]] std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }

 private:
  void Run() {
    pollfd p{listener_.Get(), POLLIN, 0};
    if (poll(&p, 1, kAcceptTimeoutMs) <= 0) return;
    const UniqueFd call(accept4(listener_.Get(), nullptr, nullptr, SOCK_CLOEXEC));
    const std::string& text = Flood();
    for (std::size_t sent = 0; call.Valid() && sent < text.size();) {
      const ssize_t n = send(call.Get(), text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += static_cast<std::size_t>(n);
    }
  }

  int port_ = 0;
  UniqueFd listener_;
  std::thread thread_;
};

// Each benchmark's rate, for the ratios printed at the end.
struct Rates {
  double rumo = 0;
  double nc = 0;
  double copy = 0;
};
Rates gRates;

// The program, as after its own dial: the modem, the terminal's keys (a
// terminal nobody types on), a display, the reception state of start-up.
struct Station {
  explicit Station(int keyFd) : keys(keyFd) {
    machine.display = &display;
    machine.keys = &keys;
    machine.line.backend = &modem;
    InitReception(program);
    program.keysDuringReception = &KeysDuringReception;
    OpenLine(machine.line);
    program.reception.showHostText = true;
  }

  // ATDT and the wait for CONNECT, the modem's answers shown as the terminal shows them.
  bool Dial(const std::string& address) {
    SendLine(machine, String255("ATDT" + address));
    const Micros end = clock.Now() + kDialTimeLimit;
    while (!CarrierDetect(machine.line) && clock.Now() < end) {
      ProcessReceivedRun(program);
      Pump(machine, kDialTimeLimit / 100);
    }
    if (!CarrierDetect(machine.line)) return false;
    program.call.carrierPresent = true;
    StartTimer(machine.timer, clock.Now());
    machine.timer.clockShown = true;
    return true;
  }

  // The terminal loop's reception until the host has hung up and all it
  // sent is taken; false when that took too long.
  bool ReceiveCall() {
    const ReceiveRing& ring = machine.line.ring;
    const auto limit = Steady::now() + kFloodTimeLimit;
    while (Steady::now() < limit) {
      static_cast<void>(KeyWaiting(machine));
      ProcessReceivedRun(program);
      if (!CarrierDetect(machine.line) && ring.Empty()) return true;
      if (!KeyWaiting(machine) && ring.Empty()) Pump(machine);
    }
    return false;
  }

  RealClock clock;
  Machine machine{clock};
  NullDisplay display;
  TtyKeySource keys;
  VirtualModem modem{"", false};
  Program program{machine};
};

void RumoTerminal(benchmark::State& state) {
  test::TempDir dir;
  std::array<int, 2> keyPipe{};
  if (pipe2(keyPipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
    state.SkipWithError("no pipe for the keys");
    return;
  }
  const UniqueFd keysIn(keyPipe[0]);
  const UniqueFd keysOut(keyPipe[1]);
  Steady::duration elapsed{};
  for (auto _ : state) {
    Flooder host;
    Station station(keysIn.Get());
    Program& program = station.program;
    program.config.config.globalRecording = 1;
    const std::string log = dir.File("GLOBAL.LOG");
    std::filesystem::remove(log);
    program.logs.global.OpenAppend(log);
    if (host.Port() == 0 || !station.Dial(host.Address())) {
      state.SkipWithError("the modem did not connect");
      return;
    }
    const auto start = Steady::now();
    const bool whole = station.ReceiveCall();
    const Steady::duration took = Steady::now() - start;
    elapsed += took;
    state.SetIterationTime(std::chrono::duration<double>(took).count());
    EndGlobalCapture(program);
    if (!whole || !HoldsFlood(log)) {
      state.SkipWithError("the global log does not hold the flood");
      return;
    }
  }
  gRates.rumo = MebibytesPerSecond(Flood().size() * state.iterations(), elapsed);
  state.SetBytesProcessed(static_cast<std::int64_t>(Flood().size() * state.iterations()));
}
BENCHMARK(RumoTerminal)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// nc into a file; skipped where nc is not installed.
void NcIntoFile(benchmark::State& state) {
  test::TempDir dir;
  const std::string out = dir.File("NC.OUT");
  Steady::duration elapsed{};
  for (auto _ : state) {
    Flooder host;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string port = std::to_string(host.Port());
    std::vector<char*> argv = {const_cast<char*>("nc"), const_cast<char*>("-d"),
                               const_cast<char*>("127.0.0.1"), const_cast<char*>(port.c_str()), nullptr};
    const auto start = Steady::now();
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, "nc", &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failed != 0) {
      state.SkipWithError("nc is not installed");
      return;
    }
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
      if (Steady::now() - start > kFloodTimeLimit) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const Steady::duration took = Steady::now() - start;
    elapsed += took;
    state.SetIterationTime(std::chrono::duration<double>(took).count());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !HoldsFlood(out)) {
      state.SkipWithError("nc did not take the whole flood");
      return;
    }
  }
  gRates.nc = MebibytesPerSecond(Flood().size() * state.iterations(), elapsed);
  state.SetBytesProcessed(static_cast<std::int64_t>(Flood().size() * state.iterations()));
}
BENCHMARK(NcIntoFile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// recv into a buffer of the ring's size and write to a file: the floor.
void SocketIntoFile(benchmark::State& state) {
  test::TempDir dir;
  const std::string out = dir.File("COPY.OUT");
  std::vector<char> buffer(kRingCapacity);
  Steady::duration elapsed{};
  for (auto _ : state) {
    Flooder host;
    const auto start = Steady::now();
    TcpCall call{""};
    TcpCall::Status status = call.Dial(host.Address(), 0);
    while (status == TcpCall::Status::kConnecting) {
      pollfd p{call.Fd(), POLLOUT, 0};
      poll(&p, 1, kAcceptTimeoutMs);
      status = call.Continue(std::span(&p, 1), 0);
    }
    const UniqueFd file(open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    bool whole = status == TcpCall::Status::kConnected && file.Valid();
    while (whole) {
      pollfd p{call.Fd(), POLLIN, 0};
      if (poll(&p, 1, kAcceptTimeoutMs) <= 0) {
        whole = false;
        break;
      }
      const ssize_t n = recv(call.Fd(), buffer.data(), buffer.size(), MSG_DONTWAIT);
      if (n == 0) break;
      if (n > 0 && write(file.Get(), buffer.data(), static_cast<std::size_t>(n)) != n) whole = false;
    }
    const Steady::duration took = Steady::now() - start;
    elapsed += took;
    state.SetIterationTime(std::chrono::duration<double>(took).count());
    call.HangUp();
    if (!whole || !HoldsFlood(out)) {
      state.SkipWithError("the copy did not take the whole flood");
      return;
    }
  }
  gRates.copy = MebibytesPerSecond(Flood().size() * state.iterations(), elapsed);
  state.SetBytesProcessed(static_cast<std::int64_t>(Flood().size() * state.iterations()));
}
BENCHMARK(SocketIntoFile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace rumo

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const rumo::Rates& rates = rumo::gRates;
  if (rates.rumo > 0) {
    std::printf("rumo %.0f MiB/s (goal >= 100)", rates.rumo);
    if (rates.nc > 0) std::printf(", nc %.0f MiB/s: nc/rumo %.2fx", rates.nc, rates.nc / rates.rumo);
    if (rates.copy > 0)
      std::printf(", socket copy %.0f MiB/s: copy/rumo %.2fx", rates.copy, rates.copy / rates.rumo);
    std::printf("\n");
  }
  return 0;
}
