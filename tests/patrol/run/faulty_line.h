// The line between the built-in modem and the demo host in process, with a
// fault a test arms for the next call: the line goes after a number of the
// host's bytes (seen, as on a socket, by the read after the last of them),
// or one of them arrives damaged. What the host sent in the
// last call is kept, so that a test finds where its messages begin.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "host/in_process_host.h"
#include "platform/line/modem_connection.h"

namespace rumo {

struct LineFault {
  std::int64_t cutAfter = -1;  // host bytes passed on before the line goes; -1 for never
  std::int64_t flipAt = -1;    // the host byte (counted from 0) that arrives XOR flipMask
  std::uint8_t flipMask = 0;
};

class FaultyLine final : public ModemConnection {
 public:
  explicit FaultyLine(host::InProcessHost& host) : host_(host) {}

  // The fault of the next call; every call after it is clean.
  void Arm(const LineFault& fault) { armed_ = {fault}; }
  // The faults of the next calls in turn; every call after them is clean.
  void Arm(std::vector<LineFault> faults) { armed_ = std::move(faults); }
  // The host's bytes of the last call, as far as they were passed on.
  [[nodiscard]] const std::string& Received() const { return received_; }

  Status Dial(std::string_view number, Micros now) override {
    fault_ = armed_.empty() ? LineFault{} : armed_.front();
    if (!armed_.empty()) armed_.erase(armed_.begin());
    received_.clear();
    cut_ = false;
    closed_ = false;
    return host_.Dial(number, now);
  }
  Status Continue(std::span<const pollfd> fds, Micros now) override { return host_.Continue(fds, now); }
  void HangUp() override { host_.HangUp(); }
  std::size_t Send(std::string_view bytes, Micros now) override {
    return cut_ ? bytes.size() : host_.Send(bytes, now);
  }
  std::size_t Receive(std::span<std::uint8_t> room, Micros now) override {
    if (cut_) {
      if (!closed_) host_.HangUp();
      closed_ = true;
      return 0;
    }
    std::size_t limit = room.size();
    if (fault_.cutAfter >= 0) {
      limit = std::min<std::size_t>(limit, static_cast<std::size_t>(fault_.cutAfter) - received_.size());
    }
    const std::size_t n = limit == 0 ? 0 : host_.Receive(room.first(limit), now);
    for (std::size_t i = 0; i < n; ++i) {
      if (static_cast<std::int64_t>(received_.size()) == fault_.flipAt) room[i] ^= fault_.flipMask;
      received_ += static_cast<char>(room[i]);
    }
    cut_ = fault_.cutAfter >= 0 && received_.size() >= static_cast<std::size_t>(fault_.cutAfter);
    return n;
  }
  [[nodiscard]] bool Closed() const override { return closed_ || host_.Closed(); }
  Micros PrepareWait(std::vector<pollfd>& fds, bool receive, bool send, Micros now) override {
    if (closed_) return kForever;
    return cut_ ? now : host_.PrepareWait(fds, receive, send, now);
  }

 private:
  host::InProcessHost& host_;
  std::vector<LineFault> armed_;
  LineFault fault_;
  std::string received_;
  bool cut_ = false;     // the host's last byte has been passed on
  bool closed_ = false;  // ... and a read after it has seen the line gone
};

}  // namespace rumo
