// Quick VAN with the real clock: the program dials vanhost's TCP server
// through the built-in modem, logs in, and downloads a file from the
// download library, or uploads one into it; beside ZMODEM (lrzsz's sz into
// rz) over a relay alike, in the same run.
// Paced: the modem and the relay at 9600 bps, beside the protocol's ceiling
// at that speed; the file is --qv_bytes=N (default 1 MiB: about 18 minutes a
// direction). Goal: within 1 % of the ceiling.
// Unpaced: as fast as loopback TCP goes; the file is --qv_unpaced_bytes=N
// (default 8 MiB). Goal: both directions at least 25 MiB/s, and the CPU of
// both sides per MiB within 3 times ZMODEM's. Run one kind alone with
// --benchmark_filter=Paced or =Unpaced.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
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

enum class Pace : std::uint8_t { kPaced, kUnpaced };
constexpr std::size_t kMiB = std::size_t{1} << 20;
std::size_t gPacedBytes = kMiB;
std::size_t gUnpacedBytes = 8 * kMiB;

std::string PatternFile(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
  return bytes;
}

// The file of each kind of run.
const std::string& File(Pace pace) {
  static const std::string paced = PatternFile(gPacedBytes);
  static const std::string unpaced = PatternFile(gUnpacedBytes);
  return pace == Pace::kPaced ? paced : unpaced;
}

// CPU seconds of this process (every thread: the program, vanhost and the
// relay) and of its ended children (sz and rz).
double CpuSeconds() {
  const auto seconds = [](const rusage& usage) {
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  };
  rusage self{};
  rusage children{};
  getrusage(RUSAGE_SELF, &self);
  getrusage(RUSAGE_CHILDREN, &children);
  return seconds(self) + seconds(children);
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
  double cpu = 0;   // CPU seconds of both sides and the line between them
  std::uint64_t sent = 0;
  std::uint64_t replies = 0;
};
struct Results {
  std::optional<Figures> download;
  std::optional<Figures> upload;
  std::optional<Figures> zmodem;
};
std::array<Results, 2> gResults;  // by Pace

Results& ResultsOf(Pace pace) { return gResults[static_cast<std::size_t>(pace)]; }

double Seconds(Steady::duration elapsed) { return std::chrono::duration<double>(elapsed).count(); }

host::HostData LibraryHost(Pace pace) {
  host::HostData data;
  data.users = {{std::string(kUser), std::string(kPassword), host::Refusal::kNone, {}, {}, {}, {}}};
  data.downloads = {{std::string(kFileName), File(pace)}};
  return data;
}

// The relay passes every byte on as it comes, as the modems at each end do.
UniqueFd NoDelay(UniqueFd fd) {
  const int on = 1;
  if (fd.Valid()) setsockopt(fd.Get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  return fd;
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

// The host at the end of the line. Paced, the modem dials a relay that
// counts the bytes each way and calls the host; unpaced, the modem's own TCP
// connection is the line, as with a host on the Internet.
struct HostLine {
  explicit HostLine(Pace pace) : host(LibraryHost(pace)), port(host.port) {
    if (pace == Pace::kUnpaced) return;
    listener = ListenOnLoopback(port);
    relay.emplace(
        [this]() -> std::array<UniqueFd, 2> {
          pollfd p{listener.Get(), POLLIN, 0};
          if (poll(&p, 1, kAcceptTimeoutMs) <= 0) return {};
          return {NoDelay(UniqueFd(accept4(listener.Get(), nullptr, nullptr, SOCK_CLOEXEC))),
                  NoDelay(ConnectLoopback(host.port))};
        },
        0);
  }

  [[nodiscard]] std::uint64_t ToHost() const { return relay ? relay->Moved(PacedRelay::kAToB) : 0; }
  [[nodiscard]] std::uint64_t FromHost() const { return relay ? relay->Moved(PacedRelay::kBToA) : 0; }

  TcpHost host;
  int port = 0;
  UniqueFd listener;
  std::optional<PacedRelay> relay;
};

// The two ends of one loopback TCP connection, as the system makes it.
std::array<UniqueFd, 2> LoopbackPair() {
  int port = 0;
  const UniqueFd listener = ListenOnLoopback(port);
  UniqueFd a = ConnectLoopback(port);
  return {std::move(a), UniqueFd(accept4(listener.Get(), nullptr, nullptr, SOCK_CLOEXEC))};
}

// The program as a user set it up: one access point that dials the host,
// one user, the LOG, TEL and DOWN directories, the built-in modem paced.
struct Station {
  Station(const test::TempDir& dir, int port, Pace pace) : modem("", pace == Pace::kPaced) {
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
  VirtualModem modem;
  Program program{machine};
};

// A Quick VAN transfer as the benchmarks time it: its rate over the file's
// size, its CPU and the bytes the line carried each way while it ran.
struct Timed {
  TransferResult result;
  Figures figures;
};

template <typename Transfer>
Timed TimeTransfer(benchmark::State& state, Pace pace, const HostLine& line, Transfer&& transfer) {
  const std::uint64_t fromHost = line.FromHost();
  const std::uint64_t toHost = line.ToHost();
  const double cpu = CpuSeconds();
  const auto start = Steady::now();
  TransferResult result = transfer();
  const double took = Seconds(Steady::now() - start);
  state.SetIterationTime(took);
  return Timed{.result = std::move(result),
               .figures = {.rate = static_cast<double>(File(pace).size()) / took,
                           .cpu = CpuSeconds() - cpu,
                           .sent = line.FromHost() - fromHost,
                           .replies = line.ToHost() - toHost}};
}

void QuickVanDownload(benchmark::State& state, Pace pace) {
  for (auto _ : state) {
    test::TempDir dir;
    HostLine line(pace);
    Station station(dir, line.port, pace);
    if (!station.EnterDownloadLibrary() || !station.SendAndWaitFor("3", "ファイル番号またはコマンド=") ||
        !station.SendAndWaitFor("1", "よろしいですか") || !station.SendAndWaitFor("Y", "プロトコル=") ||
        !station.SendAndWaitFor("2", "ファイル転送プログラムを起動して下さい。", true)) {
      state.SkipWithError("the host's download library was not reached");
      return;
    }
    const Timed timed = TimeTransfer(state, pace, line, [&] { return QuickVanReceive(station.program); });
    if (!timed.result.ok || !FileHolds(dir.File("DOWN/" + std::string(kFileName)), File(pace))) {
      state.SkipWithError("the file did not arrive whole");
      return;
    }
    ResultsOf(pace).download = timed.figures;
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(File(pace).size() * state.iterations()));
}

void QuickVanUpload(benchmark::State& state, Pace pace) {
  for (auto _ : state) {
    test::TempDir dir;
    const std::string path = dir.File(std::string(kFileName));
    std::ofstream(path, std::ios::binary) << File(pace);
    HostLine line(pace);
    Station station(dir, line.port, pace);
    if (!station.EnterDownloadLibrary() || !station.SendAndWaitFor("2", "よろしいですか") ||
        !station.SendAndWaitFor("Y", "ファイル転送プログラムを起動して下さい。", true)) {
      state.SkipWithError("the host's download library was not reached");
      return;
    }
    Timed timed = TimeTransfer(state, pace, line, [&] { return QuickVanSend(station.program, path); });
    // The host's own word that its receiver took the whole file.
    if (!timed.result.ok || !station.WaitFor("　アップロードを終了しました。", true)) {
      state.SkipWithError("the host did not take the file whole");
      return;
    }
    std::swap(timed.figures.sent, timed.figures.replies);  // the program sent the blocks
    ResultsOf(pace).upload = timed.figures;
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(File(pace).size() * state.iterations()));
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

void ZmodemSzIntoRz(benchmark::State& state, Pace pace) {
  const std::string& file = File(pace);
  for (auto _ : state) {
    test::TempDir dir;
    std::filesystem::create_directories(dir.File("out"));
    std::ofstream(dir.File(std::string(kFileName)), std::ios::binary) << file;
    // Paced, each program on a socket pair of its own and the relay between
    // them; unpaced, the two ends of one loopback TCP connection.
    UniqueFd senderEnd;
    UniqueFd receiverEnd;
    std::optional<PacedRelay> relay;
    if (pace == Pace::kUnpaced) {
      std::array<UniqueFd, 2> ends = LoopbackPair();
      senderEnd = std::move(ends[0]);
      receiverEnd = std::move(ends[1]);
    } else {
      std::array<int, 2> senderPair{};
      std::array<int, 2> receiverPair{};
      if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, senderPair.data()) != 0 ||
          socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, receiverPair.data()) != 0) {
        state.SkipWithError("no socket pair");
        return;
      }
      senderEnd = UniqueFd(senderPair[0]);
      receiverEnd = UniqueFd(receiverPair[0]);
      relay.emplace(
          [a = senderPair[1], b = receiverPair[1]]() -> std::array<UniqueFd, 2> {
            return {UniqueFd(a), UniqueFd(b)};
          },
          kLineBitsPerSecond);
    }
    if (!senderEnd.Valid() || !receiverEnd.Valid()) {
      state.SkipWithError("no connection between sz and rz");
      return;
    }
    // Twice the paced line's time and a minute: past that it has failed.
    const auto limit =
        Steady::now() + std::chrono::seconds(60 + static_cast<int>(2.0 * static_cast<double>(file.size()) /
                                                                   kLineBytesPerSecond));
    const double cpu = CpuSeconds();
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
    if (relay) relay->Stop();
    if (!sent || !received || !FileHolds(dir.File("out/" + std::string(kFileName)), file)) {
      state.SkipWithError("rz did not take the file whole");
      return;
    }
    ResultsOf(pace).zmodem = Figures{.rate = static_cast<double>(file.size()) / Seconds(took),
                                     .cpu = CpuSeconds() - cpu,
                                     .sent = relay ? relay->Moved(PacedRelay::kAToB) : 0,
                                     .replies = relay ? relay->Moved(PacedRelay::kBToA) : 0};
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(file.size() * state.iterations()));
}

void Print(const char* name, const std::optional<Figures>& figures) {
  if (!figures) return;
  const double ceiling = CeilingRate(File(Pace::kPaced).size());
  std::printf(
      "%-16s %7.1f B/s  %5.1f %% of the Quick VAN ceiling, %5.1f %% of the line;"
      " line bytes %llu out, %llu back\n",
      name, figures->rate, 100.0 * figures->rate / ceiling, 100.0 * figures->rate / kLineBytesPerSecond,
      static_cast<unsigned long long>(figures->sent), static_cast<unsigned long long>(figures->replies));
}

// The unpaced direction beside ZMODEM: the rate, then the CPU per MiB.
void PrintUnpaced(const char* direction, const std::optional<Figures>& figures,
                  const std::optional<Figures>& zmodem) {
  if (!figures) return;
  const double mib = static_cast<double>(File(Pace::kUnpaced).size()) / static_cast<double>(kMiB);
  const auto rate = [](const Figures& f) { return f.rate / static_cast<double>(kMiB); };
  const auto cpu = [mib](const Figures& f) { return 1000.0 * f.cpu / mib; };
  std::printf("quickvan unpaced %s: %.1f MiB/s (sz/rz %.1f MiB/s)\n", direction, rate(*figures),
              zmodem ? rate(*zmodem) : 0.0);
  std::printf("quickvan unpaced %s CPU: %.2f ms/MiB (sz/rz %.2f ms/MiB)\n", direction, cpu(*figures),
              zmodem ? cpu(*zmodem) : 0.0);
}

// Takes --flag=N out of the arguments into value; false when N is no size.
bool TakeSize(std::string_view arg, std::string_view flag, std::size_t& value) {
  char* end = nullptr;
  const unsigned long long n = std::strtoull(arg.data() + flag.size(), &end, 10);
  if (end == arg.data() + flag.size() || *end != '\0' || n > host::HostTransfer::kMaxUploadBytes)
    return false;
  value = n;
  return true;
}

// Takes --qv_bytes=N and --qv_unpaced_bytes=N out of the arguments; false
// when N is no size.
bool TakeSizeArguments(int& argc, char** argv) {
  constexpr std::string_view kPacedFlag = "--qv_bytes=";
  constexpr std::string_view kUnpacedFlag = "--qv_unpaced_bytes=";
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.starts_with(kPacedFlag)) {
      if (!TakeSize(arg, kPacedFlag, gPacedBytes)) return false;
    } else if (arg.starts_with(kUnpacedFlag)) {
      if (!TakeSize(arg, kUnpacedFlag, gUnpacedBytes)) return false;
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return true;
}

}  // namespace
}  // namespace rumo

int main(int argc, char** argv) {
  using namespace rumo;
  if (!TakeSizeArguments(argc, argv)) {
    std::fprintf(stderr, "--qv_bytes and --qv_unpaced_bytes take a size in bytes, at most %zu\n",
                 host::HostTransfer::kMaxUploadBytes);
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const auto once = [](benchmark::internal::Benchmark* b) {
    b->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
  };
  for (const auto& [prefix, pace] :
       {std::pair{"Paced/", Pace::kPaced}, std::pair{"Unpaced/", Pace::kUnpaced}}) {
    const std::string name(prefix);
    once(benchmark::RegisterBenchmark((name + "QuickVanDownload").c_str(), QuickVanDownload, pace));
    once(benchmark::RegisterBenchmark((name + "QuickVanUpload").c_str(), QuickVanUpload, pace));
    once(benchmark::RegisterBenchmark((name + "ZmodemSzIntoRz").c_str(), ZmodemSzIntoRz, pace));
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const Results& paced = ResultsOf(Pace::kPaced);
  if (paced.download || paced.upload || paced.zmodem) {
    const std::size_t size = File(Pace::kPaced).size();
    const QuickVanLineBytes ceiling = CeilingBytes(size);
    std::printf("%zu bytes at %u bps: Quick VAN ceiling %.1f B/s (%llu + %llu bytes on the line)\n", size,
                kLineBitsPerSecond, CeilingRate(size), static_cast<unsigned long long>(ceiling.sender),
                static_cast<unsigned long long>(ceiling.awaitedReplies));
    Print("Quick VAN down", paced.download);
    Print("Quick VAN up", paced.upload);
    Print("ZMODEM sz->rz", paced.zmodem);
  }
  const Results& unpaced = ResultsOf(Pace::kUnpaced);
  PrintUnpaced("download", unpaced.download, unpaced.zmodem);
  PrintUnpaced("upload", unpaced.upload, unpaced.zmodem);
  return 0;
}
