// Whole patrols, from the dial to the log-out and the hang-up, through the
// built-in modem.
//
// Paced: the demo home's stored pattern (its PAD, the billing, five
// services, the mail of the log-in) against the demo host in process at
// 9600 bps on the virtual clock, beside the line's floor: the bytes each way
// at 960 a second, those that crossed others on the full-duplex line counted
// once, plus the program's prescribed pauses (the modem's settling, the
// pauses before dialling and the greeting, the message boxes). Goal: within
// 3 %.
//
// Unpaced: a generated world (big_world.h) served by vanhost's TCP server
// in a thread of its own, over loopback on the real clock, beside the host
// floor: the host's own time for the same call to a reader that answers at
// once and drops what it reads (answer_replay.h), plus the same prescribed
// pauses. Goal: within 1.5 times. RUMO's CPU time is its own thread's.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "answer_replay.h"
#include "big_world.h"
#include "config/load_configuration.h"
#include "host/host_data_file.h"
#include "host/in_process_host.h"
#include "line/call_fixture.h"
#include "line_recorder.h"
#include "pad/run/pad_step.h"
#include "patrol/run/patrol.h"
#include "patrol/run/run_over_access_point.h"
#include "platform/line/virtual_modem.h"
#include "platform/machine/real_clock.h"
#include "platform/utilities/console_output.h"
#include "tcp_host.h"

namespace rumo {
namespace {

namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;

constexpr double kBytesPerSecond = 960.0;
constexpr std::string_view kUser = "RUM00002";
constexpr std::string_view kUserPassword = "wakaba";
constexpr std::string_view kDemoNumber = "0399990000";
constexpr std::uint8_t kSpeedIndex9600 = 6;
// A pause on the paced line longer than a few byte times counts as idle; a
// longer one on the unpaced line is worth naming.
constexpr Micros kPacedIdleGap = 5'000;
constexpr Micros kUnpacedIdleGap = 100'000;
// Received bytes closer than one and a half byte times kept the host's half
// of the paced line busy; the modem's bucket holds a tick's worth of bytes.
constexpr LinePacing kPacing9600 = {.busyGap = 1'562, .bucketBytes = 9, .bucketFill = 9'375};
constexpr auto kReplayLimit = std::chrono::minutes(10);

double Seconds(Micros micros) { return static_cast<double>(micros) / 1e6; }
double Seconds(Steady::duration d) { return std::chrono::duration<double>(d).count(); }
double Seconds(const timeval& t) {
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

// A home as vanhost_demo_home prepares it, its access point 1 dialling
// number, loaded into program.
void PrepareHome(Program& program, const std::string& home, std::string_view number) {
  fs::create_directories(home);
  const std::string command = "env -u RUMO_PASSWORD_KEY " + std::string(RUMO_DEMO_HOME) + " " + home + " " +
                              std::string(number) + " " + std::string(kUser) + " " +
                              std::string(kUserPassword) + " >/dev/null";
  if (std::system(command.c_str()) != 0) std::fprintf(stderr, "vanhost_demo_home failed\n");
  CapturedConsole quiet;
  LoadConfiguration(program.config, ProgramPath{home, "RUMO"}, MachineSettings{}, quiet);
  program.config.config.minFreeKb = 0;
}

// Stored pattern 1 over access point 1, logging out at its end, as the run
// menu starts it.
void RunPatternOne(Program& program) {
  PatrolPlan plan;
  plan.pattern = ReadRecordAt<AptRecord>(program.config.files.apt, 0);
  program.run.logoutAfterPatrol = true;
  CheckPadBeforeRun(program, plan, false);
  RunOverAccessPoint(program, 1, &plan, RunLabel::kLogoutChoice);
}

// The figures printed after the benchmarks.
struct PacedFigures {
  double seconds = 0;
  double floor = 0;
  std::uint64_t sent = 0;
  std::uint64_t received = 0;
  std::uint64_t crossing = 0;
  std::uint64_t outsidePauses = 0;  // the bytes that take the line's time
  std::uint64_t ahead = 0;          // those the modem's bucket let through at once
  double pauses = 0;
};
struct UnpacedFigures {
  double seconds = 0;
  double hostSeconds = 0;
  double pauses = 0;
  std::uint64_t received = 0;
  std::uint64_t hostBytes = 0;
  std::uint64_t replayedBytes = 0;
  double user = 0;
  double system = 0;
};
std::optional<PacedFigures> gPaced;
std::optional<UnpacedFigures> gUnpaced;

struct PacedDemo : CallFixture {
  PacedDemo() {
    PrepareHome(program, home, kDemoNumber);
    program.config.config.speedIndex[0] = kSpeedIndex9600;
    program.padStep = &RunPadStep;
    machine.line.backend = &recorder;
    OpenLine(machine.line);
    program.call.carrierPresent = false;
  }

  std::string home = dir.Dir() + "HOME/";
  host::InProcessHost host{host::LoadHostData(RUMO_DEMO_DATA), kDemoNumber};
  VirtualModem modem{host, true};
  LineRecorder recorder{modem, machine.timer, kPacedIdleGap, kPacing9600};
};

void PacedDemoPatrol(benchmark::State& state) {
  for (auto _ : state) {
    PacedDemo run;
    RunPatternOne(run.program);
    const LineRecorder& line = run.recorder;
    if (run.program.call.carrierPresent || line.hostBytes == 0) {
      state.SkipWithError("the demo patrol did not end with its hang-up");
      return;
    }
    PacedFigures f;
    f.seconds = Seconds(line.lastByte - line.firstByte);
    f.sent = line.sent;
    f.received = line.received;
    f.crossing = line.Crossing();
    f.pauses = Seconds(line.pausedByLastByte - line.pausedByFirstByte);
    // The pauses and the bytes that moved outside them at the line's rate,
    // those that crossed others counted once.
    f.outsidePauses = f.sent - line.sentInPauses - f.crossing + f.received - line.receivedInPauses;
    f.ahead = line.receivedAhead;
    f.outsidePauses -= f.ahead;
    f.floor = static_cast<double>(f.outsidePauses) / kBytesPerSecond + f.pauses;
    state.SetIterationTime(f.seconds);
    state.counters["bytes_sent"] = static_cast<double>(f.sent);
    state.counters["bytes_received"] = static_cast<double>(f.received);
    state.counters["over_floor_pct"] = (f.seconds / f.floor - 1) * 100;
    std::printf("paced demo patrol: the line's idle gaps\n");
    line.PrintGaps(kPacedIdleGap);
    gPaced = f;
  }
}

// The program on the real clock, as start-up leaves it, with a home whose
// access point 1 dials the host.
struct UnpacedStation {
  UnpacedStation(const std::string& home, int port) {
    machine.display = &display;
    machine.line.backend = &recorder;
    machine.keyboard.functionKeysDefined = true;
    machine.keyboard.editKeysDefined = true;
    StartTimer(machine.timer, clock.Now());
    OpenLine(machine.line);
    SetScrollRegion(machine.screen, 2, ScrollBottom(machine.screen) + 1);
    PrepareHome(program, home, "127.0.0.1:" + std::to_string(port));
    program.config.config.readAllUnread = 1;
    RegisterBigWorld(program);
  }

  RealClock clock;
  Machine machine{clock};
  NullDisplay display;
  VirtualModem modem{"", false};
  LineRecorder recorder{modem, machine.timer, kUnpacedIdleGap};
  Program program{machine};
};

void UnpacedBigPatrol(benchmark::State& state) {
  for (auto _ : state) {
    test::TempDir dir;
    UnpacedFigures f;
    std::vector<CallerAnswer> answers;
    {
      TcpHost host(BigWorldData(std::string(kUser), std::string(kUserPassword)));
      UnpacedStation station(dir.Dir() + "HOME/", host.port);
      Program& program = station.program;
      // The digest reads the logs back after the line's last byte.
      program.run.writeDigest = false;
      rusage before{};
      getrusage(RUSAGE_THREAD, &before);
      RunPatternOne(program);
      rusage after{};
      getrusage(RUSAGE_THREAD, &after);
      const LineRecorder& line = station.recorder;
      if (program.call.carrierPresent || line.hostBytes == 0) {
        state.SkipWithError("the patrol did not end with its hang-up");
        return;
      }
      f.seconds = Seconds(line.lastByte - line.firstByte);
      f.pauses = Seconds(line.pausedByLastByte - line.pausedByFirstByte);
      f.received = line.received;
      f.hostBytes = line.hostBytes;
      timersub(&after.ru_utime, &before.ru_utime, &after.ru_utime);
      timersub(&after.ru_stime, &before.ru_stime, &after.ru_stime);
      f.user = Seconds(after.ru_utime);
      f.system = Seconds(after.ru_stime);
      std::printf("unpaced patrol: the line's idle gaps\n");
      line.PrintGaps(kUnpacedIdleGap);
      answers = line.answers;
    }
    TcpHost host(BigWorldData(std::string(kUser), std::string(kUserPassword)));
    // In a thread of its own, so that the main thread's system calls are RUMO's.
    Replayed replayed;
    std::thread([&] { replayed = ReplayAnswers(host.port, answers, kReplayLimit); }).join();
    if (!replayed.hungUp) {
      state.SkipWithError("the host did not hang up on the replayed call");
      return;
    }
    f.hostSeconds = Seconds(replayed.took);
    f.replayedBytes = replayed.hostBytes;
    state.SetIterationTime(f.seconds);
    state.counters["bytes_received"] = static_cast<double>(f.received);
    state.counters["over_floor_x"] = f.seconds / (f.hostSeconds + f.pauses);
    gUnpaced = f;
  }
}

}  // namespace
}  // namespace rumo

int main(int argc, char** argv) {
  using namespace rumo;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const auto once = [](benchmark::internal::Benchmark* b) {
    b->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
  };
  once(benchmark::RegisterBenchmark("PacedDemoPatrol", PacedDemoPatrol));
  once(benchmark::RegisterBenchmark("UnpacedBigPatrol", UnpacedBigPatrol));
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (gPaced) {
    const PacedFigures& f = *gPaced;
    std::printf(
        "paced: %llu bytes in, %llu out, %llu of them crossing, %llu let through at once after a "
        "silence; %llu at the line's rate outside the prescribed pauses of %.2f s\n",
        static_cast<unsigned long long>(f.received), static_cast<unsigned long long>(f.sent),
        static_cast<unsigned long long>(f.crossing), static_cast<unsigned long long>(f.ahead),
        static_cast<unsigned long long>(f.outsidePauses), f.pauses);
    std::printf("patrol paced: %.2f s, floor %.2f s (%+.1f %%, goal within 3 %%)\n", f.seconds, f.floor,
                (f.seconds / f.floor - 1) * 100);
  }
  if (gUnpaced) {
    const UnpacedFigures& f = *gUnpaced;
    const double floor = f.hostSeconds + f.pauses;
    std::printf(
        "unpaced: %d services x %d rooms x %d messages, %llu host bytes (%llu replayed); the host's own "
        "%.2f s + prescribed pauses %.2f s; RUMO's CPU %.2f s user, %.2f s system\n",
        kBigServices, kBigRooms, kBigMessages, static_cast<unsigned long long>(f.hostBytes),
        static_cast<unsigned long long>(f.replayedBytes), f.hostSeconds, f.pauses, f.user, f.system);
    std::printf("patrol unpaced: %.2f s, host floor %.2f s (%.2fx, goal within 1.5x)\n", f.seconds, floor,
                f.seconds / floor);
  }
  return 0;
}
