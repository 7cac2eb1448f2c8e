// The host's outgoing text in the order it was written, one unit (a line, a
// prompt or a piece of a prompt) after the other. A unit may wait for a
// pause after the one before it, and on a paced line the bytes go out one by
// one at the line's rate.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "host/host_clock.h"

namespace rumo::host {

struct OutputUnit {
  std::string bytes;
  bool lineEnd = true;  // the bytes end with CR LF
  Micros gap = 0;       // the pause after the unit before has gone out
  Micros queuedAt = 0;
  std::size_t sent = 0;
  bool transcribed = true;  // false for a file transfer's bytes
};

class OutputQueue {
 public:
  void Push(std::string bytes, bool lineEnd, Micros gap, Micros now);
  // A file transfer's bytes: no text, so no line of the transcript.
  void PushTransferBytes(std::string bytes, Micros gap, Micros now);
  // 0: as fast as the connection takes them.
  void SetRate(int bytesPerSecond) { bytesPerSecond_ = bytesPerSecond; }

  // The bytes that may go out now: a prefix of what is left of the first unit.
  [[nodiscard]] std::string_view Due(Micros now) const;
  // n bytes of Due(now) have gone out; gives the unit that they completed.
  std::optional<OutputUnit> Sent(std::size_t n, Micros now);
  // When the next byte may go out; kNever when nothing waits.
  [[nodiscard]] Micros NextDue(Micros now) const;

  [[nodiscard]] bool Empty() const { return units_.empty(); }
  [[nodiscard]] std::size_t Backlog() const { return backlog_; }

 private:
  // When the first unsent byte of the first unit may go out.
  [[nodiscard]] Micros FirstByteAt() const;

  std::deque<OutputUnit> units_;
  std::size_t backlog_ = 0;
  int bytesPerSecond_ = 0;
  Micros lastUnitDoneAt_ = 0;
  Micros nextByteAt_ = 0;  // a paced line's next slot
};

}  // namespace rumo::host
