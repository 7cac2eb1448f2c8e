// The reading schedule: the days per interval code counted back over a
// month end, a last read after today, and the date never stamped.
#include "patrol/service/reading_schedule.h"

#include <gtest/gtest.h>

#include <chrono>

namespace rumo {
namespace {

constexpr DosDate kToday = {.year = 1995, .month = 3, .day = 4};

// The date `days` calendar days before kToday, packed as a last read.
DosDateTime DaysBeforeToday(int days) {
  using namespace std::chrono;
  const year_month_day date{sys_days{year{kToday.year} / kToday.month / kToday.day} -
                            std::chrono::days{days}};
  return PackDosDateTime(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                         static_cast<int>(static_cast<unsigned>(date.day())), 0, 0, 0);
}

TEST(ReadingSchedule, EachCodeWaitsItsCalendarDays) {
  struct Case {
    std::uint8_t code;
    int dueAfter;  // days; -1 never
  };
  const std::vector<Case> cases = {{0, -1}, {1, 0},  {2, 3},  {3, 5},   {4, 7},
                                   {5, 14}, {6, 31}, {7, -1}, {255, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.code));
    // Back from the 4th of March over February's 28 days into January.
    for (int days = 0; days <= 40; ++days) {
      const DosDateTime last = DaysBeforeToday(days);
      EXPECT_EQ(DaysSinceRead(kToday, last), days);
      EXPECT_EQ(IsDue(c.code, kToday, last), c.dueAfter >= 0 && days >= c.dueAfter) << days << " days";
    }
  }
}

TEST(ReadingSchedule, ALastReadAfterTodayIsDue) {
  EXPECT_EQ(DaysSinceRead(kToday, PackDosDateTime(1995, 3, 5, 0, 0, 0)), -1);
  for (std::uint8_t code = 1; code <= kHighestInterval; ++code)
    EXPECT_TRUE(IsDue(code, kToday, PackDosDateTime(1995, 3, 5, 0, 0, 0))) << static_cast<int>(code);
  EXPECT_FALSE(IsDue(0, kToday, PackDosDateTime(1995, 3, 5, 0, 0, 0)));
}

TEST(ReadingSchedule, ADateNeverStampedIsDueForEveryCodeButZero) {
  for (std::uint8_t code = 1; code <= kHighestInterval; ++code)
    EXPECT_TRUE(IsDue(code, kToday, DosDateTime()));
  EXPECT_FALSE(IsDue(0, kToday, DosDateTime()));
  EXPECT_EQ(ReadStamp(kToday), PackDosDateTime(1995, 3, 4, 0, 0, 0));
}

}  // namespace
}  // namespace rumo
