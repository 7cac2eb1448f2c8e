// The schedule as one table over interval codes and pairs of dates: the
// calendar's own differences, a last-read date after today and the turn
// of the year, where the 365/31 day count departs from the calendar.
#include <gtest/gtest.h>

#include <vector>

#include "patrol/service/reading_schedule.h"

namespace rumo {
namespace {

struct DatePair {
  const char* name;
  DosDate today;
  DosDate lastRead;
  std::uint16_t days;  // as the schedule counts them
  const char* due;     // codes 1..6: "1" due, "0" not
};

TEST(ReadingScheduleTable, EveryCodeOverDayDifferences) {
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
      {"a month of 28 counts 31", {1995, 3, 1}, {1995, 2, 1}, 31, "111111"},
      {"28 Feb to 1 Mar counts 4", {1995, 3, 1}, {1995, 2, 28}, 4, "110000"},
      {"a day later than today", {1995, 3, 4}, {1995, 3, 5}, 65535, "111111"},
      {"a year later than today", {1995, 3, 4}, {1996, 3, 4}, 65536 - 365, "111111"},
      {"over the new year, 31 Dec to 1 Jan", {1995, 1, 1}, {1994, 12, 31}, 65536 - 6, "111111"},
      {"over the new year, 20 Dec to 1 Jan", {1995, 1, 1}, {1994, 12, 20}, 5, "111000"},
      {"over the new year, 1 Dec to 10 Jan", {1995, 1, 10}, {1994, 12, 1}, 33, "111111"},
      {"a year", {1995, 3, 4}, {1994, 3, 4}, 365, "111111"},
      {"almost a year, short by the 31-day months", {1995, 2, 28}, {1994, 3, 1}, 361, "111111"},
  };
  for (const DatePair& p : pairs) {
    SCOPED_TRACE(p.name);
    const DosDateTime last = PackDosDateTime(p.lastRead.year, p.lastRead.month, p.lastRead.day, 0, 0, 0);
    EXPECT_EQ(DaysSinceRead(p.today, last), p.days);
    EXPECT_FALSE(IsDue(0, p.today, last));
    for (std::uint8_t code = 1; code <= kHighestInterval; ++code)
      EXPECT_EQ(IsDue(code, p.today, last), p.due[code - 1] == '1') << "code " << static_cast<int>(code);
  }
}

}  // namespace
}  // namespace rumo
