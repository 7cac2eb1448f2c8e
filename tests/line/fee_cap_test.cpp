// The fee cap at its unit boundary on the call clock: reached once the
// fee's next rise would pass it, only while a patrol runs on a call that is
// up, and then for the rest of the call; NoMoreRooms raises the stop for it.
#include "line/fee_cap.h"

#include <gtest/gtest.h>

#include <vector>

#include "line/call_fixture.h"

namespace rumo {
namespace {

struct CapWorld : CallFixture {
  CapWorld(std::uint16_t feePer3Min, std::uint16_t cap, OnlineClock at) {
    Ap().feePer3Min = feePer3Min;
    program.config.hostExtras[0].feeCap = cap;
    program.call.carrierPresent = true;
    program.run.patrolRunning = true;
    machine.timer.onlineClock = at;
  }
};

TEST(FeeCap, ReachedWhenTheNextUnitWouldPassTheCap) {
  struct Case {
    const char* name;
    std::uint16_t feePer3Min;
    std::uint16_t cap;
    OnlineClock at;
    bool reached;
  };
  const std::vector<Case> cases = {
      {"20 yen, the next unit (30) within the cap", 30, 30, {0, 1, 0}, false},
      {"30 yen, the next unit (40) past it", 30, 30, {0, 1, 1}, true},
      {"the cap between two units", 30, 35, {0, 1, 1}, true},
      {"10 yen per 3 minutes: 10 yen until 2:00", 10, 10, {0, 2, 0}, true},
      {"a cap of two units at 10 yen per 3 minutes", 10, 20, {0, 2, 0}, false},
      {"a cap below the first unit", 10, 5, {0, 0, 0}, true},
      {"no cap", 30, 0, {5, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CapWorld world(c.feePer3Min, c.cap, c.at);
    EXPECT_EQ(FeeCapReached(world.program), c.reached);
    EXPECT_EQ(world.program.call.capReached, c.reached);
  }
}

TEST(FeeCap, OnlyInAPatrolOnACallThatIsUpAndThenForTheRestOfTheCall) {
  CapWorld idle(30, 30, {0, 1, 1});
  idle.program.run.patrolRunning = false;
  EXPECT_FALSE(FeeCapReached(idle.program)) << "the terminal's own call";
  CapWorld down(30, 30, {0, 1, 1});
  down.program.call.carrierPresent = false;
  EXPECT_FALSE(FeeCapReached(down.program));

  CapWorld world(30, 30, {0, 1, 1});
  ASSERT_TRUE(FeeCapReached(world.program));
  world.program.config.hostExtras[0].feeCap = 1000;
  EXPECT_TRUE(FeeCapReached(world.program)) << "reached stays reached";
}

TEST(FeeCap, NoMoreRoomsForAStopOrTheCapWhichRaisesTheStop) {
  CapWorld under(30, 30, {0, 1, 0});
  EXPECT_FALSE(NoMoreRooms(under.program));
  EXPECT_FALSE(gAbortRequested);
  gAbortRequested = true;
  EXPECT_TRUE(NoMoreRooms(under.program));
  EXPECT_FALSE(under.program.call.capReached);
  gAbortRequested = false;

  CapWorld over(30, 30, {0, 1, 1});
  EXPECT_TRUE(NoMoreRooms(over.program));
  EXPECT_TRUE(gAbortRequested) << "the reader ends as after a STOP between rooms";
  EXPECT_TRUE(over.program.call.capReached);
}

}  // namespace
}  // namespace rumo
