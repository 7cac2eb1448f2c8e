/*
 * Turns a single reading of the local clock into both date and time.
 */
#include "core/dos_clock.h"

#include <algorithm>

namespace rumo {

DosDateAndTime ReadDosClock(Clock& clock) {
  const std::tm local = clock.LocalTime();
  // DOS knows no leap second.
  const int second = std::min(local.tm_sec, 59);
  // tm counts years from 1900 and months from 0, so 95 and 11 become 1995 and 12.
  return {{static_cast<std::uint16_t>(local.tm_year + 1900), static_cast<std::uint16_t>(local.tm_mon + 1),
           static_cast<std::uint16_t>(local.tm_mday)},
          {static_cast<std::uint16_t>(local.tm_hour), static_cast<std::uint16_t>(local.tm_min),
           static_cast<std::uint16_t>(second)}};
}

}  // namespace rumo
