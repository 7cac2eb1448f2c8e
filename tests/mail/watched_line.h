// The line between the built-in modem and the demo host in process, with
// the caller's lines watched: a test's hook runs as the caller's line is
// complete, before the host hears it (to deliver a mail, or to let another
// home read the box, at that moment), and every mail the caller's "D" and
// "Y" take from the box is noted.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/in_process_host.h"
#include "platform/line/modem_connection.h"

namespace rumo {

class WatchedLine final : public ModemConnection {
 public:
  WatchedLine(host::InProcessHost& host, std::string owner) : host_(host), owner_(std::move(owner)) {}

  // Runs with each line the caller completes (without its CR).
  std::function<void(std::string_view line)> beforeLine;
  // The mails the host deleted at this caller's word, in order.
  std::vector<host::Mail> deleted;

  Status Dial(std::string_view number, Micros now) override { return host_.Dial(number, now); }
  Status Continue(std::span<const pollfd> fds, Micros now) override { return host_.Continue(fds, now); }
  void HangUp() override { host_.HangUp(); }
  std::size_t Send(std::string_view bytes, Micros now) override {
    const std::size_t cr = bytes.find('\r');
    const std::string_view part = cr == std::string_view::npos ? bytes : bytes.substr(0, cr + 1);
    if (cr != std::string_view::npos && !heard_) {
      heard_ = true;
      std::string line = line_ + std::string(part.substr(0, cr));
      // A transfer's control bytes are no part of the line after it.
      const auto control = std::find_if(line.rbegin(), line.rend(), [](char c) { return c >= 0 && c < ' '; });
      Heard(line.substr(static_cast<std::size_t>(line.rend() - control)));
    }
    const std::size_t n = host_.Send(part, now);
    if (n == 0) return 0;
    if (cr == std::string_view::npos) {
      line_ += part;
    } else {
      line_.clear();
      heard_ = false;
    }
    return n;
  }
  std::size_t Receive(std::span<std::uint8_t> room, Micros now) override { return host_.Receive(room, now); }
  [[nodiscard]] bool Closed() const override { return host_.Closed(); }
  Micros PrepareWait(std::vector<pollfd>& fds, bool receive, bool send, Micros now) override {
    return host_.PrepareWait(fds, receive, send, now);
  }

 private:
  [[nodiscard]] const std::vector<host::Mail>& Box() const {
    return host_.Stores().mail.Peek(*host_.Data().FindUser(owner_));
  }

  // As the mail service takes the line: "D" + a number it holds asks, and
  // "Y" then deletes that mail.
  void Heard(const std::string& line) {
    if (beforeLine) beforeLine(line);
    const std::optional<std::size_t> asked = std::exchange(asked_, std::nullopt);
    if (line == "Y" && asked && *asked <= Box().size()) deleted.push_back(Box()[*asked - 1]);
    if (line.size() >= 2 && line[0] == 'D' && line.find_first_not_of("0123456789", 1) == std::string::npos) {
      const std::size_t n = std::stoul(line.substr(1));
      if (n >= 1 && n <= Box().size()) asked_ = n;
    }
  }

  host::InProcessHost& host_;
  std::string owner_;
  std::string line_;  // the caller's line so far
  bool heard_ = false;
  std::optional<std::size_t> asked_;
};

}  // namespace rumo
