// A loopback TCP socket that takes calls, for the benchmarks' far ends.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "platform/utilities/unique_fd.h"

namespace rumo {

// Listening on 127.0.0.1 at a port of the system's choice, given through
// port (0 on failure).
inline UniqueFd ListenOnLoopback(int& port) {
  UniqueFd fd(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  const bool listening = bind(fd.Get(), reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                         listen(fd.Get(), 1) == 0 &&
                         getsockname(fd.Get(), reinterpret_cast<sockaddr*>(&address), &length) == 0;
  port = listening ? ntohs(address.sin_port) : 0;
  return fd;
}

}  // namespace rumo
