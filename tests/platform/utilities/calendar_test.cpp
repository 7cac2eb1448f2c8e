/*
 * Checks the calendar arithmetic, which counts days from 1 January 1985 as day 0, first on known
 * dates, then against the C library for every day through 2099, and last with months and days far
 * out of range.
 */
#include "platform/utilities/calendar.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <ctime>
#include <string>

#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

TEST(Calendar, KnownDays) {
  EXPECT_EQ(DayNumber(1985, 1, 1), 0);
  EXPECT_EQ(WeekdayName(1985, 1, 1), Sjis("火"));
  // Three years of 365 days make 1095; January and a leap February add 31 + 29 = 60, giving 1155.
  EXPECT_EQ(DayNumber(1988, 3, 1), 1155);
  // Dates in earlier years give 0, not a negative count.
  EXPECT_EQ(DayNumber(1984, 12, 31), 0);
  EXPECT_EQ(DayNumber(1900, 6, 15), 0);
  EXPECT_EQ(DaysBeforeMonth(3, 1988), 60);
  EXPECT_EQ(DaysInMonth(2, 1988), 29);
  EXPECT_EQ(DaysInMonth(2, 1989), 28);
  EXPECT_EQ(DaysInMonth(2, 2000), 29);
}

// Every day from 1985 to 2099 against the C library: the day count from
// 1 January 1985, the weekday (tm_wday, 0 Sunday) and the month lengths.
TEST(Calendar, EveryDayFrom1985To2099MatchesTheCLibrary) {
  const std::array<std::string, 7> byWday = {Sjis("日"), Sjis("月"), Sjis("火"), Sjis("水"),
                                             Sjis("木"), Sjis("金"), Sjis("土")};
  std::tm start{};
  start.tm_year = 1985 - 1900;
  start.tm_mon = 0;
  start.tm_mday = 1;
  // timegm reads the date as UTC, so each day is exactly 86400 seconds and no time zone shifts it.
  const std::time_t t0 = timegm(&start);
  ASSERT_NE(t0, static_cast<std::time_t>(-1));
  int checked = 0;
  for (std::int32_t days = 0;; ++days) {
    const std::time_t t = t0 + static_cast<std::time_t>(days) * 86400;
    std::tm date{};
    ASSERT_NE(gmtime_r(&t, &date), nullptr);
    const int year = date.tm_year + 1900;
    if (year > 2099) break;
    const int month = date.tm_mon + 1;
    const int day = date.tm_mday;
    ASSERT_EQ(DayNumber(year, month, day), days) << year << '-' << month << '-' << day;
    ASSERT_EQ(WeekdayName(year, month, day), byWday[static_cast<std::size_t>(date.tm_wday)])
        << year << '-' << month << '-' << day;
    const std::time_t next = t + 86400;
    std::tm tomorrow{};
    ASSERT_NE(gmtime_r(&next, &tomorrow), nullptr);
    // When tomorrow falls in another month, today's day of the month is that month's length.
    if (tomorrow.tm_mon != date.tm_mon) {
      ASSERT_EQ(DaysInMonth(month, year), day) << year << '-' << month;
    }
    ++checked;
  }
  EXPECT_EQ(checked, 115 * 365 + 28);  // 1988, 1992 ... 2096 are the 28 leap years
}

TEST(Calendar, MonthsOutsideTheTableAreGuarded) {
  for (const int month : {0, 13, -1, 100, INT_MIN, INT_MAX}) {
    EXPECT_EQ(DaysInMonth(month, 1988), 0) << month;
  }
  EXPECT_EQ(DaysBeforeMonth(0, 1988), 0);
  EXPECT_EQ(DaysBeforeMonth(1, 1988), 0);
  // A month past 12 counts the whole year, 366 days in 1988.
  EXPECT_EQ(DaysBeforeMonth(13, 1988), 366);
  EXPECT_EQ(DaysBeforeMonth(INT_MAX, 1989), 365);
  EXPECT_EQ(DaysBeforeMonth(INT_MIN, 1989), 0);
  // 365 days for 1985, plus all of 1986 because month 13 lies past its end; day 1 adds nothing.
  EXPECT_EQ(DayNumber(1986, 13, 1), 365 + 365);
  // A day number below 0 still names a weekday: 31 December 1984 was a Monday.
  EXPECT_EQ(DayNumber(1985, 1, 0), -1);
  EXPECT_EQ(WeekdayName(1985, 1, 0), Sjis("月"));
  // Two bytes are one kanji: even extreme input must yield a weekday name.
  EXPECT_EQ(WeekdayName(1985, INT_MIN, INT_MIN).size(), 2u);
  EXPECT_EQ(WeekdayName(INT_MAX, INT_MAX, INT_MAX).size(), 2u);
}

}  // namespace
}  // namespace rumo
