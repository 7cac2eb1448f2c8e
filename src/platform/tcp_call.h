// TcpCall: the built-in modem's call, a TCP connection made without blocking;
// the addresses of the host are tried in turn, each connect watched by poll.
#pragma once

#include <sys/socket.h>

#include <string_view>
#include <vector>

#include "platform/unique_fd.h"

namespace rumo {

class TcpCall {
 public:
  enum class Status {
    kIdle,        // no call
    kConnecting,  // watch Fd() for POLLOUT, then call Continue
    kConnected,
    kRefused,      // the far end is there and turns the call away
    kUnreachable,  // no such host, no route, or a malformed address
  };

  // Resolves HOST:PORT ("[v6]:PORT" too) and starts connecting. Names are
  // resolved by the system's resolver, which waits for its answer.
  Status Start(std::string_view hostPort);
  // After Fd() was reported writable or in error: the outcome of that
  // connect, or kConnecting again on the host's next address.
  Status Continue();
  // Ends the call (or the attempt); the far end sees the connection close.
  void Close();

  [[nodiscard]] int Fd() const { return fd_.Get(); }

 private:
  struct Address {
    sockaddr_storage storage;
    socklen_t length;
  };
  // Connects to addresses_[next_] and on; the status of the first that does
  // not fail at once, or the final failure.
  Status TryNext();

  Status status_ = Status::kIdle;
  UniqueFd fd_;
  std::vector<Address> addresses_;
  std::size_t next_ = 0;
  bool refused_ = false;  // some address refused: the host is there
};

}  // namespace rumo
