// What a transfer over the line hands its caller: whether the file went
// across whole, the status it ended with, the file bytes moved and the time
// of the data phase.
#pragma once

#include <cstdint>
#include <string>

#include "platform/utilities/clock.h"

namespace rumo {

struct TransferResult {
  bool ok = false;
  std::string statusText;  // Shift-JIS, as the transfer window last showed it
  std::uint64_t bytes = 0;
  Micros duration = 0;
};

}  // namespace rumo
