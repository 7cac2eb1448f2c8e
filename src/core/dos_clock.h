// The DOS date and time as the logs and the call's records take them from
// the clock: read in one go, so that a call at midnight gets one day.
#pragma once

#include <cstdint>

#include "platform/utilities/clock.h"

namespace rumo {

struct DosDate {
  std::uint16_t year = 0;
  std::uint16_t month = 0;  // 1..12
  std::uint16_t day = 0;
};

struct DosTime {
  std::uint16_t hour = 0;
  std::uint16_t minute = 0;
  std::uint16_t second = 0;  // 0..59
};

struct DosDateAndTime {
  DosDate date;
  DosTime time;
};

[[nodiscard]] DosDateAndTime ReadDosClock(Clock& clock);

}  // namespace rumo
