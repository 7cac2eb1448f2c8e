// The call's fee by the call clock (the rule of TELFEE.TEL's line), the fee
// it rises to next, and the meter the timer draws beside the call clock.
#include "platform/machine/call_fee.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/machine/test_machine.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

struct FeeCase {
  const char* name;
  OnlineClock clock;
  std::uint16_t feePer3Min;
  std::int64_t fee;
  std::int64_t next;
};

// 10 yen per 3 minutes: a 10-yen unit at the start and one for every three
// begun minutes; 30 yen: one for every begun minute.
const std::vector<FeeCase> kFees = {
    {"the first second", {0, 0, 0}, 10, 10, 20},
    {"two minutes", {0, 2, 0}, 10, 10, 20},
    {"the third minute begun", {0, 2, 1}, 10, 20, 30},
    {"the turn of a minute reads -1 seconds", {0, 3, -1}, 10, 20, 30},
    {"an hour", {1, 0, 0}, 10, 210, 220},
    {"a minute at 30 yen", {0, 1, 0}, 30, 20, 30},
    {"a second past it", {0, 1, 1}, 30, 30, 40},
    {"several units a minute", {0, 0, 30}, 100, 40, 70},
    {"no fee per 3 minutes: the first unit only", {2, 0, 0}, 0, 10, 10},
};

TEST(CallFee, FollowsTheTelfeeRuleAndKnowsItsNextUnit) {
  for (const FeeCase& c : kFees) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CallFee(c.clock, c.feePer3Min), c.fee);
    EXPECT_EQ(NextCallFee(c.clock, c.feePer3Min), c.next);
  }
}

class FeeMeterTest : public ::testing::Test, public TestMachine {
 protected:
  void StartCall(std::uint16_t feePer3Min) {
    StartTimer(machine.timer, clock.Now());
    machine.timer.clockShown = true;
    machine.timer.feePer3Min = feePer3Min;
  }
  void RunFor(Micros time) {
    clock.Advance(time);
    AdvanceTicks(machine.timer, machine.screen, clock.Now());
  }
  // Whether columns 61..69 of row 0 hold the fee as the meter writes it.
  [[nodiscard]] bool MeterShows(const std::string& digits) const {
    Screen expected = machine.screen;
    WriteText(expected, kFeeMeterColumn, 0, digits + Sjis("円"), kWhite);
    for (int x = kFeeMeterColumn; x < kFeeMeterColumn + kFeeMeterDigits + 2; ++x) {
      if (machine.screen.text[x] != expected.text[x]) return false;
    }
    return true;
  }
};

TEST_F(FeeMeterTest, ShowsTheFeeSoFarAtEachSecondOfTheCall) {
  StartCall(30);
  RunFor(kSecond);
  EXPECT_TRUE(MeterShows("     20"));
  EXPECT_EQ(Row(77, 0, 2), "01") << "the clock's seconds beside it";
  RunFor(59 * kSecond);
  EXPECT_TRUE(MeterShows("     20")) << "1:00";
  RunFor(kSecond);
  EXPECT_TRUE(MeterShows("     30")) << "1:01";
}

TEST_F(FeeMeterTest, NothingWithoutAFeeOrWhileNoCallIsUp) {
  for (const bool shown : {true, false}) {
    SCOPED_TRACE(shown);
    ResetTimerState(machine.timer);
    StartCall(shown ? 0 : 10);
    machine.timer.clockShown = shown;
    RunFor(5 * kSecond);
    EXPECT_EQ(Row(kFeeMeterColumn, 0, kFeeMeterDigits + 2), std::string(kFeeMeterDigits + 2, ' '));
  }
}

}  // namespace
}  // namespace rumo
