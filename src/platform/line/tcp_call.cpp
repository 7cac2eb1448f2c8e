// The modem's call over TCP: the phonebook, the non-blocking connect over
// every address of a host, and the bytes to and from the socket.
#include "platform/line/tcp_call.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <string>

#include "platform/line/dial_number.h"

namespace rumo {

namespace {

struct HostPort {
  std::string host;
  std::string port;
};

// Splitting at the last colon leaves the colons of a bracketed v6 address in the host: "[::1]:23"
// gives "::1" and "23". out is written only on success.
bool SplitHostPort(std::string_view text, HostPort& out) {
  const std::size_t colon = text.rfind(':');
  if (colon == std::string_view::npos) return false;
  std::string_view host = text.substr(0, colon);
  const std::string_view port = text.substr(colon + 1);
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  unsigned number = 0;
  const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
  // The number must use up the whole port text, so "23x" fails because end stops at the x; an
  // empty port or one too big for unsigned fails through error.
  if (host.empty() || error != std::errc{} || end != port.data() + port.size() || number == 0 ||
      number > 65535) {
    return false;
  }
  out = {std::string(host), std::string(port)};
  return true;
}

bool Retryable(int error) { return error == EAGAIN || error == EWOULDBLOCK || error == EINTR; }

}  // namespace

TcpCall::Status TcpCall::Dial(std::string_view number, Micros /*now*/) {
  // Start appends to addresses_ and TryNext goes on from next_, so both must be reset before a new
  // call; telnet_ is cleared here too and may be set only afterwards.
  HangUp();
  const std::optional<std::string> address =
      IsNetworkAddress(number) ? std::optional<std::string>(number) : LookUpPhonebook(phonebookPath_, number);
  if (!address) return status_ = Status::kUnreachable;
  const CallAddress call = SplitCallAddress(*address);
  telnet_ = call.telnet;
  return status_ = Start(call.hostPort);
}

TcpCall::Status TcpCall::Start(std::string_view hostPort) {
  HostPort target;
  if (!SplitHostPort(hostPort, target)) return Status::kUnreachable;
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  // No AI_ADDRCONFIG: a machine with only loopback must still reach a local host.
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* list = nullptr;
  if (getaddrinfo(target.host.c_str(), target.port.c_str(), &hints, &list) != 0) {
    return Status::kUnreachable;
  }
  for (const addrinfo* a = list; a != nullptr; a = a->ai_next) {
    Address address{};
    // The address is copied because list is freed before a later Continue may still need it.
    std::memcpy(&address.storage, a->ai_addr, a->ai_addrlen);
    address.length = a->ai_addrlen;
    addresses_.push_back(address);
  }
  freeaddrinfo(list);
  return TryNext();
}

TcpCall::Status TcpCall::TryNext() {
  while (next_ < addresses_.size()) {
    // next_ moves on before the attempt, so when Continue comes back after a failed connect it
    // starts with the following address.
    const Address& address = addresses_[next_++];
    fd_.Reset(socket(address.storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!fd_.Valid()) continue;
    // The modem writes what the DTE gave in one go; a short command must not
    // wait for the host's acknowledgement of the one before.
    const int on = 1;
    setsockopt(fd_.Get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (connect(fd_.Get(), reinterpret_cast<const sockaddr*>(&address.storage), address.length) == 0) {
      return Status::kConnected;
    }
    // Any other error falls through to the next address in the same call; only a pending connect
    // hands control back to the poll loop.
    if (errno == EINPROGRESS) return Status::kConnecting;
    if (errno == ECONNREFUSED) refused_ = true;
  }
  fd_.Reset();
  // One refusal outweighs the other failures: if the first address refuses and the second cannot
  // be reached, the result is kRefused, which the modem reports as busy.
  return refused_ ? Status::kRefused : Status::kUnreachable;
}

TcpCall::Status TcpCall::Continue(std::span<const pollfd> fds, Micros /*now*/) {
  if (status_ != Status::kConnecting) return status_;
  // Without an event on this socket the connect is still pending, and SO_ERROR would read 0 and
  // pass for success.
  const bool woken =
      std::ranges::any_of(fds, [&](const pollfd& p) { return p.fd == Fd() && p.revents != 0; });
  if (!woken) return status_;
  int error = 0;
  socklen_t length = sizeof error;
  if (getsockopt(fd_.Get(), SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
  if (error == 0) return status_ = Status::kConnected;
  if (error == ECONNREFUSED) refused_ = true;
  // This may open a new socket and return kConnecting, so the next wait must take Fd() afresh.
  return status_ = TryNext();
}

void TcpCall::HangUp() {
  fd_.Reset();
  addresses_.clear();
  next_ = 0;
  refused_ = false;
  closed_ = false;
  telnet_ = false;
  status_ = Status::kIdle;
}

// Returns how many bytes the socket took, possibly fewer than given; the caller keeps the rest.
// After a failure the count still covers what went before it, and Closed() tells of the end.
std::size_t TcpCall::Send(std::string_view bytes, Micros /*now*/) {
  std::size_t taken = 0;
  while (taken < bytes.size() && !closed_) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE, which
    // by default ends the process.
    const ssize_t sent = send(Fd(), bytes.data() + taken, bytes.size() - taken, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent > 0) {
      taken += static_cast<std::size_t>(sent);
    } else if (sent < 0 && Retryable(errno)) {
      break;
    } else {
      closed_ = true;
    }
  }
  return taken;
}

std::size_t TcpCall::Receive(std::span<std::uint8_t> room, Micros /*now*/) {
  // With an empty room recv would return 0, which below means end of stream.
  if (closed_ || room.empty()) return 0;
  const ssize_t got = recv(Fd(), room.data(), room.size(), MSG_DONTWAIT);
  if (got > 0) return static_cast<std::size_t>(got);
  // End of stream comes only after every byte the far end sent.
  if (got == 0 || !Retryable(errno)) closed_ = true;
  return 0;
}

Micros TcpCall::PrepareWait(std::vector<pollfd>& fds, bool receive, bool send, Micros /*now*/) {
  short events = 0;
  if (status_ == Status::kConnecting) {
    events = POLLOUT;
  } else if (status_ == Status::kConnected && !closed_) {
    events = static_cast<short>((receive ? POLLIN : 0) | (send ? POLLOUT : 0));
  }
  // An entry with no events would still wake poll on hang-up or error, again and again once the
  // call has closed.
  if (events != 0) fds.push_back({Fd(), events, 0});
  return kForever;
}

// Async-signal-safe: shutdown only.
void TcpCall::DropAtOnce() noexcept {
  // The descriptor stays open and owned by fd_; only the connection ends.
  if (fd_.Get() >= 0) shutdown(fd_.Get(), SHUT_RDWR);
}

}  // namespace rumo
