// Quick VAN on a 9600 bps line with the real clock: the program dials
// vanhost's TCP server through the built-in modem, paced at the line speed,
// logs in, and downloads a file from the download library, or uploads one
// into it. Beside the protocol's ceiling at that speed, and beside ZMODEM
// (lrzsz's sz into rz) over a relay paced at the same speed. The file's size
// is --qv_bytes=N (default 1 MiB: about 18 minutes a direction).
// Goal: within 2 % of the ceiling.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "config/record_file.h"
#include "core/program.h"
#include "dialogue/send_command.h"
#include "dialogue/wait_prompt.h"
#include "host/host_server.h"
#include "line/dial_access_point.h"
#include "line/login.h"
#include "line/password_scramble.h"
#include "loopback_listener.h"
#include "paced_relay.h"
#include "platform/line/virtual_modem.h"
#include "platform/machine/real_clock.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "quickvan/transfer/quickvan_receive.h"
#include "quickvan/transfer/quickvan_send.h"
#include "tcp_host.h"
#include "temp_dir.h"

namespace rumo {
namespace {

using Steady = std::chrono::steady_clock;

constexpr std::uint32_t kLineBitsPerSecond = 9600;
constexpr double kLineBytesPerSecond = kLineBitsPerSecond / 10.0;
constexpr std::uint8_t kSpeedIndex9600 = 6;
constexpr std::string_view kUser = "RUM00001";
constexpr std::string_view kPassword = "wakaba";
constexpr std::string_view kFileName = "DATA.BIN";
// Every wait of the dialogue ends by this, so a broken host cannot hang it.
constexpr Micros kDialogueLimit = 60'000'000;
constexpr int kAcceptTimeoutMs = 10000;

extern "C" char** environ;

std::size_t gFileBytes = std::size_t{1} << 20;

std::string PatternFile(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
  return bytes;
}

const std::string& File() {
  static const std::string file = PatternFile(gFileBytes);
  return file;
}

bool FileHolds(const std::string& path, const std::string& expected) {
  std::error_code error;
  if (std::filesystem::file_size(path, error) != expected.size() || error) return false;
  std::ifstream in(path, std::ios::binary);
  std::string bytes(expected.size(), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes == expected;
}

// Quick VAN's bytes on the line for a file of size bytes, by its framing:
// the sender's SINIT, VFILE, data blocks (one more than the whole records),
// VENQ and EOT; and the replies it must wait for, which the line carries
// between them: NAK, RINIT, VRPOS, VSTAT and ACK. The acknowledgements of
// the data phase cross the data on the other half of the full-duplex line.
struct QuickVanLineBytes {
  std::uint64_t sender = 0;
  std::uint64_t awaitedReplies = 0;
};
QuickVanLineBytes CeilingBytes(std::uint64_t size) {
  constexpr std::uint64_t kBlock = 132;
  const std::uint64_t dataBlocks = size / 128 + 1;
  return {.sender = kBlock * (dataBlocks + 3) + 1, .awaitedReplies = 1 + 10 + 5 + 6 + 1};
}

double CeilingRate(std::uint64_t size) {
  const QuickVanLineBytes bytes = CeilingBytes(size);
  return kLineBytesPerSecond * static_cast<double>(size) /
         static_cast<double>(bytes.sender + bytes.awaitedReplies);
}

// One direction's figures, for the lines printed at the end.
struct Figures {
  double rate = 0;  // payload bytes per second
  std::uint64_t sent = 0;
  std::uint64_t replies = 0;
};
struct Results {
  std::optional<Figures> download;
  std::optional<Figures> upload;
  std::optional<Figures> zmodem;
};
Results gResults;

double Seconds(Steady::duration elapsed) { return std::chrono::duration<double>(elapsed).count(); }

host::HostData LibraryHost() {
  host::HostData data;
  data.users = {{std::string(kUser), std::string(kPassword), host::Refusal::kNone, {}, {}, {}, {}}};
  data.downloads = {{std::string(kFileName), File()}};
  return data;
}

UniqueFd ConnectLoopback(int port) {
  UniqueFd fd(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  if (connect(fd.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return {};
  return fd;
}

// The host behind an unpaced relay that counts the bytes each way: the
// modem dials the relay, the relay calls the host.
struct CountedHost {
  CountedHost()
      : listener(ListenOnLoopback(port)),
        relay(
            [this]() -> std::array<UniqueFd, 2> {
              pollfd p{listener.Get(), POLLIN, 0};
              if (poll(&p, 1, kAcceptTimeoutMs) <= 0) return {};
              return {UniqueFd(accept4(listener.Get(), nullptr, nullptr, SOCK_CLOEXEC)),
                      ConnectLoopback(host.port)};
            },
            0) {}

  [[nodiscard]] std::uint64_t ToHost() const { return relay.Moved(PacedRelay::kAToB); }
  [[nodiscard]] std::uint64_t FromHost() const { return relay.Moved(PacedRelay::kBToA); }

  TcpHost host{LibraryHost()};
  int port = 0;
  UniqueFd listener;
  PacedRelay relay;
};

// The program as a user set it up: one access point that dials the host,
// one user, the LOG, TEL and DOWN directories, the built-in modem paced.
struct Station {
  explicit Station(const test::TempDir& dir, int port) {
    machine.display = &display;
    machine.line.backend = &modem;
    machine.keyboard.functionKeysDefined = true;
    machine.keyboard.editKeysDefined = true;
    StartTimer(machine.timer, clock.Now());
    OpenLine(machine.line);
    SetScrollRegion(machine.screen, 2, ScrollBottom(machine.screen) + 1);
    for (const char* sub : {"LOG", "TEL", "DOWN"}) std::filesystem::create_directories(dir.File(sub));
    ConfigRecord& config = program.config.config;
    config = DefaultConfigRecord(dir.Dir());
    config.logDir = dir.Dir() + "LOG/";
    config.telDir = dir.Dir() + "TEL/";
    config.downDir = dir.Dir() + "DOWN/";
    config.userId[0] = kUser;
    config.password[0] = ScramblePassword(program.passwordKey, kPassword);
    config.modemName[0] = "VIRTUAL";
    config.speedIndex[0] = kSpeedIndex9600;
    config.minFreeKb = 0;
    program.config.files.hos = dir.File("RUMO.HOS");
    for (HostRecord& ap : program.config.hosts) ap = DefaultHostRecord();
    HostRecord& ap = AccessPoint(program.config, 1);
    ap.apName = "LOOPBACK";
    ap.phone = "127.0.0.1:" + std::to_string(port);
    RecordFile::Create(program.config.files.hos).Close();
    WriteHostRecords(program.config);
  }

  // Sends text, then waits for the host's line or prompt that begins with utf8.
  bool SendAndWaitFor(std::string_view text, std::string_view utf8, bool completedLine = false) {
    String255 line;
    line = text;
    return SendCommand(program, line) == WaitEnd::kMatched && WaitFor(utf8, completedLine);
  }
  bool WaitFor(std::string_view utf8, bool completedLine = false) {
    const std::string expected = Sjis(utf8);
    const auto seen = [&](Program& p) -> std::optional<WaitEnd> {
      const ReceptionState& r = p.reception;
      if (StartsWith(completedLine ? r.lastLine.View() : r.currentLine.View(), expected))
        return WaitEnd::kMatched;
      return std::nullopt;
    };
    return WaitHost(program, {.afterByte = seen, .deadline = clock.Now() + kDialogueLimit}) ==
           WaitEnd::kMatched;
  }
  bool EnterDownloadLibrary() {
    String255 lib;
    lib = "LIB";
    return DialAccessPoint(program, 1) && Login(program) == WaitEnd::kMatched &&
           SendAndWaitPrompt(program, lib) == WaitEnd::kMatched;
  }

  RealClock clock;
  Machine machine{clock};
  NullDisplay display;
  VirtualModem modem{"", true};
  Program program{machine};
};

// A Quick VAN transfer as the benchmarks time it: its rate over the file's
// size and the bytes the line carried each way while it ran.
struct Timed {
  TransferResult result;
  double rate = 0;
  std::uint64_t fromHost = 0;
  std::uint64_t toHost = 0;
};

template <typename Transfer>
Timed TimeTransfer(benchmark::State& state, const CountedHost& line, Transfer&& transfer) {
  const std::uint64_t fromHost = line.FromHost();
  const std::uint64_t toHost = line.ToHost();
  const auto start = Steady::now();
  TransferResult result = transfer();
  const double took = Seconds(Steady::now() - start);
  state.SetIterationTime(took);
  return Timed{.result = std::move(result),
               .rate = static_cast<double>(File().size()) / took,
               .fromHost = line.FromHost() - fromHost,
               .toHost = line.ToHost() - toHost};
}

void QuickVanDownload(benchmark::State& state) {
  for (auto _ : state) {
    test::TempDir dir;
    CountedHost line;
    Station station(dir, line.port);
    if (!station.EnterDownloadLibrary() || !station.SendAndWaitFor("3", "ファイル番号またはコマンド=") ||
        !station.SendAndWaitFor("1", "よろしいですか") || !station.SendAndWaitFor("Y", "プロトコル=") ||
        !station.SendAndWaitFor("2", "ファイル転送プログラムを起動して下さい。", true)) {
      state.SkipWithError("the host's download library was not reached");
      return;
    }
    const Timed timed = TimeTransfer(state, line, [&] { return QuickVanReceive(station.program); });
    if (!timed.result.ok || !FileHolds(dir.File("DOWN/" + std::string(kFileName)), File())) {
      state.SkipWithError("the file did not arrive whole");
      return;
    }
    gResults.download = Figures{.rate = timed.rate, .sent = timed.fromHost, .replies = timed.toHost};
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(File().size() * state.iterations()));
}

void QuickVanUpload(benchmark::State& state) {
  for (auto _ : state) {
    test::TempDir dir;
    const std::string path = dir.File(std::string(kFileName));
    std::ofstream(path, std::ios::binary) << File();
    CountedHost line;
    Station station(dir, line.port);
    if (!station.EnterDownloadLibrary() || !station.SendAndWaitFor("2", "よろしいですか") ||
        !station.SendAndWaitFor("Y", "ファイル転送プログラムを起動して下さい。", true)) {
      state.SkipWithError("the host's download library was not reached");
      return;
    }
    const Timed timed = TimeTransfer(state, line, [&] { return QuickVanSend(station.program, path); });
    // The host's own word that its receiver took the whole file.
    if (!timed.result.ok || !station.WaitFor("　アップロードを終了しました。", true)) {
      state.SkipWithError("the host did not take the file whole");
      return;
    }
    gResults.upload = Figures{.rate = timed.rate, .sent = timed.toHost, .replies = timed.fromHost};
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(File().size() * state.iterations()));
}

// A program of lrzsz with its standard input and output on fd, in dir.
pid_t SpawnOnSocket(const std::vector<std::string>& args, int fd, const std::string& dir) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, fd, 0);
  posix_spawn_file_actions_adddup2(&files, fd, 1);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&files, dir.c_str());
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int failed = posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  return failed == 0 ? pid : -1;
}

// Waits for the program until limit; kills it past that. True for exit 0.
bool Finished(pid_t pid, Steady::time_point limit) {
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (Steady::now() > limit) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void ZmodemSzIntoRz(benchmark::State& state) {
  for (auto _ : state) {
    test::TempDir dir;
    std::filesystem::create_directories(dir.File("out"));
    std::ofstream(dir.File(std::string(kFileName)), std::ios::binary) << File();
    std::array<int, 2> senderPair{};
    std::array<int, 2> receiverPair{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, senderPair.data()) != 0 ||
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, receiverPair.data()) != 0) {
      state.SkipWithError("no socket pair");
      return;
    }
    UniqueFd senderEnd(senderPair[0]);
    UniqueFd receiverEnd(receiverPair[0]);
    PacedRelay relay(
        [&, a = senderPair[1], b = receiverPair[1]]() -> std::array<UniqueFd, 2> {
          return {UniqueFd(a), UniqueFd(b)};
        },
        kLineBitsPerSecond);
    // Twice the ceiling's time and a minute: past that it has failed.
    const auto limit =
        Steady::now() + std::chrono::seconds(60 + static_cast<int>(2.0 * static_cast<double>(File().size()) /
                                                                   kLineBytesPerSecond));
    const auto start = Steady::now();
    const pid_t receiver = SpawnOnSocket({"rz", "-b", "-q", "-y"}, receiverEnd.Get(), dir.File("out"));
    const pid_t sender =
        SpawnOnSocket({"sz", "-b", "-q", std::string(kFileName)}, senderEnd.Get(), dir.Dir());
    senderEnd.Reset();
    receiverEnd.Reset();
    if (receiver < 0 || sender < 0) {
      if (receiver > 0) Finished(receiver, Steady::now());
      if (sender > 0) Finished(sender, Steady::now());
      state.SkipWithError("lrzsz is not installed (apt-get install lrzsz)");
      return;
    }
    const bool sent = Finished(sender, limit);
    const bool received = Finished(receiver, limit);
    const Steady::duration took = Steady::now() - start;
    state.SetIterationTime(Seconds(took));
    relay.Stop();
    if (!sent || !received || !FileHolds(dir.File("out/" + std::string(kFileName)), File())) {
      state.SkipWithError("rz did not take the file whole");
      return;
    }
    gResults.zmodem = Figures{.rate = static_cast<double>(File().size()) / Seconds(took),
                              .sent = relay.Moved(PacedRelay::kAToB),
                              .replies = relay.Moved(PacedRelay::kBToA)};
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(File().size() * state.iterations()));
}

void Print(const char* name, const std::optional<Figures>& figures) {
  if (!figures) return;
  const double ceiling = CeilingRate(File().size());
  std::printf(
      "%-16s %7.1f B/s  %5.1f %% of the Quick VAN ceiling, %5.1f %% of the line;"
      " line bytes %llu out, %llu back\n",
      name, figures->rate, 100.0 * figures->rate / ceiling, 100.0 * figures->rate / kLineBytesPerSecond,
      static_cast<unsigned long long>(figures->sent), static_cast<unsigned long long>(figures->replies));
}

// Takes --qv_bytes=N out of the arguments; false when N is no size.
bool TakeSizeArgument(int& argc, char** argv) {
  constexpr std::string_view kFlag = "--qv_bytes=";
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!arg.starts_with(kFlag)) {
      argv[kept++] = argv[i];
      continue;
    }
    char* end = nullptr;
    const unsigned long long n = std::strtoull(arg.data() + kFlag.size(), &end, 10);
    if (end == arg.data() + kFlag.size() || *end != '\0' || n > host::HostTransfer::kMaxUploadBytes)
      return false;
    gFileBytes = n;
  }
  argc = kept;
  return true;
}

}  // namespace
}  // namespace rumo

int main(int argc, char** argv) {
  using namespace rumo;
  if (!TakeSizeArgument(argc, argv)) {
    std::fprintf(stderr, "--qv_bytes takes a size in bytes, at most %zu\n",
                 host::HostTransfer::kMaxUploadBytes);
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const auto once = [](benchmark::internal::Benchmark* b) {
    b->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
  };
  once(benchmark::RegisterBenchmark("QuickVanDownload", QuickVanDownload));
  once(benchmark::RegisterBenchmark("QuickVanUpload", QuickVanUpload));
  once(benchmark::RegisterBenchmark("ZmodemSzIntoRz", ZmodemSzIntoRz));
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const QuickVanLineBytes ceiling = CeilingBytes(File().size());
  std::printf("%zu bytes at %u bps: Quick VAN ceiling %.1f B/s (%llu + %llu bytes on the line)\n",
              File().size(), kLineBitsPerSecond, CeilingRate(File().size()),
              static_cast<unsigned long long>(ceiling.sender),
              static_cast<unsigned long long>(ceiling.awaitedReplies));
  Print("Quick VAN down", gResults.download);
  Print("Quick VAN up", gResults.upload);
  Print("ZMODEM sz->rz", gResults.zmodem);
  return 0;
}
