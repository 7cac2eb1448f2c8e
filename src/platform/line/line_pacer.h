// LinePacer: the byte timing of an asynchronous line at ten bits a byte: a
// small bucket of byte times that fills at the line's rate.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/utilities/clock.h"

namespace rumo {

class LinePacer {
 public:
  // Paced at bitsPerSecond with a full bucket, counted from the next call
  // that passes the time; 0 is unpaced.
  void Start(std::uint32_t bitsPerSecond);
  // Bytes that may move now; unbounded when unpaced.
  [[nodiscard]] std::size_t Allowed(Micros now);
  void Spend(std::size_t bytes);
  // When the next byte may move: now, or the moment the bucket holds one.
  [[nodiscard]] Micros NextByte(Micros now);

 private:
  void Refill(Micros now);

  std::uint32_t bitsPerSecond_ = 0;
  // Credit in bit-microseconds: each microsecond adds bitsPerSecond_, a byte
  // costs ten bits of a second, so the rate is exact over any run.
  std::int64_t credit_ = 0;
  std::int64_t capacity_ = 0;
  Micros updated_ = kNotYet;
  static constexpr Micros kNotYet = INT64_MIN;
};

}  // namespace rumo
