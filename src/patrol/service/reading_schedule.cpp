// The schedule's table of days per interval code.
#include "patrol/service/reading_schedule.h"

#include <array>

namespace rumo {
namespace {

constexpr std::array<std::uint16_t, kHighestInterval + 1> kDaysBetweenReadings = {0, 0, 3, 5, 7, 14, 31};

}  // namespace

std::uint16_t DaysSinceRead(const DosDate& today, DosDateTime lastRead) {
  const auto years = static_cast<std::uint16_t>(today.year - DosYear(lastRead));
  const auto months = static_cast<std::uint16_t>(today.month - DosMonth(lastRead));
  const auto days = static_cast<std::uint16_t>(today.day - DosDay(lastRead));
  return static_cast<std::uint16_t>(years * 365U + months * 31U + days);
}

bool IsDue(std::uint8_t interval, const DosDate& today, DosDateTime lastRead) {
  if (interval == 0 || interval > kHighestInterval) return false;
  if (lastRead.date == 0) return true;
  return DaysSinceRead(today, lastRead) >= kDaysBetweenReadings[interval];
}

DosDateTime ReadStamp(const DosDate& today) {
  return PackDosDateTime(today.year, today.month, today.day, 0, 0, 0);
}

}  // namespace rumo
