// Byte pacing by a bucket that holds about one tick's worth of bytes, so a
// pump that wakes a little late still keeps the line's full rate.
#include "platform/line/line_pacer.h"

#include <algorithm>
#include <limits>

namespace rumo {

namespace {

constexpr std::int64_t kByteCost = std::int64_t{10} * 1'000'000;

}  // namespace

void LinePacer::Start(std::uint32_t bitsPerSecond) {
  bitsPerSecond_ = bitsPerSecond;
  const std::int64_t bytesPerTick = bitsPerSecond / 10 * kMicrosPerTick / 1'000'000;
  capacity_ = std::max<std::int64_t>(1, bytesPerTick) * kByteCost;
  credit_ = capacity_;
  updated_ = kNotYet;
}

void LinePacer::Refill(Micros now) {
  if (updated_ == kNotYet) updated_ = now;
  if (now <= updated_) return;
  // Past a full bucket the time adds nothing, which also keeps this in range.
  const Micros span =
      std::min<Micros>(now - updated_, capacity_ / std::max<std::uint32_t>(1, bitsPerSecond_) + 1);
  credit_ = std::min(capacity_, credit_ + span * bitsPerSecond_);
  updated_ = now;
}

std::size_t LinePacer::Allowed(Micros now) {
  if (bitsPerSecond_ == 0) return std::numeric_limits<std::size_t>::max();
  Refill(now);
  return static_cast<std::size_t>(credit_ / kByteCost);
}

void LinePacer::Spend(std::size_t bytes) {
  if (bitsPerSecond_ == 0) return;
  credit_ -= static_cast<std::int64_t>(bytes) * kByteCost;
}

Micros LinePacer::NextByte(Micros now) {
  if (bitsPerSecond_ == 0) return now;
  Refill(now);
  if (credit_ >= kByteCost) return now;
  return now + (kByteCost - credit_ + bitsPerSecond_ - 1) / bitsPerSecond_;
}

}  // namespace rumo
