// ModemConnection: how the built-in modem's call reaches its far end. The
// program's is a TCP connection (TcpCall); tests put a host of their own here.
#pragma once

#include <poll.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/utilities/clock.h"

namespace rumo {

class ModemConnection {
 public:
  enum class Status {
    kIdle,        // no call
    kConnecting,  // the answer is awaited: PrepareWait, then Continue
    kConnected,
    kRefused,      // the far end is there and turns the call away
    kUnreachable,  // no such number or host, no route
  };

  virtual ~ModemConnection() = default;

  // Calls what the modem dialled (DialedNumber: HOST:PORT, telnet:HOST:PORT
  // or the digits of a telephone number).
  virtual Status Dial(std::string_view number, Micros now) = 0;
  // While connecting, after a wait on PrepareWait's descriptors: the outcome
  // so far.
  virtual Status Continue(std::span<const pollfd> fds, Micros now) = 0;
  // Ends the call or the attempt; the far end sees the carrier go.
  virtual void HangUp() = 0;

  // On line: the bytes the far end took now, a prefix of bytes.
  virtual std::size_t Send(std::string_view bytes, Micros now) = 0;
  // On line: moves at most room.size() bytes from the far end into room.
  virtual std::size_t Receive(std::span<std::uint8_t> room, Micros now) = 0;
  // The far end has gone (or the connection broke) and everything it sent
  // before that has been received.
  [[nodiscard]] virtual bool Closed() const = 0;
  // On a way out of the process: the far end sees the call end at once.
  // Async-signal-safe; nothing for a far end inside the process.
  virtual void DropAtOnce() noexcept {}
  // The far end speaks the telnet protocol: the number dialled said so
  // (telnet:HOST:PORT).
  [[nodiscard]] virtual bool SpeaksTelnet() const { return false; }

  // Before the pump blocks: the descriptors to watch and the far end's own
  // next deadline (kForever for none). While connecting, for the answer; on
  // line, for bytes to receive (receive) and for room to send (send).
  virtual Micros PrepareWait(std::vector<pollfd>& fds, bool receive, bool send, Micros now) = 0;
};

}  // namespace rumo
