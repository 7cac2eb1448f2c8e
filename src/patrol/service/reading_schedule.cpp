// The schedule's table of days per interval code, counted in calendar days.
#include "patrol/service/reading_schedule.h"

#include <array>

#include "platform/utilities/calendar.h"

namespace rumo {
namespace {

// Indexed by interval code. Code 1 has 0 days, so it is due again on the same day; entry 0 only
// fills the place, as IsDue turns code 0 away first.
constexpr std::array<std::int32_t, kHighestInterval + 1> kDaysBetweenReadings = {0, 0, 3, 5, 7, 14, 31};

}  // namespace

std::int32_t DaysSinceRead(const DosDate& today, DosDateTime lastRead) {
  return DayNumber(today.year, today.month, today.day) -
         DayNumber(DosYear(lastRead), DosMonth(lastRead), DosDay(lastRead));
}

// With code 3 and a last read on 10 March, 14 March is 4 days on and not due, 15 March is 5 and
// due.
bool IsDue(std::uint8_t interval, const DosDate& today, DosDateTime lastRead) {
  if (interval == 0 || interval > kHighestInterval) return false;
  if (lastRead.date == 0) return true;
  const std::int32_t days = DaysSinceRead(today, lastRead);
  return days < 0 || days >= kDaysBetweenReadings[interval];
}

DosDateTime ReadStamp(const DosDate& today) {
  return PackDosDateTime(today.year, today.month, today.day, 0, 0, 0);
}

}  // namespace rumo
