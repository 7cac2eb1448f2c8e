// Pauses and pacing of the host's output.
#include "host/output_queue.h"

#include <algorithm>

namespace rumo::host {

// Holds outgoing bytes and works out when they may go. Push appends units at the back, Due offers
// a prefix of the front one, and Sent must then report how many of those bytes went out, since Due
// itself changes nothing. FirstByteAt is the timing rule that Due, Sent and NextDue share.
void OutputQueue::Push(std::string bytes, bool lineEnd, Micros gap, Micros now) {
  if (bytes.empty()) return;
  backlog_ += bytes.size();
  units_.push_back(OutputUnit{std::move(bytes), lineEnd, gap, now, 0, true});
}

void OutputQueue::PushTransferBytes(std::string bytes, Micros gap, Micros now) {
  Push(std::move(bytes), false, gap, now);
  if (!units_.empty()) units_.back().transcribed = false;
}

Micros OutputQueue::FirstByteAt() const {
  const OutputUnit& unit = units_.front();
  Micros at = unit.sent > 0 ? nextByteAt_ : std::max(unit.queuedAt, lastUnitDoneAt_ + unit.gap);
  if (bytesPerSecond_ > 0) at = std::max(at, nextByteAt_);
  return at;
}

std::string_view OutputQueue::Due(Micros now) const {
  if (units_.empty()) return {};
  const OutputUnit& unit = units_.front();
  const std::string_view rest = std::string_view(unit.bytes).substr(unit.sent);
  const Micros first = FirstByteAt();
  if (first > now) return {};
  if (bytesPerSecond_ == 0) return rest;
  // Byte k of the rest may go at first + k seconds / rate.
  const Micros elapsed = std::min<Micros>(now - first, kMicrosPerSecond * static_cast<Micros>(rest.size()));
  // The added 1 is byte 0, which is due at first itself: at 240 bytes a second, 10 ms after first,
  // 2 + 1 = 3 bytes may go.
  const auto due = static_cast<std::size_t>(elapsed * bytesPerSecond_ / kMicrosPerSecond) + 1;
  return rest.substr(0, std::min(due, rest.size()));
}

std::optional<OutputUnit> OutputQueue::Sent(std::size_t n, Micros now) {
  if (units_.empty() || n == 0) return std::nullopt;
  OutputUnit& unit = units_.front();
  // Taken before sent changes, because FirstByteAt reads sent to tell a fresh unit from a started
  // one.
  const Micros first = FirstByteAt();
  n = std::min(n, unit.bytes.size() - unit.sent);
  unit.sent += n;
  backlog_ -= n;
  // Counted from first, not from now, so a late call does not slow the line down.
  if (bytesPerSecond_ > 0) nextByteAt_ = first + static_cast<Micros>(n) * kMicrosPerSecond / bytesPerSecond_;
  if (unit.sent < unit.bytes.size()) return std::nullopt;
  lastUnitDoneAt_ = std::max(now, first);
  OutputUnit done = std::move(unit);
  units_.pop_front();
  return done;
}

Micros OutputQueue::NextDue(Micros now) const {
  if (units_.empty()) return kNever;
  return std::max(now, FirstByteAt());
}

}  // namespace rumo::host
