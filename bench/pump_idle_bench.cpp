// Idle cost of the pump: the built-in modem on line to a loopback far end
// that sends nothing, the call clock shown, as CPU time over real time.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <string>

#include "loopback_listener.h"
#include "platform/line/virtual_modem.h"
#include "platform/machine/line_send.h"
#include "platform/machine/machine.h"
#include "platform/machine/real_clock.h"
#include "platform/utilities/unique_fd.h"

namespace rumo {
namespace {

constexpr Micros kSecond = 1000000;
constexpr Micros kIdle = 3 * kSecond;

// Sums user and system time over every thread of the process since it started, so only the
// difference between two calls measures an interval.
double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void PumpIdleOnLine(benchmark::State& state) {
  int port = 0;
  const UniqueFd listener = ListenOnLoopback(port);
  // The port doubles as the success flag: it stays 0 unless the listener was set up.
  if (port == 0) {
    state.SkipWithError("no loopback socket");
    return;
  }
  RealClock clock;
  Machine machine(clock);
  VirtualModem modem("", false);
  NullDisplay display;
  machine.line.backend = &modem;
  machine.display = &display;
  StartTimer(machine.timer, clock.Now());
  OpenLine(machine.line);
  SendLine(machine, String255("ATDT127.0.0.1:" + std::to_string(port)));
  // Dialling gets five seconds, pumped with a 100 ms argument so that carrier and deadline are
  // checked again between calls.
  const Micros dialEnd = clock.Now() + 5 * kSecond;
  while (!CarrierDetect(machine.line) && clock.Now() < dialEnd) Pump(machine, kSecond / 10);
  if (!CarrierDetect(machine.line)) {
    state.SkipWithError("the modem did not connect");
    return;
  }
  // Held until the function returns, since closing this end would drop the call during the
  // measurement.
  const UniqueFd call(accept(listener.Get(), nullptr, nullptr));
  machine.timer.clockShown = true;

  for (auto _ : state) {
    const double cpuBefore = CpuSeconds();
    const Micros start = clock.Now();
    int pumps = 0;
    while (clock.Now() - start < kIdle) {
      Pump(machine, kIdle - (clock.Now() - start));
      // Nothing here reads the ring, so received bytes are dropped rather than left to pile up.
      machine.line.ring.DiscardUnread();
      ++pumps;
    }
    // Divides by the measured time, not kIdle, because the last pump can end late.
    const double elapsed = static_cast<double>(clock.Now() - start) / kSecond;
    // For example, 0.03 CPU seconds over 3 seconds gives 1 percent.
    state.counters["cpu_percent"] = 100 * (CpuSeconds() - cpuBefore) / elapsed;
    state.counters["wakeups_per_s"] = pumps / elapsed;
  }
}
BENCHMARK(PumpIdleOnLine)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace rumo

BENCHMARK_MAIN();
