// vanhost's TCP server on loopback with a world of the benchmark's, in a
// thread of its own until destroyed.
#pragma once

#include <cstdint>
#include <thread>
#include <utility>

#include "host/host_clock.h"
#include "host/host_server.h"

namespace rumo {

struct TcpHost {
  explicit TcpHost(host::HostData data) : server(std::move(data), clock), port(server.Listen(0)) {
    thread = std::thread([this] { server.Run(); });
  }
  ~TcpHost() {
    server.RequestStop();
    thread.join();
  }
  TcpHost(const TcpHost&) = delete;
  TcpHost& operator=(const TcpHost&) = delete;

  host::SteadyClock clock;
  host::HostServer server;
  std::uint16_t port;
  std::thread thread;
};

}  // namespace rumo
