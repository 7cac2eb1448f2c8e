// The demo host in process as the built-in modem's far end, with a hand on
// it that begins the end of the process at a chosen moment of the call.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/in_process_host.h"
#include "platform/line/modem_connection.h"

namespace rumo {

// The demo host behind a hand that begins the end: `end` runs once the
// caller has sent `line` for the `occurrence`th time and the host has sent
// `hostBytes` bytes after it.
class EndingHost final : public ModemConnection {
 public:
  explicit EndingHost(host::InProcessHost& host) : host_(host) {}

  void EndAfter(std::string line, int occurrence, std::size_t hostBytes, std::function<void()> end) {
    line_ = std::move(line);
    occurrence_ = occurrence;
    hostBytes_ = hostBytes;
    end_ = std::move(end);
  }

  Status Dial(std::string_view number, Micros now) override { return host_.Dial(number, now); }
  Status Continue(std::span<const pollfd> fds, Micros now) override { return host_.Continue(fds, now); }
  void HangUp() override { host_.HangUp(); }
  std::size_t Send(std::string_view bytes, Micros now) override {
    const std::size_t n = host_.Send(bytes, now);
    for (const char c : bytes.substr(0, n)) {
      if (c != '\r') {
        sent_ += c;
        continue;
      }
      if (end_ && sent_ == line_ && --occurrence_ == 0) armed_ = true;
      sent_.clear();
    }
    Fire(0);
    return n;
  }
  std::size_t Receive(std::span<std::uint8_t> room, Micros now) override {
    const std::size_t n = host_.Receive(room, now);
    Fire(n);
    return n;
  }
  [[nodiscard]] bool Closed() const override { return host_.Closed(); }
  Micros PrepareWait(std::vector<pollfd>& fds, bool receive, bool send, Micros now) override {
    return host_.PrepareWait(fds, receive, send, now);
  }

 private:
  void Fire(std::size_t received) {
    if (!armed_) return;
    if (received >= hostBytes_) {
      armed_ = false;
      std::exchange(end_, {})();
      return;
    }
    hostBytes_ -= received;
  }

  host::InProcessHost& host_;
  std::string sent_;
  std::string line_;
  int occurrence_ = 0;
  std::size_t hostBytes_ = 0;
  std::function<void()> end_;
  bool armed_ = false;
};

}  // namespace rumo
