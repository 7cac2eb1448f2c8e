// The run-pattern screen: key scripts over the pattern list and the slot
// pages, and what lands in RUMO.APT.
#include <gtest/gtest.h>

#include "config/unused_entry.h"
#include "platform/utilities/sjis_text.h"
#include "settings/pattern_steps.h"
#include "settings/settings_files_fixture.h"

namespace rumo {
namespace {

using Steps = std::vector<std::pair<std::size_t, int>>;  // slot index, step

// One key script and what pattern 0 must hold on disk after it. The steps name just the slots that
// matter to the case, by index from 0; a step of 0 means the slot has no place in the run.
struct PatternCase {
  const char* what;
  Keys keys;
  std::string name;
  Steps steps;
};

TEST_F(SettingsFilesTest, SpaceGivesAndTakesStepsThatStayWithoutGaps) {
  Register(0, "SIGA");
  // Record 17 has slot index 17 + 4 - 1 = 20, the first row of the second page.
  Register(17, "SIGB");
  const std::string& unused = UnusedEntryName();
  // The cases share one file and build on each other, so their order matters. The first gives
  // indexes 1, 0 and 3 the steps 1, 2 and 3; the second takes step 1 away, so the others drop to 1
  // and 2, and index 20 later gets 3.
  const std::vector<PatternCase> cases = {
      {"MAIL, PAD, a service",
       {kR, "run\r", kD, " ", kU, " ", kD, kD, kD, " ", kR},
       "run",
       {{0, 2}, {1, 1}, {3, 3}}},
      {"MAIL's step taken", {kR, kR, kD, " ", kR}, "run", {{0, 1}, {1, 0}, {3, 2}}},
      {"an unregistered slot takes none", {kR, kR, kD, kD, kD, kD, " ", kR}, "run", {{4, 0}}},
      {"the second page from its first row", {kR, kR, kRight, " ", kR}, "run", {{20, 3}}},
      {"ESC leaves the record as on disk", {kR, "other\r", kD, kD, " ", kE}, "run", {{2, 0}, {20, 3}}},
      {"an empty name ends the edit", {kR, std::string(kKeyClr) + "\r"}, "run", {{0, 1}}},
      {"21 characters keep 20",
       {kR, std::string(kKeyClr) + "abcdefghijklmnopqrstu\r", kR},
       "abcdefghijklmnopqrst",
       {}},
  };
  for (const PatternCase& c : cases) {
    SCOPED_TRACE(c.what);
    Run(kPatternRow, c.keys);
    const AptRecord pattern = Pattern(0);
    EXPECT_EQ(pattern.name.Str(), c.name);
    for (const auto& [slot, step] : c.steps) EXPECT_EQ(pattern.position[slot], step) << "slot " << slot + 1;
  }
  EXPECT_EQ(Pattern(1).name.Str(), unused);
}

TEST_F(SettingsFilesTest, DeletingAPatternEmptiesItOnDiskAtOnce) {
  AptRecord used = DefaultAptRecord();
  used.name = "NIGHT";
  used.position[1] = 1;
  Store(1, used);
  Run(kPatternRow, {kD, "d", kR});
  // Whole records are compared, so the step at index 1 must be gone as well as the name.
  EXPECT_EQ(Serialize(Pattern(1)), Serialize(DefaultAptRecord()));
  Run(kPatternRow, {kD, "D", "n"});
  EXPECT_EQ(Pattern(1).name.Str(), UnusedEntryName());
}

TEST(PatternSteps, TakingAStepMovesEveryLaterOneUp) {
  AptRecord pattern;
  pattern.position[0] = 1;
  pattern.position[5] = 2;
  pattern.position[9] = 3;
  int next = NextStep(pattern);
  EXPECT_EQ(next, 4);
  // Index 0 gives up step 1: 2 and 3 become 1 and 2, and next falls from 4 to 3.
  ToggleStep(pattern, 0, next);
  EXPECT_EQ(pattern.position[5], 1);
  EXPECT_EQ(pattern.position[9], 2);
  // The same call now gives a step, the 3 left in next, and raises next to 4 again.
  ToggleStep(pattern, 0, next);
  EXPECT_EQ(pattern.position[0], 3);
  EXPECT_EQ(next, 4);
}

}  // namespace
}  // namespace rumo
