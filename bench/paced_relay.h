// A line between two sockets for the benchmarks: a thread moves the bytes
// both ways, paced at a line speed when asked, and counts what went each way.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

#include "platform/utilities/unique_fd.h"

namespace rumo {

class PacedRelay {
 public:
  // The two ends, [a, b]; opened on the relay's thread (an accept may wait
  // there). An invalid end ends the relay at once.
  using Ends = std::function<std::array<UniqueFd, 2>()>;
  enum Direction : std::size_t { kAToB = 0, kBToA = 1 };

  // bitsPerSecond: ten bits a byte each way; 0 is unpaced.
  PacedRelay(Ends open, std::uint32_t bitsPerSecond);
  ~PacedRelay();
  PacedRelay(const PacedRelay&) = delete;
  PacedRelay& operator=(const PacedRelay&) = delete;

  // Bytes delivered so far in one direction.
  [[nodiscard]] std::uint64_t Moved(Direction direction) const { return moved_[direction].load(); }
  // Ends the relay and closes both ends.
  void Stop();

 private:
  void Run(const Ends& open);

  std::uint32_t bitsPerSecond_;
  std::array<std::atomic<std::uint64_t>, 2> moved_{};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace rumo
