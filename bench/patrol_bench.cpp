// A whole patrol of the demo world through the built-in modem paced at
// 9600 bps to the host in process, on the virtual clock: its time beside the
// line-rate floor (the bytes both ways at 960 bytes/s plus the fixed delays
// of dial and log-in), that floor with the two message boxes the line waits
// on, and the line's idle gaps that make up the rest.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/host_data_file.h"
#include "host/in_process_host.h"
#include "line/call_fixture.h"
#include "patrol/run/patrol_files.h"
#include "patrol/run/run_menu.h"
#include "platform/line/line_backend.h"
#include "platform/line/virtual_modem.h"

namespace rumo {
namespace {

constexpr double kBytesPerSecond = 960.0;
// The Delay ticks of a dial and log-in: the modem's settling after its
// initialisation, before dialling, before the dial command, before the
// greeting.
constexpr Micros kPrescribedDelays = Micros{20 + 20 + 50 + 200} * kMicrosPerTick;
// The two message boxes (150 ticks each) the line waits on: the carrier
// message when the call begins and the patrol's closing one.
constexpr Micros kMessageBoxes = Micros{300} * kMicrosPerTick;
// A pause on the line longer than this (a few byte times) counts as idle.
constexpr Micros kIdleGap = 5'000;

// The modem seen from the DTE, counting the bytes each way and the line's
// idle gaps.
class CountingBackend final : public LineBackend {
 public:
  explicit CountingBackend(LineBackend& inner) : inner_(inner) {}

  void SetSpeed(std::uint32_t bitsPerSecond) override { inner_.SetSpeed(bitsPerSecond); }
  void SetDtr(bool on) override { inner_.SetDtr(on); }
  void SetRts(bool on) override { inner_.SetRts(on); }
  [[nodiscard]] bool ClearToSend() override { return inner_.ClearToSend(); }
  [[nodiscard]] bool CarrierDetect() override { return inner_.CarrierDetect(); }
  [[nodiscard]] bool TxReady(Micros now) override { return inner_.TxReady(now); }
  void Transmit(std::uint8_t byte, Micros now) override {
    inner_.Transmit(byte, now);
    ++sent;
    Moved(now);
    Remember(std::string_view(reinterpret_cast<const char*>(&byte), 1));
  }
  std::size_t Receive(std::span<std::uint8_t> room, Micros now) override {
    const std::size_t n = inner_.Receive(room, now);
    received += n;
    if (n > 0) Moved(now);
    Remember(std::string_view(reinterpret_cast<const char*>(room.data()), n));
    return n;
  }
  Micros PrepareWait(std::vector<pollfd>& fds, bool receive, Micros now) override {
    return inner_.PrepareWait(fds, receive, now);
  }
  void Service(std::span<const pollfd> fds, Micros now) override { inner_.Service(fds, now); }

  std::uint64_t sent = 0;
  std::uint64_t received = 0;
  Micros firstByte = -1;
  Micros lastByte = 0;
  Micros idle = 0;  // the sum of the gaps longer than kIdleGap
  struct Gap {
    Micros at;  // the last byte before it
    Micros length;
    std::string before;  // the last bytes either way before it
  };
  std::vector<Gap> gaps;

 private:
  static constexpr std::size_t kRemembered = 24;
  void Remember(std::string_view bytes) {
    last_ += bytes;
    if (last_.size() > kRemembered) last_.erase(0, last_.size() - kRemembered);
  }
  void Moved(Micros now) {
    if (firstByte < 0) firstByte = now;
    const Micros gap = now - lastByte;
    if (lastByte > 0 && gap > kIdleGap) {
      idle += gap;
      gaps.push_back({lastByte, gap, last_});
    }
    lastByte = now;
  }
  LineBackend& inner_;
  std::string last_;
};

// The gap's bytes printable: control bytes as <XX>.
std::string Printable(std::string_view bytes) {
  std::string out;
  for (const char c : bytes) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7F) {
      out += c;
    } else {
      std::array<char, 8> hex{};
      std::snprintf(hex.data(), hex.size(), "<%02X>", u);
      out += hex.data();
    }
  }
  return out;
}

struct PatrolRun : CallFixture {
  PatrolRun() {
    machine.line.backend = &counting;
    OpenLine(machine.line);
    ConfigRecord& config = program.config.config;
    config.telfeeSpeed = 1;
    config.wallDir = dir.Dir() + "WALL/";
    std::filesystem::create_directories(dir.File("WALL"));
    CreatePatrolFiles(program, dir);
    // Billing, then a SIG, a VAP and a BBS read from its first message.
    StoreDemoPatrol(program);
    auto dengon = ReadRecordAt<ServiceRecord>(program.config.files.sev, 3);
    dengon.boardInterval = 1;
    WriteRecordAt(program.config.files.sev, 3, dengon);
  }
  // "巡回パターン実行", the first access point, the first pattern and
  // "回線 切断", typed at once so that no key waits on the user.
  void Run() {
    Micros at = clock.Now();
    for (const std::string_view key :
         {std::string_view("\x1b[A"), std::string_view("\r"), std::string_view("\r"), std::string_view("\r"),
          std::string_view("\x1b[B"), std::string_view("\r")}) {
      keys.TypeAt(at += 1, key);
    }
    RunMenu(program);
  }

  host::InProcessHost host{host::LoadHostData(RUMO_DEMO_DATA), Ap().phone.View()};
  VirtualModem modem{host, true};
  CountingBackend counting{modem};
};

void PatrolAt9600(benchmark::State& state) {
  double virtualSeconds = 0;
  double floorSeconds = 0;
  std::vector<CountingBackend::Gap> lastGaps;
  for (auto _ : state) {
    PatrolRun run;
    const Micros start = run.clock.Now();
    run.Run();
    const Micros end = run.counting.lastByte;
    const CountingBackend& c = run.counting;
    // From the run's start to the line's last byte: the menu's own screens
    // before the first byte count as the program's time too.
    virtualSeconds = static_cast<double>(end - start) / 1e6;
    floorSeconds = static_cast<double>(c.sent + c.received) / kBytesPerSecond +
                   static_cast<double>(kPrescribedDelays) / 1e6;
    state.counters["bytes_sent"] = static_cast<double>(c.sent);
    state.counters["bytes_received"] = static_cast<double>(c.received);
    state.counters["virtual_s"] = virtualSeconds;
    state.counters["floor_s"] = floorSeconds;
    state.counters["over_floor_pct"] = (virtualSeconds / floorSeconds - 1) * 100;
    const double withBoxes = floorSeconds + static_cast<double>(kMessageBoxes) / 1e6;
    state.counters["floor_with_boxes_s"] = withBoxes;
    state.counters["over_floor_with_boxes_pct"] = (virtualSeconds / withBoxes - 1) * 100;
    state.counters["before_first_byte_s"] = static_cast<double>(c.firstByte - start) / 1e6;
    state.counters["idle_gaps"] = static_cast<double>(c.gaps.size());
    state.counters["idle_s"] = static_cast<double>(c.idle) / 1e6;
    lastGaps = c.gaps;
    state.counters["after_last_byte_s"] = static_cast<double>(run.clock.Now() - end) / 1e6;
  }
  for (const CountingBackend::Gap& gap : lastGaps) {
    std::printf("idle %.3f s at %.3f s after \"%s\"\n", static_cast<double>(gap.length) / 1e6,
                static_cast<double>(gap.at) / 1e6, Printable(gap.before).c_str());
  }
  std::printf("patrol at 9600 bps: %.2f s virtual beside a floor of %.2f s (%+.1f %%)\n", virtualSeconds,
              floorSeconds, (virtualSeconds / floorSeconds - 1) * 100);
}
BENCHMARK(PatrolAt9600)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rumo

BENCHMARK_MAIN();
