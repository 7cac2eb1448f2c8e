// TelnetConnection: the built-in modem's call with the telnet protocol on
// it when its address asked for it (telnet:HOST:PORT), and the call itself
// otherwise.
#pragma once

#include <string>

#include "platform/line/modem_connection.h"
#include "platform/line/telnet_codec.h"

namespace rumo {

class TelnetConnection final : public ModemConnection {
 public:
  // call must outlive this.
  explicit TelnetConnection(ModemConnection& call) : call_(call) {}

  Status Dial(std::string_view number, Micros now) override;
  Status Continue(std::span<const pollfd> fds, Micros now) override { return call_.Continue(fds, now); }
  void HangUp() override;

  // With telnet, bytes are taken once what came before them has gone; an
  // empty Send passes on what is still held (answers to the host included).
  std::size_t Send(std::string_view bytes, Micros now) override;
  std::size_t Receive(std::span<std::uint8_t> room, Micros now) override;
  [[nodiscard]] bool Closed() const override { return call_.Closed(); }
  void DropAtOnce() noexcept override { call_.DropAtOnce(); }
  Micros PrepareWait(std::vector<pollfd>& fds, bool receive, bool send, Micros now) override;
  [[nodiscard]] bool SpeaksTelnet() const override { return telnet_; }

 private:
  void Drain(Micros now);

  ModemConnection& call_;
  bool telnet_ = false;
  TelnetCodec codec_;
  std::string wire_;  // encoded bytes and answers the call has not taken yet
};

}  // namespace rumo
