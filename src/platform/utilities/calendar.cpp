#include "platform/utilities/calendar.h"

#include <array>
#include <cstddef>

namespace rumo {
namespace {

constexpr std::array<int, 12> kDaysInMonth = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr bool IsLeapYear(int year) { return year % 4 == 0; }

// "火" "水" "木" "金" "土" "日" "月" in Shift-JIS; day 0 is a Tuesday.
constexpr std::array<std::string_view, 7> kWeekdayNames = {"\x89\xCE", "\x90\x85", "\x96\xD8", "\x8B\xE0",
                                                           "\x93\x79", "\x93\xFA", "\x8C\x8E"};

}  // namespace

int DaysInMonth(int month, int year) {
  if (month < 1 || month > 12) return 0;
  return kDaysInMonth[static_cast<std::size_t>(month - 1)] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

int DaysBeforeMonth(int month, int year) {
  int days = 0;
  for (int m = 1; m < month && m <= 12; ++m) days += DaysInMonth(m, year);
  return days;
}

std::int32_t DayNumber(int year, int month, int day) {
  if (year <= 1984) return 0;
  // Wide arithmetic so that no year or day, however absurd, overflows; the
  // result is kept as a 32-bit day number.
  const std::int64_t years = std::int64_t{year} - 1985;
  const std::int64_t leapDays = (std::int64_t{year} - 1) / 4 - 1984 / 4;
  const std::int64_t days = years * 365 + leapDays + DaysBeforeMonth(month, year) + std::int64_t{day} - 1;
  return static_cast<std::int32_t>(days);
}

std::string_view WeekdayName(int year, int month, int day) {
  const std::int32_t index = ((DayNumber(year, month, day) % 7) + 7) % 7;
  return kWeekdayNames[static_cast<std::size_t>(index)];
}

}  // namespace rumo
