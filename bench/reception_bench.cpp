// Reception throughput: 64 MB of host text through ProcessReceivedByte with
// the echo to the console model and the global and service logs capturing,
// beside a plain read-and-write copy of the same bytes to a file. Goals: at
// least 50 MB/s, and no slower than 4x the copy.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/program.h"
#include "dialogue/process_received_byte.h"
#include "platform/sjis_text.h"
#include "platform/virtual_clock.h"

namespace rumo {
namespace {

constexpr std::size_t kTextBytes = std::size_t{64} * 1024 * 1024;
constexpr double kMegabyte = 1024.0 * 1024.0;

// A listing and a message as the host sends them: mostly Japanese lines with
// ASCII numbers and IDs, the odd colour sequence, empty lines, prompts.
std::string HostText() {
  const std::array<std::string, 8> lines = {
      Sjis("#0012/0345 ＲＥ：モデムの設定について"),
      "  12 96/01/15 PCV12345 " + Sjis("　先日の件ですが、設定を変えたら繋がるようになりました"),
      Sjis("　こんにちは。通信速度を２４００ｂｐｓから９６００ｂｐｓに上げてみました。"),
      "\x1b[33m" + Sjis("【お知らせ】") + "\x1b[m " + Sjis("ｼｽﾃﾑ ﾒﾝﾃﾅﾝｽ のため 01:00 から停止します"),
      "",
      "ATZ OK 0123456789 abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ",
      Sjis("リターンキーを押して下さい"),
      Sjis("番号またはコマンド="),
  };
  std::string block;
  for (int i = 0; i < 64; ++i) block += lines[i % lines.size()] + "\r\n";
  std::string text;
  text.reserve(kTextBytes + block.size());
  while (text.size() < kTextBytes) text += block;
  text.resize(kTextBytes);
  return text;
}

const std::string& Text() {
  static const std::string text = HostText();
  return text;
}

struct TempDir {
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rumo-bench-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~TempDir() { std::filesystem::remove_all(path); }
  [[nodiscard]] std::string File(const char* name) const { return (path / name).string(); }
  std::filesystem::path path;
};

// Each benchmark's rate, for the ratio printed at the end.
struct Rates {
  double reception = 0;
  double copy = 0;
};
Rates gRates;

double MegabytesPerSecond(std::size_t bytes, std::chrono::steady_clock::duration elapsed) {
  return static_cast<double>(bytes) / kMegabyte / std::chrono::duration<double>(elapsed).count();
}

// Arguments: echo on, logs capturing. The goal is for both on; the other
// three show where the time goes.
void Reception(benchmark::State& state) {
  const bool echo = state.range(0) != 0;
  const bool capture = state.range(1) != 0;
  const std::string& text = Text();
  TempDir dir;
  VirtualClock clock;
  Machine machine(clock);
  OpenLine(machine.line);
  Program program(machine);
  program.call.carrierPresent = true;
  program.config.config.globalRecording = 1;
  ReceptionState& r = program.reception;
  r.showHostText = echo;
  r.globalCapture = r.serviceCapture = r.serviceLogOpen = capture;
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
      while (!ring.Empty()) ProcessReceivedByte(program);
    }
    elapsed += std::chrono::steady_clock::now() - start;
  }
  if (echo && capture) gRates.reception = MegabytesPerSecond(text.size() * state.iterations(), elapsed);
  state.SetBytesProcessed(static_cast<std::int64_t>(text.size() * state.iterations()));
}
BENCHMARK(Reception)
    ->ArgNames({"echo", "logs"})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The same bytes read from a file and written to another in ring-sized blocks.
void PlainCopy(benchmark::State& state) {
  const std::string& text = Text();
  TempDir dir;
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
  if (rates.reception > 0 && rates.copy > 0) {
    std::printf(
        "reception %.0f MB/s, plain copy %.0f MB/s: copy/reception %.2fx (goals: >= 50 MB/s, <= 4x)\n",
        rates.reception, rates.copy, rates.copy / rates.reception);
  }
  return 0;
}
