// Sockets and the poll loop of the host; the dialogue itself is the
// sessions' business.
#include "host/host_server.h"

#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <stdexcept>
#include <system_error>

#include "host/loopback_address.h"
#include "platform/utilities/sjis_text.h"

namespace rumo::host {
namespace {

// Carries bytes between callers' sockets and their sessions, one poll round at a time. Step builds
// the poll list, waits, reads from the ready callers, answers new ones, then advances, writes and
// forwards each call and removes those that ended. A session decides what is said and when; this
// code reports to it what was received, what was sent and when the caller is gone. Listen has to
// come before callers can arrive, and a call leaves through EndCall, which keeps its transcript
// for FindTranscript.
[[noreturn]] void ThrowErrno(const char* what) {
  throw std::system_error(errno, std::generic_category(), what);
}

bool WouldBlock(int error) { return error == EAGAIN || error == EWOULDBLOCK; }

}  // namespace

// faults_ is read from data_, not from the parameter, which has been moved from by then; data_
// must stay declared before faults_. The clock is held by reference and must outlive the server.
HostServer::HostServer(HostData data, HostClock& clock)
    : data_(std::move(data)), clock_(clock), faults_(data_.host.faults) {}

// HangUpAll can still pass entries to the sink, so whatever the sink refers to must outlive the
// server.
HostServer::~HostServer() {
  HangUpAll();
  if (listenFd_ >= 0) close(listenFd_);
}

std::uint16_t HostServer::Listen(std::uint16_t port) {
  if (listenFd_ >= 0) throw std::logic_error("the host listens already");
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) ThrowErrno("socket");
  const int on = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address = LoopbackAddress(port);
  socklen_t length = sizeof address;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 16) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    // close() may overwrite errno, so the first error is kept for the exception.
    const int error = errno;
    close(fd);
    errno = error;
    ThrowErrno("listen");
  }
  // Set only after every step succeeded; after a failure it is still -1 and Listen may be called
  // again.
  listenFd_ = fd;
  return ntohs(address.sin_port);
}

void HostServer::Step(Micros maxWait) {
  Micros now = clock_.Now();
  std::vector<pollfd> fds;
  fds.push_back(pollfd{stop_.ReadFd(), POLLIN, 0});
  fds.push_back(pollfd{listenFd_, POLLIN, 0});  // poll passes over a negative fd
  // kNever is kept apart so that it is never added to the present time.
  Micros wake = maxWait == kNever ? kNever : now + maxWait;
  for (const Call& call : calls_) {
    short events = call.session->WantsInput() ? POLLIN : 0;
    if (call.blocked) {
      events |= POLLOUT;
    } else {
      // A blocked call is left out here: its output is already due and would make poll return at
      // once, again and again, until the socket takes more.
      wake = std::min(wake, call.session->NextDue(now));
    }
    fds.push_back(pollfd{call.fd, events, 0});
  }
  // Rounded up to whole milliseconds, so that poll does not wake just before the output is due:
  // 1500 microseconds give 2, not 1. A time already past gives 0.
  const int timeout =
      wake == kNever ? -1 : static_cast<int>(std::clamp<Micros>((wake - now + 999) / 1000, 0, INT_MAX));
  if (poll(fds.data(), fds.size(), timeout) < 0) {
    if (errno != EINTR) ThrowErrno("poll");
    return;
  }
  if ((fds[0].revents & POLLIN) != 0 && stop_.Drain()) stopRequested_ = true;
  now = clock_.Now();
  // calls_[i] belongs to fds[i + 2] only while calls_ is unchanged since the list was built, so
  // answering and removing calls come after this loop.
  for (std::size_t i = 0; i < fds.size() - 2; ++i) {
    const short revents = fds[i + 2].revents;
    if ((revents & (POLLIN | POLLHUP | POLLERR)) != 0) Read(calls_[i], now);
    // A connection closed both ways (or broken) has no caller left, even
    // for a session that reads nothing more.
    if ((revents & (POLLHUP | POLLERR)) != 0) calls_[i].session->CallerHungUp(now);
    if ((revents & POLLOUT) != 0) calls_[i].blocked = false;
  }
  if ((fds[1].revents & POLLIN) != 0) Answer();
  now = clock_.Now();
  for (Call& call : calls_) {
    call.session->Advance(now);
    Write(call, now);
    Forward(call);
  }
  for (std::size_t i = 0; i < calls_.size();) {
    if (calls_[i].session->HostHungUp() || calls_[i].session->CallerGone()) {
      EndCall(calls_[i]);
      // The next call moves into place i, so i stays as it is.
      calls_.erase(calls_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

void HostServer::Run() {
  while (!stopRequested_) Step(kNever);
  HangUpAll();
}

// The pointer holds until the call ends; calls_ may grow meanwhile, since each session is
// allocated on its own.
Session* HostServer::FindSession(int call) {
  for (Call& each : calls_) {
    if (each.number == call) return each.session.get();
  }
  return nullptr;
}

const Transcript* HostServer::FindTranscript(int call) const {
  for (const Call& each : calls_) {
    if (each.number == call) return &each.session->GetTranscript();
  }
  return ended_.Find(call);
}

void HostServer::Answer() {
  // One POLLIN may stand for several waiting callers; the listening socket does not block, so the
  // loop ends when none is left.
  for (;;) {
    const int fd = accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) return;  // none waiting, or a caller who gave up before the answer
    if (calls_.size() >= kMaxCalls) {
      const std::string busy =
          Sjis("ただ今、回線は大変混雑しております。しばらくたってからご利用下さい。") + "\r\n";
      [[maybe_unused]] const ssize_t sent = send(fd, busy.data(), busy.size(), MSG_NOSIGNAL);
      close(fd);
      continue;
    }
    // Pieces of a prompt sent apart must not be joined on the way.
    const int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    calls_.push_back(
        Call{++callsAnswered_, fd, std::make_unique<Session>(data_, stores_, faults_, clock_.Now())});
  }
}

void HostServer::Read(Call& call, Micros now) {
  std::array<char, 4096> buffer{};
  // A bounded number of reads a round, so one caller cannot hold the others.
  for (int round = 0; round < 16 && call.session->WantsInput(); ++round) {
    const ssize_t n = recv(call.fd, buffer.data(), buffer.size(), 0);
    if (n > 0) {
      call.session->Receive(std::string_view(buffer.data(), static_cast<std::size_t>(n)), now);
      // A short read took all there was; more wakes the next poll.
      if (static_cast<std::size_t>(n) < buffer.size()) return;
      continue;
    }
    if (n < 0 && (WouldBlock(errno) || errno == EINTR)) return;
    call.session->CallerHungUp(now);
    return;
  }
}

void HostServer::Write(Call& call, Micros now) {
  if (call.blocked) return;
  // Due is asked again after each send: Sent reports how much went out, so a partial send goes on
  // with the rest. After EINTR the same bytes are tried again.
  for (std::string_view due = call.session->Due(now); !due.empty(); due = call.session->Due(now)) {
    const ssize_t n = send(call.fd, due.data(), due.size(), MSG_NOSIGNAL);
    if (n > 0) {
      call.session->Sent(static_cast<std::size_t>(n), now);
    } else if (n < 0 && WouldBlock(errno)) {
      call.blocked = true;
      return;
    } else if (n < 0 && errno != EINTR) {
      call.session->CallerHungUp(now);
      return;
    }
  }
}

void HostServer::Forward(Call& call) {
  const auto& entries = call.session->GetTranscript().Entries();
  // Entries are counted even without a sink, so one set later gets only what follows.
  for (; call.forwarded < entries.size(); ++call.forwarded) {
    if (sink_) sink_(call.number, entries[call.forwarded]);
  }
}

// Leaves the call in calls_ with its socket closed; the one who calls this must remove it at once.
void HostServer::EndCall(Call& call) {
  Forward(call);
  // Unread input at close() would turn the hang-up into a reset that can
  // overtake the host's last lines.
  std::array<char, 4096> buffer{};
  while (recv(call.fd, buffer.data(), buffer.size(), 0) > 0) {
  }
  shutdown(call.fd, SHUT_WR);
  close(call.fd);
  ended_.Keep(call.number, call.session->GetTranscript());
}

void HostServer::HangUpAll() {
  for (Call& call : calls_) EndCall(call);
  calls_.clear();
}

}  // namespace rumo::host
