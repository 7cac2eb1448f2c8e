// The telnet layer between the built-in modem and its call: the DTE's bytes
// encoded, the host's decoded in place, the answers to its negotiation sent
// in order with the data.
#include "platform/line/telnet_connection.h"

namespace rumo {

ModemConnection::Status TelnetConnection::Dial(std::string_view number, Micros now) {
  const Status status = call_.Dial(number, now);
  codec_ = TelnetCodec();
  wire_.clear();
  telnet_ = call_.SpeaksTelnet();
  return status;
}

void TelnetConnection::HangUp() {
  call_.HangUp();
  wire_.clear();
  telnet_ = false;
}

std::size_t TelnetConnection::Send(std::string_view bytes, Micros now) {
  if (!telnet_) return bytes.empty() ? 0 : call_.Send(bytes, now);
  // What is held stays within one send's worth of encoded bytes (twice the
  // DTE's at most) and the answers.
  Drain(now);
  if (!wire_.empty() || bytes.empty()) return 0;
  codec_.Encode(bytes, wire_);
  Drain(now);
  return bytes.size();
}

std::size_t TelnetConnection::Receive(std::span<std::uint8_t> room, Micros now) {
  const std::size_t got = call_.Receive(room, now);
  if (!telnet_ || got == 0) return got;
  const std::size_t data = codec_.Decode(room.first(got), room, wire_);
  Drain(now);
  return data;
}

Micros TelnetConnection::PrepareWait(std::vector<pollfd>& fds, bool receive, bool send, Micros now) {
  return call_.PrepareWait(fds, receive, send || !wire_.empty(), now);
}

void TelnetConnection::Drain(Micros now) {
  if (!wire_.empty()) wire_.erase(0, call_.Send(wire_, now));
}

}  // namespace rumo
