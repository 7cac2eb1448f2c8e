// TelnetFront: a host in process behind a telnet server's front end, for the
// built-in modem's telnet mode. On answering it asks for options as telnet
// servers do and starts a subnegotiation; the host's output goes out with
// 0xFF doubled and a bare CR as CR NUL (unless binary was agreed), and the
// caller's bytes are decoded before the host hears them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/line/modem_connection.h"
#include "platform/line/telnet_codec.h"

namespace rumo {

class TelnetFront final : public ModemConnection {
 public:
  // binary: the front also offers and asks for BINARY.
  TelnetFront(ModemConnection& host, bool binary) : host_(host), binary_(binary) {}

  // The answers a caller that takes BINARY and SGA and refuses the rest
  // gives to the front's requests, in their order.
  [[nodiscard]] std::string ExpectedAnswers() const;
  // Every byte the caller sent in this call, as it came.
  [[nodiscard]] const std::string& Wire() const { return wire_; }

  Status Dial(std::string_view number, Micros now) override;
  Status Continue(std::span<const pollfd> fds, Micros now) override { return host_.Continue(fds, now); }
  void HangUp() override;
  std::size_t Send(std::string_view bytes, Micros now) override;
  std::size_t Receive(std::span<std::uint8_t> room, Micros now) override;
  [[nodiscard]] bool Closed() const override { return host_.Closed() && out_.empty(); }
  Micros PrepareWait(std::vector<pollfd>& fds, bool receive, bool send, Micros now) override;
  [[nodiscard]] bool SpeaksTelnet() const override { return true; }

 private:
  void PassToHost(Micros now);

  ModemConnection& host_;
  bool binary_;
  TelnetCodec caller_;  // the caller's side as the front sees it
  std::string out_;     // for the caller, encoded
  std::string toHost_;  // decoded, not yet taken by the host
  std::string wire_;
};

}  // namespace rumo
