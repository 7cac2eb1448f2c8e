// The schedule as one table over interval codes and pairs of dates, counted
// in calendar days: across month ends, February in common and leap years,
// the turn of the year, and a last-read date after today.
#include <gtest/gtest.h>

#include <vector>

#include "patrol/service/reading_schedule.h"

namespace rumo {
namespace {

// Checks DaysSinceRead and IsDue against one table of date pairs. Each row's last-read date is
// packed, then goes through the day count and through the due decision for code 0 and for codes 1
// to kHighestInterval. The expected count and decisions stand together in a row, so a failure
// shows whether the calendar arithmetic or an interval's limit is off.
struct DatePair {
  const char* name;
  DosDate today;
  DosDate lastRead;
  std::int32_t days;
  const char* due;  // codes 1..6: "1" due, "0" not
};

TEST(ReadingScheduleTable, EveryCodeOverCalendarDays) {
  // The rows stand on both sides of the limits: 2 and 3 days for code 2, 6 and 7 for code 4, 13
  // and 14 for code 5, 30 and 31 for code 6.
  const std::vector<DatePair> pairs = {
      {"the same day", {1995, 3, 4}, {1995, 3, 4}, 0, "100000"},
      {"two days", {1995, 3, 4}, {1995, 3, 2}, 2, "100000"},
      {"three days", {1995, 3, 5}, {1995, 3, 2}, 3, "110000"},
      {"five days", {1995, 3, 7}, {1995, 3, 2}, 5, "111000"},
      {"six days", {1995, 3, 8}, {1995, 3, 2}, 6, "111000"},
      {"a week", {1995, 3, 9}, {1995, 3, 2}, 7, "111100"},
      {"thirteen days", {1995, 3, 15}, {1995, 3, 2}, 13, "111100"},
      {"two weeks", {1995, 3, 16}, {1995, 3, 2}, 14, "111110"},
      {"30 days", {1995, 3, 31}, {1995, 3, 1}, 30, "111110"},
      {"1 Dec to 1 Jan is 31 days", {1995, 1, 1}, {1994, 12, 1}, 31, "111111"},
      {"a 30-day month end: 30 Apr to 3 May", {1995, 5, 3}, {1995, 4, 30}, 3, "110000"},
      {"a 31-day month end: 31 Jan to 1 Feb", {1995, 2, 1}, {1995, 1, 31}, 1, "100000"},
      {"February of 28 is 28 days", {1995, 3, 1}, {1995, 2, 1}, 28, "111110"},
      {"28 Feb to 1 Mar, a common year", {1995, 3, 1}, {1995, 2, 28}, 1, "100000"},
      {"26 Feb to 1 Mar, a common year", {1995, 3, 1}, {1995, 2, 26}, 3, "110000"},
      {"28 Feb to 1 Mar, a leap year", {1996, 3, 1}, {1996, 2, 28}, 2, "100000"},
      {"29 Feb to 7 Mar, a leap year", {1996, 3, 7}, {1996, 2, 29}, 7, "111100"},
      {"February of 29 is 29 days", {2024, 3, 1}, {2024, 2, 1}, 29, "111110"},
      {"1 Feb to 3 Mar, a leap year", {2024, 3, 3}, {2024, 2, 1}, 31, "111111"},
      {"over the new year, 31 Dec to 1 Jan", {1995, 1, 1}, {1994, 12, 31}, 1, "100000"},
      {"over the new year, 20 Dec to 3 Jan", {1995, 1, 3}, {1994, 12, 20}, 14, "111110"},
      {"over the new year, 20 Dec to 26 Dec is not a week", {1994, 12, 26}, {1994, 12, 20}, 6, "111000"},
      {"over the new year, 27 Dec to 3 Jan", {2000, 1, 3}, {1999, 12, 27}, 7, "111100"},
      {"over the new year, 1 Dec to 10 Jan", {1995, 1, 10}, {1994, 12, 1}, 40, "111111"},
      {"a common year", {1995, 3, 4}, {1994, 3, 4}, 365, "111111"},
      {"a year over a leap day", {1996, 3, 4}, {1995, 3, 4}, 366, "111111"},
      {"a day later than today", {1995, 3, 4}, {1995, 3, 5}, -1, "111111"},
      {"a year later than today", {1995, 3, 4}, {1996, 3, 4}, -366, "111111"},
      {"far later than today", {1995, 3, 4}, {2099, 12, 31}, -38288, "111111"},
  };
  for (const DatePair& p : pairs) {
    SCOPED_TRACE(p.name);
    const DosDateTime last = PackDosDateTime(p.lastRead.year, p.lastRead.month, p.lastRead.day, 0, 0, 0);
    EXPECT_EQ(DaysSinceRead(p.today, last), p.days);
    // Code 0 must stay undue even in the rows with a negative count, where the other codes are
    // due.
    EXPECT_FALSE(IsDue(0, p.today, last));
    // Code n is read from character n - 1 of due, so the strings must be as long as
    // kHighestInterval. At 7 days, "111100" gives '1' for code 4 (index 3) and '0' for code 5
    // (index 4).
    for (std::uint8_t code = 1; code <= kHighestInterval; ++code)
      EXPECT_EQ(IsDue(code, p.today, last), p.due[code - 1] == '1') << "code " << static_cast<int>(code);
  }
}

}  // namespace
}  // namespace rumo
