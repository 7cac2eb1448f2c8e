// The reservation read from the command line: each two-character field whole,
// either case, later replacing earlier, out of range and junk not reserving.
#include "startup/reservation.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace rumo {
namespace {

constexpr std::uint8_t kNo = kNotReserved;

// An expected field is either its number or kNo. Completeness is listed on its own because it asks
// for all four fields at once, whatever their values.
struct ReservationCase {
  const char* name;
  std::vector<std::string_view> arguments;
  Reservation expected;
  bool complete;
};

TEST(Reservation, ReadsEachFieldWhole) {
  // A time is read by position: two characters of hour, one of any kind, two of minute. "7:30"
  // thus gives "7:" and "0", both 0, and still counts as a time. Text that is no number also gives
  // 0, which is a valid hour and minute but lies below the lowest access point and pattern, 1, so
  // those become kNo. The highest values taken are 23, 59, 10 and 20.
  const std::vector<ReservationCase> cases = {
      {"a full reservation", {"-T07:30", "-A01", "-L01"}, {7, 30, 1, 1}, true},
      {"the order of the arguments does not matter", {"-L20", "-A10", "-T23:59"}, {23, 59, 10, 20}, true},
      {"one digit for access point and pattern", {"-T07:30", "-A1", "-L1"}, {7, 30, 1, 1}, true},
      {"a one-digit hour: 7 and a colon are no number, the single 0 is 0",
       {"-T7:30", "-A1", "-L1"},
       {0, 0, 1, 1},
       true},
      {"lower case", {"-t07:30", "-a02", "-l03"}, {7, 30, 2, 3}, true},
      {"any separator at the fifth character", {"-T0730x"}, {7, 0, kNo, kNo}, false},
      {"a leading blank is skipped", {"-T 7: 5", "-A 3"}, {7, 5, 3, kNo}, false},
      {"a trailing blank is no number", {"-A3 "}, {kNo, kNo, kNo, kNo}, false},
      {"the hour 24", {"-T24:00", "-A01", "-L01"}, {kNo, 0, 1, 1}, false},
      {"the minute 60", {"-T10:60", "-A01", "-L01"}, {10, kNo, 1, 1}, false},
      {"access point 11", {"-T07:30", "-A11", "-L01"}, {7, 30, kNo, 1}, false},
      {"access point 0", {"-T07:30", "-A00", "-L01"}, {7, 30, kNo, 1}, false},
      {"pattern 21", {"-T07:30", "-A01", "-L21"}, {7, 30, 1, kNo}, false},
      {"a later letter replaces an earlier one",
       {"-A05", "-T01:02", "-A02", "-L01", "-T03:04"},
       {3, 4, 2, 1},
       true},
      {"a later value out of range takes the earlier one away",
       {"-A05", "-A11"},
       {kNo, kNo, kNo, kNo},
       false},
      {"missing values: -T is 00:00, -A and -L are 0", {"-T", "-A", "-L"}, {0, 0, kNo, kNo}, false},
      {"junk digits", {"-Tab:cd", "-Axy", "-L+1"}, {0, 0, kNo, kNo}, false},
      {"other arguments and letters are ignored",
       {"T07:30", "--A01", "-X01", "-", "", "-L01", "extra"},
       {kNo, kNo, kNo, 1},
       false},
      {"no arguments", {}, {kNo, kNo, kNo, kNo}, false},
  };
  for (const ReservationCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case is parsed from nothing, so a value can only be replaced or taken away by a later
    // argument of the same list.
    const Reservation r = ParseReservation(c.arguments);
    // The fields are compared one by one, so a failure names the field as well as the case.
    EXPECT_EQ(r.hour, c.expected.hour);
    EXPECT_EQ(r.minute, c.expected.minute);
    EXPECT_EQ(r.accessPoint, c.expected.accessPoint);
    EXPECT_EQ(r.pattern, c.expected.pattern);
    EXPECT_EQ(Complete(r), c.complete);
  }
}

}  // namespace
}  // namespace rumo
