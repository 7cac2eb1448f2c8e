// Reception throughput: 64 MB of host text through the terminal's
// ProcessReceivedRun (and the dialogues' ProcessReceivedByte) with the echo
// to the console model and the global and service logs capturing, on the
// virtual clock, beside a plain read-and-write copy of the same bytes to a
// file. Goals: at least 50 MB/s, and no slower than 4x the copy.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/program.h"
#include "dialogue/process_received_byte.h"
#include "host_text.h"
#include "platform/machine/virtual_clock.h"
#include "temp_dir.h"

namespace rumo {
namespace {

constexpr std::size_t kTextBytes = std::size_t{64} * 1024 * 1024;
constexpr double kMegabyte = 1024.0 * 1024.0;

const std::string& Text() {
  static const std::string text = MakeHostText(kTextBytes);
  return text;
}

// Each benchmark's rate, for the ratio printed at the end.
struct Rates {
  double run = 0;   // ProcessReceivedRun, echo and logs on
  double byte = 0;  // ProcessReceivedByte, echo and logs on
  double copy = 0;
};
Rates gRates;

double MegabytesPerSecond(std::size_t bytes, std::chrono::steady_clock::duration elapsed) {
  return static_cast<double>(bytes) / kMegabyte / std::chrono::duration<double>(elapsed).count();
}

// Arguments: runs (else byte by byte), echo on, logs capturing. The goal is
// for echo and logs on; the other cases show where the time goes.
void Reception(benchmark::State& state) {
  const bool runs = state.range(0) != 0;
  const bool echo = state.range(1) != 0;
  const bool capture = state.range(2) != 0;
  const std::string& text = Text();
  test::TempDir dir;
  VirtualClock clock;
  Machine machine(clock);
  OpenLine(machine.line);
  Program program(machine);
  program.call.carrierPresent = true;
  program.config.config.globalRecording = 1;
  ReceptionState& r = program.reception;
  r.showHostText = echo;
  r.route.global = r.route.service = capture;
  program.logs.global.OpenAppend(dir.File("GLOBAL.LOG"));
  program.logs.service.OpenAppend(dir.File("SERVICE.LOG"));
  ReceiveRing& ring = machine.line.ring;

  std::chrono::steady_clock::duration elapsed{};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    std::size_t next = 0;
    while (next < text.size()) {
      // The pump's part: as much as the ring takes, in at most two blocks,
      // each one copy as the pump's read(2) into the free span is.
      for (int block = 0; block < 2 && next < text.size(); ++block) {
        const std::span<std::uint8_t> room = ring.FreeSpan();
        const std::size_t n = std::min(room.size(), text.size() - next);
        std::memcpy(room.data(), text.data() + next, n);
        ring.Commit(n);
        next += n;
      }
      if (runs) {
        ProcessReceivedRun(program);
      } else {
        while (!ring.Empty()) ProcessReceivedByte(program);
      }
    }
    elapsed += std::chrono::steady_clock::now() - start;
  }
  if (echo && capture) {
    (runs ? gRates.run : gRates.byte) = MegabytesPerSecond(text.size() * state.iterations(), elapsed);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(text.size() * state.iterations()));
}
BENCHMARK(Reception)
    ->ArgNames({"run", "echo", "logs"})
    ->Args({1, 1, 1})
    ->Args({1, 0, 1})
    ->Args({1, 1, 0})
    ->Args({1, 0, 0})
    ->Args({0, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The same bytes read from a file and written to another in ring-sized blocks.
void PlainCopy(benchmark::State& state) {
  const std::string& text = Text();
  test::TempDir dir;
  const std::string source = dir.File("SOURCE");
  {
    const int fd = ::open(source.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    for (std::size_t done = 0; done < text.size();) {
      const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    ::close(fd);
  }
  std::vector<char> buffer(kRingCapacity);
  std::chrono::steady_clock::duration elapsed{};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    const int out = ::open(dir.File("COPY").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    for (ssize_t n; (n = ::read(in, buffer.data(), buffer.size())) > 0;) {
      if (::write(out, buffer.data(), static_cast<std::size_t>(n)) != n) break;
    }
    ::close(in);
    ::close(out);
    elapsed += std::chrono::steady_clock::now() - start;
  }
  gRates.copy = MegabytesPerSecond(text.size() * state.iterations(), elapsed);
  state.SetBytesProcessed(static_cast<std::int64_t>(text.size() * state.iterations()));
}
BENCHMARK(PlainCopy)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace rumo

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const rumo::Rates& rates = rumo::gRates;
  if (rates.run > 0 && rates.copy > 0) {
    std::printf(
        "reception in runs %.0f MB/s (byte by byte %.0f MB/s), plain copy %.0f MB/s: copy/reception %.2fx "
        "(goals: >= 50 MB/s, <= 4x)\n",
        rates.run, rates.byte, rates.copy, rates.copy / rates.run);
  }
  return 0;
}
