// Serial reception on the real clock: a writer floods 32 MiB of host text into
// a pseudo-terminal's master side, and the program takes it from the slave
// through SerialPort the terminal loop's way (ProcessReceivedRun, the
// line-loss check that asks for CD, Pump; the keys looked at, the echo to
// the screen model and the global log on), with modem lines that say CS and
// CD are on and count how often they are read (on a USB adapter each read is
// a transfer of its own). Beside it, in the same run, picocom reads the same
// flood from a pty of its own into a file (skipped where picocom is not
// installed: it is the Debian package picocom).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "core/program.h"
#include "dialogue/line_capture.h"
#include "dialogue/process_received_byte.h"
#include "flood.h"
#include "line/end_of_call.h"
#include "platform/line/modem_lines.h"
#include "platform/line/serial_port.h"
#include "platform/machine/key_wait.h"
#include "platform/machine/real_clock.h"
#include "startup/init_reception.h"
#include "startup/keys_during_reception.h"
#include "temp_dir.h"

namespace rumo {
namespace {

using Steady = std::chrono::steady_clock;

constexpr auto kFloodTimeLimit = std::chrono::seconds(120);
// picocom ends after this long without a byte; the time is not counted.
constexpr int kPicocomIdleMs = 3000;
constexpr int kWriterPatienceMs = 5000;

extern "C" char** environ;

// A pseudo-terminal whose master side a thread floods once started.
class PtyFlood {
 public:
  PtyFlood() : master_(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
    if (!master_.Valid() || grantpt(master_.Get()) != 0 || unlockpt(master_.Get()) != 0) return;
    slave_ = ptsname(master_.Get());
    // The slave keeps its settings only while someone holds it open.
    holder_.Reset(open(slave_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
  }
  ~PtyFlood() {
    if (thread_.joinable()) thread_.join();
  }
  PtyFlood(const PtyFlood&) = delete;
  PtyFlood& operator=(const PtyFlood&) = delete;

  [[nodiscard]] bool Ready() const { return holder_.Valid(); }
  [[nodiscard]] const std::string& Slave() const { return slave_; }
  // Whether the reader has made the slave raw.
  [[nodiscard]] bool Raw() const {
    termios t{};
    return tcgetattr(holder_.Get(), &t) == 0 && (t.c_lflag & ICANON) == 0;
  }
  // The flood, given up when the reader takes nothing for a while.
  void Start() {
    thread_ = std::thread([this] {
      const std::string& text = Flood();
      for (std::size_t sent = 0; sent < text.size();) {
        pollfd p{master_.Get(), POLLOUT, 0};
        if (poll(&p, 1, kWriterPatienceMs) <= 0) return;
        const ssize_t n = write(master_.Get(), text.data() + sent, text.size() - sent);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
      }
    });
  }

 private:
  UniqueFd master_;
  UniqueFd holder_;
  std::string slave_;
  std::thread thread_;
};

struct Rates {
  double rumo = 0;
  double picocom = 0;
};
Rates gRates;

// A modem's lines with CS and CD on, counting the reads; each read may take
// the time a USB adapter's control transfer takes.
class CountingLines final : public ModemLines {
 public:
  explicit CountingLines(std::chrono::microseconds cost) : cost_(cost) {}
  bool Read(int& bits) noexcept override {
    ++reads;
    for (const auto end = Steady::now() + cost_; Steady::now() < end;) {
    }
    bits = TIOCM_CTS | TIOCM_CAR | TIOCM_DSR;
    return true;
  }
  void Switch(int /*bits*/, bool /*on*/) noexcept override {}
  std::size_t reads = 0;

 private:
  std::chrono::microseconds cost_;
};

// The program in the terminal with a call up on the serial port.
struct Station {
  Station(int keyFd, LineBackend& port) : keys(keyFd) {
    machine.display = &display;
    machine.keys = &keys;
    machine.line.backend = &port;
    InitReception(program);
    program.keysDuringReception = &KeysDuringReception;
    OpenLine(machine.line);
    program.reception.showHostText = true;
    program.call.carrierPresent = true;
    StartTimer(machine.timer, clock.Now());
    machine.timer.clockShown = true;
  }

  // The terminal loop's reception until the whole flood has been taken:
  // every byte passes through the ring, which each turn empties.
  bool ReceiveAll() {
    const ReceiveRing& ring = machine.line.ring;
    const auto limit = Steady::now() + kFloodTimeLimit;
    std::size_t received = 0;
    while (Steady::now() < limit) {
      static_cast<void>(KeyWaiting(machine));
      received += ring.Fill();
      ProcessReceivedRun(program);
      if (CheckLineLoss(program)) return false;
      if (received >= Flood().size() && ring.Empty()) return true;
      if (!KeyWaiting(machine) && ring.Empty()) Pump(machine);
    }
    return false;
  }

  RealClock clock;
  Machine machine{clock};
  NullDisplay display;
  TtyKeySource keys;
  Program program{machine};
};

void RumoSerial(benchmark::State& state) {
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
    PtyFlood pty;
    CountingLines lines{std::chrono::microseconds(state.range(0))};
    std::string error;
    std::unique_ptr<SerialPort> port = pty.Ready() ? SerialPort::Open(pty.Slave(), error, &lines) : nullptr;
    if (!port) {
      state.SkipWithError(("no pseudo-terminal: " + error).c_str());
      return;
    }
    port->SetSpeed(38400);
    Station station(keysIn.Get(), *port);
    Program& program = station.program;
    program.config.config.globalRecording = 1;
    const std::string log = dir.File("GLOBAL.LOG");
    std::filesystem::remove(log);
    program.logs.global.OpenAppend(log);
    const auto start = Steady::now();
    pty.Start();
    const bool whole = station.ReceiveAll();
    const Steady::duration took = Steady::now() - start;
    elapsed += took;
    state.SetIterationTime(std::chrono::duration<double>(took).count());
    EndGlobalCapture(program);
    state.counters["line_reads"] = static_cast<double>(lines.reads);
    if (!whole || !HoldsFlood(log)) {
      state.SkipWithError("the global log does not hold the flood");
      return;
    }
  }
  if (state.range(0) == 0) gRates.rumo = MebibytesPerSecond(Flood().size() * state.iterations(), elapsed);
  state.SetBytesProcessed(static_cast<std::int64_t>(Flood().size() * state.iterations()));
}
// The argument: microseconds each read of the modem lines takes (0, and 200
// as on a USB adapter).
BENCHMARK(RumoSerial)->Arg(0)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// picocom on the slave, its output into a file; the clock stops when the
// file holds the whole flood.
void PicocomIntoFile(benchmark::State& state) {
  test::TempDir dir;
  const std::string out = dir.File("PICOCOM.OUT");
  Steady::duration elapsed{};
  for (auto _ : state) {
    PtyFlood pty;
    if (!pty.Ready()) {
      state.SkipWithError("no pseudo-terminal");
      return;
    }
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    const std::string idle = std::to_string(kPicocomIdleMs);
    std::string slave = pty.Slave();
    std::vector<char*> argv = {const_cast<char*>("picocom"),
                               const_cast<char*>("-q"),
                               const_cast<char*>("-b"),
                               const_cast<char*>("38400"),
                               const_cast<char*>("--noreset"),
                               const_cast<char*>("--nolock"),
                               const_cast<char*>("-x"),
                               const_cast<char*>(idle.c_str()),
                               slave.data(),
                               nullptr};
    // A group of its own: picocom's way out signals its whole group.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, "picocom", &files, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    if (failed != 0) {
      state.SkipWithError("picocom is not installed");
      return;
    }
    // picocom has the port once it has made it raw.
    const auto opened = Steady::now() + std::chrono::seconds(10);
    while (!pty.Raw() && Steady::now() < opened) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const auto start = Steady::now();
    pty.Start();
    bool whole = false;
    Steady::duration took{};
    while (Steady::now() - start < kFloodTimeLimit) {
      struct stat st {};
      if (stat(out.c_str(), &st) == 0 && static_cast<std::size_t>(st.st_size) >= Flood().size()) {
        took = Steady::now() - start;
        whole = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    int status = 0;
    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
    if (!whole || !HoldsFlood(out)) {
      state.SkipWithError("picocom did not take the whole flood");
      return;
    }
    elapsed += took;
    state.SetIterationTime(std::chrono::duration<double>(took).count());
  }
  gRates.picocom = MebibytesPerSecond(Flood().size() * state.iterations(), elapsed);
  state.SetBytesProcessed(static_cast<std::int64_t>(Flood().size() * state.iterations()));
}
BENCHMARK(PicocomIntoFile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace rumo

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const rumo::Rates& rates = rumo::gRates;
  if (rates.rumo > 0) {
    std::printf("rumo over the serial port %.1f MiB/s", rates.rumo);
    if (rates.picocom > 0)
      std::printf(", picocom %.1f MiB/s: rumo/picocom %.2fx", rates.picocom, rates.rumo / rates.picocom);
    std::printf("\n");
  }
  return 0;
}
