// Receive throughput of the built-in modem: bytes from its socket through
// FillRing into the ring and out byte by byte, beside a plain socket copy.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/line/line.h"
#include "platform/line/tcp_call.h"
#include "platform/line/virtual_modem.h"
#include "platform/utilities/unique_fd.h"

namespace rumo {
namespace {

constexpr std::size_t kBlock = std::size_t{64} * 1024;

struct Listener {
  Listener() {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(fd.Get(), reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        getsockname(fd.Get(), reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        listen(fd.Get(), 1) != 0) {
      std::perror("line_bench: loopback listener");
      std::exit(1);
    }
    port = ntohs(address.sin_port);
  }
  [[nodiscard]] UniqueFd Accept() const {
    return UniqueFd(accept4(fd.Get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
  }

  UniqueFd fd{socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
  int port = 0;
};

// The modem on an open line, connected to a loopback far end.
struct ModemCall {
  ModemCall() {
    line.backend = &modem;
    OpenLine(line);
    for (const char c : "ATDT127.0.0.1:" + std::to_string(listener.port) + "\r") {
      modem.Transmit(static_cast<std::uint8_t>(c), 0);
    }
    while (!modem.CarrierDetect()) {
      std::vector<pollfd> fds;
      modem.PrepareWait(fds, true, 0);
      poll(fds.data(), fds.size(), 1000);
      modem.Service(fds, 0);
    }
    far = listener.Accept();
    while (FillRing(line, 0) > 0) line.ring.DiscardUnread();  // the echo and CONNECT
  }

  Listener listener;
  VirtualModem modem{"", false};
  Line line;
  UniqueFd far;
};

// A plain loopback connection: the reference rate.
struct SocketPair {
  SocketPair() {
    TcpCall::Status status = near.Dial("127.0.0.1:" + std::to_string(listener.port), 0);
    while (status == TcpCall::Status::kConnecting) {
      pollfd p{near.Fd(), POLLOUT, 0};
      poll(&p, 1, 1000);
      status = near.Continue(std::span(&p, 1), 0);
    }
    if (status != TcpCall::Status::kConnected) {
      std::fputs("line_bench: no loopback connection\n", stderr);
      std::exit(1);
    }
    far = listener.Accept();
  }

  Listener listener;
  TcpCall near{""};
  UniqueFd far;
};

// Sends one block from the far end while drain() takes what has arrived.
template <typename Drain>
void MoveBlock(int far, const std::string& block, Drain drain) {
  std::size_t sent = 0;
  std::size_t taken = 0;
  while (taken < block.size()) {
    if (sent < block.size()) {
      const ssize_t n = send(far, block.data() + sent, block.size() - sent, MSG_DONTWAIT);
      if (n > 0) sent += static_cast<std::size_t>(n);
    }
    taken += drain();
  }
}

void ModemIntoRing(benchmark::State& state) {
  ModemCall call;
  const std::string block(kBlock, 'x');
  std::uint32_t sum = 0;
  for (auto _ : state) {
    MoveBlock(call.far.Get(), block, [&] {
      const std::size_t n = FillRing(call.line, 0);
      while (!call.line.ring.Empty()) sum += call.line.ring.Take();
      return n;
    });
  }
  benchmark::DoNotOptimize(sum);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBlock));
}
BENCHMARK(ModemIntoRing);

// recv straight into a buffer of the ring's size, read byte by byte.
void RawSocketCopy(benchmark::State& state) {
  SocketPair pair;
  const std::string block(kBlock, 'x');
  std::vector<std::uint8_t> buffer(kRingCapacity);
  std::uint32_t sum = 0;
  for (auto _ : state) {
    MoveBlock(pair.far.Get(), block, [&] {
      const ssize_t n = recv(pair.near.Fd(), buffer.data(), buffer.size(), MSG_DONTWAIT);
      if (n <= 0) return std::size_t{0};
      for (ssize_t i = 0; i < n; ++i) sum += buffer[static_cast<std::size_t>(i)];
      return static_cast<std::size_t>(n);
    });
  }
  benchmark::DoNotOptimize(sum);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBlock));
}
BENCHMARK(RawSocketCopy);

}  // namespace
}  // namespace rumo

BENCHMARK_MAIN();
