// The calendar: day counts from 1 January 1985 (a Tuesday, day 0) and weekday
// names. A year is a leap year when it is divisible by 4, which is exact for
// 1985 to 2099. Months are 1..12; any other month has 0 days, so nothing reads
// outside the month table.
#pragma once

#include <cstdint>
#include <string_view>

namespace rumo {

// From the table 31, 28, 31, 30, ..., plus 1 for February in a year divisible
// by 4; 0 for a month outside 1..12.
int DaysInMonth(int month, int year);

// The days of the months before month in year (365 or 366 for a month above
// 12, 0 for one below 2).
int DaysBeforeMonth(int month, int year);

// 0 for years up to 1984; otherwise the days from 1 January 1985 to the date,
// as a 32-bit number.
std::int32_t DayNumber(int year, int month, int day);

// The Shift-JIS two-byte name of the date's weekday: DayNumber modulo 7
// indexes "火", "水", "木", "金", "土", "日", "月". The view is of static text.
std::string_view WeekdayName(int year, int month, int day);

}  // namespace rumo
