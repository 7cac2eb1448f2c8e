// The run options on the command line: a request with its defaults, the
// value forms, and each wrong command line with what it says; arguments
// without any run option are left to the reserved start.
#include "startup/run_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rumo {
namespace {

// Feeds argument lists to ReadRunOptions and checks the two parts of its result: the request, and
// the problem text that explains a refusal. Three outcomes are told apart: a request with an empty
// problem, a problem without a request, and neither of them when no run option is given. The tests
// are tables whose rows do not depend on each other, so a new option or message is covered by
// adding a row.
RunOptions Read(const std::vector<std::string_view>& arguments) { return ReadRunOptions(arguments); }

TEST(RunOptions, ARequestWithItsDefaultsAndEitherValueForm) {
  struct Case {
    std::vector<std::string_view> arguments;
    RunRequest request;
  };
  // A field that a row leaves out takes RunRequest's own default, so changing a default there
  // changes the expected value too. The third row gives the options in another order, with --stay
  // turning logout off.
  const std::vector<Case> cases = {
      {{"--run", "3", "--access-point", "10"}, {.pattern = 3, .accessPoint = 10}},
      {{"--run=20", "--access-point=1", "--headless"}, {.pattern = 20, .accessPoint = 1, .headless = true}},
      {{"--access-point", "2", "--stay", "--run", "1", "--quiet"},
       {.pattern = 1, .accessPoint = 2, .logout = false, .quiet = true}},
      {{"--run", "1", "--access-point", "1", "--logout", "--headless", "--quiet"},
       {.pattern = 1, .accessPoint = 1, .logout = true, .headless = true, .quiet = true}},
  };
  for (const Case& c : cases) {
    const RunOptions options = Read(c.arguments);
    // The request is dereferenced below, so a row without one has to end the test here, showing
    // the problem text.
    ASSERT_TRUE(options.request) << options.problem;
    EXPECT_EQ(options.problem, "");
    EXPECT_EQ(options.request->pattern, c.request.pattern);
    EXPECT_EQ(options.request->accessPoint, c.request.accessPoint);
    EXPECT_EQ(options.request->logout, c.request.logout);
    EXPECT_EQ(options.request->headless, c.request.headless);
    EXPECT_EQ(options.request->quiet, c.request.quiet);
  }
}

TEST(RunOptions, WithoutARunOptionTheArgumentsAreTheReservations) {
  // The first element spells out its type because the element type of the list is deduced from it;
  // the bare braces after it cannot supply one.
  for (const std::vector<std::string_view>& arguments :
       {std::vector<std::string_view>{}, {"-T07:30", "-A01", "-L01"}, {"-Tx", "something"}}) {
    const RunOptions options = Read(arguments);
    EXPECT_FALSE(options.request);
    EXPECT_EQ(options.problem, "");
  }
}

TEST(RunOptions, EachWrongCommandLineSaysWhatIsWrong) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string problem;
  };
  // The numbers lie just outside the ranges: 0 and 21 for the pattern, 11 for the access point. An
  // empty value, a missing one and trailing text as in "1x" get the same message as a number out
  // of range.
  const std::vector<Case> cases = {
      {{"--headless"}, "the run options need --run PATTERN"},
      {{"--run", "1"}, "--run needs --access-point N"},
      {{"--run", "21", "--access-point", "1"}, "--run takes a number from 1 to 20"},
      {{"--run", "0", "--access-point", "1"}, "--run takes a number from 1 to 20"},
      {{"--run", "1", "--access-point", "11"}, "--access-point takes a number from 1 to 10"},
      {{"--run", "1", "--access-point", "1x"}, "--access-point takes a number from 1 to 10"},
      {{"--run", "1", "--access-point"}, "--access-point takes a number from 1 to 10"},
      {{"--run=", "--access-point", "1"}, "--run takes a number from 1 to 20"},
      {{"--run", "1", "--access-point", "1", "--headless=yes"}, "--headless takes no value"},
      {{"--run", "1", "--access-point", "1", "--logout", "--stay"}, "--logout and --stay exclude each other"},
      {{"--run", "1", "--access-point", "1", "--stay", "--headless"},
       "--stay needs the terminal: a headless run always logs out"},
      {{"--run", "1", "--access-point", "1", "-T07:30"}, "a run takes no other argument: -T07:30"},
  };
  for (const Case& c : cases) {
    const RunOptions options = Read(c.arguments);
    EXPECT_FALSE(options.request) << c.problem;
    EXPECT_EQ(options.problem, c.problem);
  }
}

}  // namespace
}  // namespace rumo
