// The line seam: what stands behind the RS-232C operations (the built-in
// modem, a real serial port, or a scripted far end in tests).
#pragma once

#include <poll.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/utilities/clock.h"

namespace rumo {

class LineBackend {
 public:
  virtual ~LineBackend() = default;

  virtual void SetSpeed(std::uint32_t bitsPerSecond) = 0;
  virtual void SetDtr(bool on) = 0;
  // RTS off holds the far end: the backend then delivers nothing.
  virtual void SetRts(bool on) = 0;
  [[nodiscard]] virtual bool ClearToSend() = 0;
  [[nodiscard]] virtual bool CarrierDetect() = 0;

  // The transmitter can take a byte now (pacing may say no for a while).
  [[nodiscard]] virtual bool TxReady(Micros now) = 0;
  virtual void Transmit(std::uint8_t byte, Micros now) = 0;
  // Transmits bytes from the first on, as many as the transmitter takes now
  // (at least one when TxReady); the number sent. This one sends one, so
  // that the caller looks at the signals before each byte; a backend that
  // takes many at once on line (a buffer, a socket) overrides it.
  virtual std::size_t TransmitSome(std::span<const std::uint8_t> bytes, Micros now) {
    if (bytes.empty()) return 0;
    Transmit(bytes.front(), now);
    return 1;
  }
  // Moves at most room.size() received bytes into room; never blocks.
  virtual std::size_t Receive(std::span<std::uint8_t> room, Micros now) = 0;

  // Before the pump blocks: the descriptors to watch and the backend's next
  // own deadline (a dial time-out, the next paced byte); kForever for none.
  // With receive false the receiver has no room: nothing is to be watched
  // for incoming bytes, so that a full ring does not wake the pump at once.
  virtual Micros PrepareWait(std::vector<pollfd>& fds, bool receive, Micros now) = 0;
  // After the pump woke: lets the backend act on readiness and time.
  virtual void Service(std::span<const pollfd> fds, Micros now) = 0;
};

}  // namespace rumo
