// The callers' reading loops. Over TCP a deadline of real time is only a
// safety net for a broken host; nothing waits on it when the host works.
#include "host/scripted_caller.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>

#include "host/loopback_address.h"
#include "platform/utilities/sjis_text.h"

namespace rumo::host::testing {

// The CR is added after the conversion, so an empty text still sends one bare CR, which is how the
// tests press the return key. Nothing is read here.
void ScriptedCaller::Send(std::string_view utf8) { Write(Sjis(utf8) + "\r"); }

std::string ScriptedCaller::Walk(const std::vector<std::string_view>& commands,
                                 const std::vector<std::string_view>& prompts) {
  EXPECT_EQ(commands.size(), prompts.size()) << "a prompt for each command";
  std::string answer;
  for (std::size_t i = 0; i < commands.size() && i < prompts.size(); ++i) {
    Send(commands[i]);
    answer = WaitFor(prompts[i]);
  }
  return answer;
}

std::string ScriptedCaller::Say(std::string_view command, std::string_view until) {
  Send(command);
  return WaitFor(until);
}

// What has already come is searched before more is pulled, and the match leaves with all before
// it: with "ab=cd" received, waiting for "=" returns "ab=" and keeps "cd" for the next wait.
std::string ScriptedCaller::WaitFor(std::string_view utf8) {
  const std::string wanted = Sjis(utf8);
  for (;;) {
    const std::size_t at = received.find(wanted);
    if (at != std::string::npos) {
      std::string head = received.substr(0, at + wanted.size());
      received.erase(0, head.size());
      return SjisToUtf8(head);
    }
    if (!Pull()) {
      // ADD_FAILURE does not stop the test: the script goes on with an empty answer, and received
      // stays as it was.
      ADD_FAILURE() << "the host never sent \"" << utf8 << "\"; what came: \"" << SjisToUtf8(received)
                    << "\"";
      return {};
    }
  }
}

// False means that Pull gave up while the host was still on the line.
bool ScriptedCaller::ReadToEnd() {
  while (Pull()) {
  }
  return HostHungUp();
}

std::string ScriptedCaller::TakeRest() {
  std::string rest = SjisToUtf8(received);
  received.clear();
  return rest;
}

std::string ScriptedCaller::LogIn(std::string_view id, std::string_view password) {
  Send("PCVAN");
  WaitFor(" USER_ID: ");
  Send(id);
  WaitFor("PASSWORD: ");
  Send(password);
  WaitFor("＊プロファイルを修正しますか（Ｙ／Ｎ）=");
  Send("N");
  WaitFor("お知らせを表示しますか（Ｙ／Ｎ）=");
  Send("N");
  return WaitFor("番号またはコマンド=");
}

// ownStores_ and now_ are declared before session_, so both are ready when session_ is built from
// them.
SessionCaller::SessionCaller(const HostData& data, const FaultPlan& faults, Micros start)
    : now_(start), session_(data, ownStores_, faults, start) {}

SessionCaller::SessionCaller(const HostData& data, HostStores& stores, Micros start)
    : now_(start), session_(data, stores, {}, start) {}

std::string SessionCaller::TakeNow() {
  std::string now = session_.TakeDue(now_);
  received += now;
  return SjisToUtf8(now);
}

// The clock moves only when nothing is due, and then straight to the next due time, so paced
// output costs no real time.
bool SessionCaller::Pull() {
  for (;;) {
    const std::string due = session_.TakeDue(now_);
    if (!due.empty()) {
      received += due;
      return true;
    }
    const Micros next = session_.NextDue(now_);
    if (next == kNever) return false;
    now_ = next;
  }
}

TcpCaller::TcpCaller(std::uint16_t port, HostServer* server) : server_(server) {
  fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in address = LoopbackAddress(port);
  // Loopback completes the connection in the kernel, before the host accepts it.
  if (fd_ < 0 || connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ADD_FAILURE() << "cannot dial 127.0.0.1:" << port;
  }
}

TcpCaller::~TcpCaller() { HangUp(); }

void TcpCaller::HangUp() {
  if (fd_ >= 0) close(fd_);
  // Keeps the destructor from closing the descriptor a second time after an explicit HangUp, and
  // ends later Pulls at once.
  fd_ = -1;
}

void TcpCaller::Write(std::string_view bytes) {
  // MSG_NOSIGNAL makes a write to a closed connection an error instead of a SIGPIPE that would end
  // the test process. A short send fails the test too.
  if (fd_ < 0 || send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size())) {
    ADD_FAILURE() << "cannot send to the host";
  }
}

bool TcpCaller::Pull() {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (fd_ >= 0 && !hostHungUp_ && std::chrono::steady_clock::now() < deadline) {
    if (server_ != nullptr) {
      // Stepping replaces poll here: blocking this thread would keep it from running the server
      // whose answer it awaits.
      server_->Step(10 * kMicrosPerMilli);
    } else {
      pollfd ready{fd_, POLLIN, 0};
      poll(&ready, 1, 100);
    }
    std::array<char, 4096> buffer{};
    const ssize_t n = recv(fd_, buffer.data(), buffer.size(), MSG_DONTWAIT);
    if (n > 0) {
      received.append(buffer.data(), static_cast<std::size_t>(n));
      return true;
    }
    // Zero bytes is an orderly close. Errors other than "nothing yet" or an interruption, such as
    // a reset, count as a hang-up too.
    if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) hostHungUp_ = true;
  }
  return false;
}

}  // namespace rumo::host::testing
