// The command line: a reservation read field by field, help and version, and
// every argument that cannot be read refused rather than ignored.
#include "startup/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace rumo {
namespace {

// One row of the table below. The views point at string literals, so they outlive the parse, and a
// row that sets a problem can leave its reservation as {}.
struct CommandLineCase {
  const char* name;
  std::vector<std::string_view> arguments;
  Reservation expected;  // when there is no problem
  std::string problem;   // empty: none expected
};

TEST(CommandLine, ReadsAReservationOrSaysWhyNot) {
  // Reservations are written as hour, minute, access point, pattern, so "-L20 -A10 -T23:59" gives
  // {23, 59, 10, 20}. The upper limits are held from both sides: hour 23 and 24, minute 59 and 60,
  // access point 10 and 11, pattern 20 and 21. A blank may stand for a leading digit, as in "-T 7:
  // 5" for 07:05, but a time field one character short ("-T7:30") or a blank after the digit ("-A3
  // ") is refused.
  const std::vector<CommandLineCase> cases = {
      {"no arguments: the terminal", {}, {}, ""},
      {"a full reservation", {"-T07:30", "-A01", "-L01"}, {7, 30, 1, 1}, ""},
      {"the order does not matter", {"-L20", "-A10", "-T23:59"}, {23, 59, 10, 20}, ""},
      {"one digit for access point and pattern", {"-T07:30", "-A1", "-L1"}, {7, 30, 1, 1}, ""},
      {"lower case", {"-t07:30", "-a02", "-l03"}, {7, 30, 2, 3}, ""},
      {"a blank before a field is skipped", {"-T 7: 5", "-A 3", "-L01"}, {7, 5, 3, 1}, ""},
      {"midnight", {"-T00:00", "-A01", "-L01"}, {0, 0, 1, 1}, ""},
      {"a later letter replaces an earlier one",
       {"-A05", "-T01:02", "-A02", "-L01", "-T03:04"},
       {3, 4, 2, 1},
       ""},
      {"a one-digit hour", {"-T7:30", "-A1", "-L1"}, {}, "cannot read \"-T7:30\""},
      {"no colon", {"-T0730", "-A1", "-L1"}, {}, "cannot read \"-T0730\""},
      {"the hour 24", {"-T24:00", "-A01", "-L01"}, {}, "cannot read \"-T24:00\""},
      {"the hour 25", {"-T25:00", "-A01", "-L01"}, {}, "cannot read \"-T25:00\""},
      {"the minute 60", {"-T10:60", "-A01", "-L01"}, {}, "cannot read \"-T10:60\""},
      {"a three-digit minute", {"-T10:300", "-A01", "-L01"}, {}, "cannot read \"-T10:300\""},
      {"access point 11", {"-T07:30", "-A11", "-L01"}, {}, "cannot read \"-A11\""},
      {"access point 0", {"-T07:30", "-A00", "-L01"}, {}, "cannot read \"-A00\""},
      {"pattern 21", {"-T07:30", "-A01", "-L21"}, {}, "cannot read \"-L21\""},
      {"three digits", {"-T07:30", "-A012", "-L01"}, {}, "cannot read \"-A012\""},
      {"a trailing blank", {"-T07:30", "-A3 ", "-L01"}, {}, "cannot read \"-A3 \""},
      {"no value", {"-T", "-A01", "-L01"}, {}, "cannot read \"-T\""},
      {"junk digits", {"-T07:30", "-Axy", "-L01"}, {}, "cannot read \"-Axy\""},
      {"a value out of range after a good one", {"-A05", "-A11"}, {}, "cannot read \"-A11\""},
      {"-T without -A and -L", {"-T07:30"}, {}, "a reserved start needs all of -T, -A and -L"},
      {"no -L", {"-T07:30", "-A01"}, {}, "a reserved start needs all of -T, -A and -L"},
      {"an unknown letter", {"-x"}, {}, "unknown option \"-x\""},
      {"an unknown long option", {"--bogus"}, {}, "unknown option \"--bogus\""},
      {"a lone dash", {"-"}, {}, "unknown option \"-\""},
      {"a letter option written long", {"--A01"}, {}, "unknown option \"--A01\""},
      {"a stray argument", {"-T07:30", "-A01", "-L01", "extra"}, {}, "unexpected argument \"extra\""},
      {"an empty argument", {""}, {}, "unexpected argument \"\""},
      {"the first problem is the one named", {"-x", "-A11"}, {}, "unknown option \"-x\""},
  };
  for (const CommandLineCase& c : cases) {
    SCOPED_TRACE(c.name);
    const CommandLine line = ParseCommandLine(c.arguments);
    EXPECT_EQ(line.request, CommandLineRequest::kRun);
    // The whole text is compared, so the wording and the quoted argument are part of what callers
    // can rely on; a change to either must be made here too.
    EXPECT_EQ(line.problem, c.problem);
    // A problem reserves nothing, so that no half-read reservation can run.
    const Reservation& r = line.reservation;
    // The row "-A05 -A11" shows why this matters: access point 5 has been read by the time the
    // second argument fails, and it must not be left in the result.
    const Reservation want = c.problem.empty() ? c.expected : Reservation{};
    EXPECT_EQ(r.hour, want.hour);
    EXPECT_EQ(r.minute, want.minute);
    EXPECT_EQ(r.accessPoint, want.accessPoint);
    EXPECT_EQ(r.pattern, want.pattern);
    // The row without arguments has no problem either, yet it reserves nothing, so it must not
    // count as complete; hence the second condition.
    EXPECT_EQ(Complete(r), c.problem.empty() && !c.arguments.empty());
  }
}

TEST(CommandLine, HelpAndVersionWinOverEverythingElse) {
  // Help stands after an unknown option and a version request and before a time that cannot be
  // read, so it has to win from the middle, and no problem may be reported from either side of it.
  const std::vector<std::string_view> help = {"-x", "--version", "--help", "-T99"};
  EXPECT_EQ(ParseCommandLine(help).request, CommandLineRequest::kHelp);
  EXPECT_TRUE(ParseCommandLine(help).problem.empty());
  // The three fields before the last argument would make a complete reservation on their own, so
  // this holds only if the version request drops what was already read.
  const std::vector<std::string_view> withReservation = {"-T07:30", "-A01", "-L01", "--version"};
  EXPECT_FALSE(Complete(ParseCommandLine(withReservation).reservation)) << "nothing reserved";
  const std::vector<std::string_view> version = {"extra", "--version"};
  EXPECT_EQ(ParseCommandLine(version).request, CommandLineRequest::kVersion);
  EXPECT_TRUE(ParseCommandLine(version).problem.empty());
}

TEST(CommandLine, TheUsageNamesTheReservation) {
  const std::string usage = CommandLineUsage();
  // Only the presence of each option is checked, so the layout and wording of the usage can change
  // freely.
  for (const char* option : {"-Thh:mm", "-Ann", "-Lnn", "--help", "--version"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace rumo
