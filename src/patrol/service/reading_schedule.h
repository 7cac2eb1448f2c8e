// The reading schedule: whether a room, board or library entry with an
// interval code is due today, and the date stamped on it once read.
#pragma once

#include <cstdint>

#include "config/dos_date_time.h"
#include "core/dos_clock.h"

namespace rumo {

// Interval codes: 0 "読まない" (never), 1 every run, 2 three days, 3 five,
// 4 a week, 5 two weeks, 6 a month.
inline constexpr std::uint8_t kHighestInterval = 6;

// Calendar days from the last-read date to today (the calendar's day
// numbers, so months and leap years count as they are); negative when the
// last read is later than today.
[[nodiscard]] std::int32_t DaysSinceRead(const DosDate& today, DosDateTime lastRead);

// Code 0 and codes above 6 (a damaged record) are never due; a date never
// stamped (0) is due for every other code, and so is a last read later than
// today (a clock set back must not hold a room unread).
[[nodiscard]] bool IsDue(std::uint8_t interval, const DosDate& today, DosDateTime lastRead);

// Today as the last-read date of a reading that ended normally.
[[nodiscard]] DosDateTime ReadStamp(const DosDate& today);

}  // namespace rumo
