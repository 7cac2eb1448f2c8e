// The reading schedule: the days per interval code, the 16-bit day count and
// the date never stamped.
#include "patrol/service/reading_schedule.h"

#include <gtest/gtest.h>

namespace rumo {
namespace {

constexpr DosDate kToday = {.year = 1995, .month = 3, .day = 4};

TEST(ReadingSchedule, EachCodeWaitsItsDays) {
  struct Case {
    std::uint8_t code;
    int dueAfter;  // days; -1 never
  };
  const std::vector<Case> cases = {{0, -1}, {1, 0},  {2, 3},  {3, 5},   {4, 7},
                                   {5, 14}, {6, 31}, {7, -1}, {255, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.code));
    for (int days = 0; days <= 34; ++days) {
      // A last read `days` days before the 4th of March as the schedule
      // counts them: within March, then back into February, 31 days a month.
      const DosDateTime last = days < 4 ? PackDosDateTime(1995, 3, 4 - days, 0, 0, 0)
                                        : PackDosDateTime(1995, 2, 35 - days, 0, 0, 0);
      EXPECT_EQ(IsDue(c.code, kToday, last), c.dueAfter >= 0 && days >= c.dueAfter) << days << " days";
    }
  }
}

TEST(ReadingSchedule, DaysAreCountedInSixteenBitsAndReadUnsigned) {
  EXPECT_EQ(DaysSinceRead(kToday, PackDosDateTime(1995, 3, 4, 0, 0, 0)), 0);
  EXPECT_EQ(DaysSinceRead(kToday, PackDosDateTime(1994, 3, 4, 0, 0, 0)), 365);
  EXPECT_EQ(DaysSinceRead(kToday, PackDosDateTime(1995, 2, 28, 0, 0, 0)), 31 - 24) << "every month 31 days";
  EXPECT_EQ(DaysSinceRead(kToday, PackDosDateTime(1995, 3, 5, 0, 0, 0)), 65535) << "a day later: -1";
  EXPECT_TRUE(IsDue(6, kToday, PackDosDateTime(1995, 3, 5, 0, 0, 0))) << "a date later than today is due";
  EXPECT_FALSE(IsDue(2, kToday, PackDosDateTime(1995, 3, 2, 0, 0, 0))) << "read two days ago, every three";
}

TEST(ReadingSchedule, ADateNeverStampedIsDueForEveryCodeButZero) {
  for (std::uint8_t code = 1; code <= kHighestInterval; ++code)
    EXPECT_TRUE(IsDue(code, kToday, DosDateTime()));
  EXPECT_FALSE(IsDue(0, kToday, DosDateTime()));
  EXPECT_EQ(ReadStamp(kToday), PackDosDateTime(1995, 3, 4, 0, 0, 0));
}

}  // namespace
}  // namespace rumo
