// A patrol that goes on after a lost line: the sweep's world with one new
// call allowed, its line cut at the start of each room's messages and
// inside them. The one run makes both calls; after it every message above
// the starting pointers stands in the logs whole exactly once, each call
// has its TELFEE line, and the rooms read to their end before the cut are
// not entered again (every room here is read every run, so only the run's
// own record of them keeps them out).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "patrol/run/integrity_world.h"

namespace rumo {
namespace {

// What the host shows on entering a room: the end of its status line.
std::string EntryText(const CheckedRoom& room) { return Sjis("　") + room.hostRoom->name + "\r\n"; }

struct Cut {
  std::string name;
  std::size_t at = 0;
};

struct Survey {
  std::string stream;              // the host's bytes of a clean patrol
  std::vector<std::size_t> entry;  // where each checked room is entered in it (npos: never)
  std::vector<Cut> cuts;
};

Survey TakeSurvey() {
  IntegrityWorld world;
  EXPECT_TRUE(world.Patrol());
  Survey survey{world.line.Received(), {}, {}};
  for (const CheckedRoom& room : world.rooms) {
    survey.entry.push_back(survey.stream.find(EntryText(room)));
    const std::vector<host::Message>& messages = room.hostRoom->messages;
    if (messages.empty()) continue;
    const int newest = messages.back().number;
    const std::string first =
        room.titles ? TitleLine(messages.front()) : MessageBlock(messages.front(), newest);
    const std::string last = room.titles ? TitleLine(messages.back()) : MessageBlock(messages.back(), newest);
    const std::string where =
        room.code + " " + std::to_string(room.logLevel) + ":" + std::to_string(room.room);
    if (const std::size_t at = survey.stream.find(first); at != std::string::npos) {
      survey.cuts.push_back({where + " before its first message", at});
    }
    if (const std::size_t at = survey.stream.find(last); at != std::string::npos) {
      survey.cuts.push_back({where + " inside its last message", at + last.size() / 2});
    }
  }
  return survey;
}

TEST(PatrolResume, ACutPatrolGoesOnOverANewCallAndLogsEveryMessageOnce) {
  const Survey survey = TakeSurvey();
  ASSERT_GE(survey.cuts.size(), 10U);
  for (const Cut& cut : survey.cuts) {
    SCOPED_TRACE(cut.name);
    IntegrityWorld world;
    world.program.config.hostExtras[0].resumeCalls = 2;
    ASSERT_TRUE(world.Patrol({.cutAfter = static_cast<std::int64_t>(cut.at)}));
    const Tally tally = world.Count();
    EXPECT_EQ(tally.notes, std::vector<std::string>{});
    EXPECT_EQ(world.program.call.lastEnd, CallEnd::kHungUp) << "the resumed call logged out";
    const std::string telfee = world.FileText("TEL/TELFEE.TEL");
    EXPECT_EQ(std::ranges::count(telfee, '\n'), 2) << telfee;

    // A room entered before the next-but-one room was had been read to its
    // end; a room entered after the cut had not been begun.
    const std::string& resumed = world.line.Received();
    std::vector<std::size_t> order = survey.entry;
    std::ranges::sort(order);
    for (std::size_t r = 0; r < world.rooms.size(); ++r) {
      const std::size_t entered = survey.entry[r];
      if (entered == std::string::npos) continue;
      const auto later = std::ranges::upper_bound(order, entered);
      const bool done = later != order.end() && std::next(later) != order.end() && *std::next(later) < cut.at;
      const bool found = resumed.find(EntryText(world.rooms[r])) != std::string::npos;
      const std::string room = world.rooms[r].code + " " + std::to_string(world.rooms[r].room);
      if (done) {
        EXPECT_FALSE(found) << room << " entered again";
      }
      if (entered > cut.at) {
        EXPECT_TRUE(found) << room << " not read";
      }
    }
  }
}

// A resumed call cut too: with a second call allowed the patrol goes on
// once more; with none, the run ends with the lost line and the next
// patrol brings the rest. Either way every message is logged once.
TEST(PatrolResume, AResumedCallCutAgainLosesNothing) {
  const Survey survey = TakeSurvey();
  ASSERT_GE(survey.cuts.size(), 2U);
  const std::size_t first = survey.cuts.front().at;
  // How long the resumed call of a cut there is, to cut it halfway.
  IntegrityWorld measure;
  measure.program.config.hostExtras[0].resumeCalls = 1;
  ASSERT_TRUE(measure.Patrol({.cutAfter = static_cast<std::int64_t>(first)}));
  const auto half = static_cast<std::int64_t>(measure.line.Received().size() / 2);
  for (const int calls : {1, 2}) {
    SCOPED_TRACE(std::to_string(calls) + " new calls allowed");
    IntegrityWorld world;
    world.program.config.hostExtras[0].resumeCalls = static_cast<std::uint8_t>(calls);
    ASSERT_TRUE(world.PatrolWithFaults({{.cutAfter = static_cast<std::int64_t>(first)}, {.cutAfter = half}}));
    const bool resumedTwice = calls == 2;
    EXPECT_EQ(world.program.call.lastEnd, resumedTwice ? CallEnd::kHungUp : CallEnd::kLineLost);
    EXPECT_EQ(std::ranges::count(world.FileText("TEL/TELFEE.TEL"), '\n'), resumedTwice ? 3 : 2);
    if (!resumedTwice) {
      ASSERT_TRUE(world.Patrol());
    }
    EXPECT_EQ(world.Count().notes, std::vector<std::string>{});
  }
}

// Without the setting the run ends with the lost line, as it always has.
TEST(PatrolResume, NoNewCallWhenTheAccessPointAllowsNone) {
  const Survey survey = TakeSurvey();
  ASSERT_FALSE(survey.cuts.empty());
  IntegrityWorld world;
  ASSERT_TRUE(world.Patrol({.cutAfter = static_cast<std::int64_t>(survey.cuts[survey.cuts.size() / 2].at)}));
  EXPECT_EQ(world.program.call.lastEnd, CallEnd::kLineLost);
  EXPECT_EQ(std::ranges::count(world.FileText("TEL/TELFEE.TEL"), '\n'), 1);
}

}  // namespace
}  // namespace rumo
