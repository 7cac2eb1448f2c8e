// The modem's non-blocking TCP connect over every address of a host.
#include "platform/tcp_call.h"

#include <netdb.h>
#include <sys/socket.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>

namespace rumo {

namespace {

struct HostPort {
  std::string host;
  std::string port;
};

// The last colon divides host from port, so an IPv6 host keeps its own: "[::1]:23" and "::1:23"
// both give host "::1" and port "23".
bool SplitHostPort(std::string_view text, HostPort& out) {
  const std::size_t colon = text.rfind(':');
  if (colon == std::string_view::npos) return false;
  std::string_view host = text.substr(0, colon);
  const std::string_view port = text.substr(colon + 1);
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  unsigned number = 0;
  const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
  // The number must use up the whole port text: "23x" stops at the x and fails, an empty port
  // fails to parse, and 70000 parses but is out of range.
  if (host.empty() || error != std::errc{} || end != port.data() + port.size() || number == 0 ||
      number > 65535) {
    return false;
  }
  out = {std::string(host), std::string(port)};
  return true;
}

}  // namespace

TcpCall::Status TcpCall::Start(std::string_view hostPort) {
  Close();
  HostPort target;
  if (!SplitHostPort(hostPort, target)) return status_ = Status::kUnreachable;
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  // No AI_ADDRCONFIG: a machine with only loopback must still reach a local host.
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* list = nullptr;
  if (getaddrinfo(target.host.c_str(), target.port.c_str(), &hints, &list) != 0) {
    return status_ = Status::kUnreachable;
  }
  // The addresses are copied out because later attempts, made from Continue, outlive the
  // resolver's list.
  for (const addrinfo* a = list; a != nullptr; a = a->ai_next) {
    Address address{};
    std::memcpy(&address.storage, a->ai_addr, a->ai_addrlen);
    address.length = a->ai_addrlen;
    addresses_.push_back(address);
  }
  freeaddrinfo(list);
  return status_ = TryNext();
}

// next_ moves past an address before it is tried, so a later call from Continue goes on with the
// one after it.
TcpCall::Status TcpCall::TryNext() {
  while (next_ < addresses_.size()) {
    const Address& address = addresses_[next_++];
    fd_.Reset(socket(address.storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!fd_.Valid()) continue;
    if (connect(fd_.Get(), reinterpret_cast<const sockaddr*>(&address.storage), address.length) == 0) {
      return Status::kConnected;
    }
    if (errno == EINPROGRESS) return Status::kConnecting;
    if (errno == ECONNREFUSED) refused_ = true;
  }
  fd_.Reset();
  // One refusal outweighs other failures: if the first address refuses and the second has no
  // route, the result is kRefused.
  return refused_ ? Status::kRefused : Status::kUnreachable;
}

TcpCall::Status TcpCall::Continue() {
  if (status_ != Status::kConnecting) return status_;
  int error = 0;
  socklen_t length = sizeof error;
  // SO_ERROR gives the outcome of the pending connect. It also reads 0 while the connect is still
  // under way, hence the wait for poll first.
  if (getsockopt(fd_.Get(), SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
  if (error == 0) return status_ = Status::kConnected;
  if (error == ECONNREFUSED) refused_ = true;
  return status_ = TryNext();
}

void TcpCall::Close() {
  fd_.Reset();
  addresses_.clear();
  next_ = 0;
  // Cleared so that one call's refusal cannot colour the next call's result.
  refused_ = false;
  status_ = Status::kIdle;
}

}  // namespace rumo
