// The PAD check of a patrol with a PAD step, against the demo host in
// process: one check before the dial, none again in the step; unattended,
// a PAD with errors waits for no key, and the patrol goes on without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "host/host_data_file.h"
#include "line/vanhost_call.h"
#include "pad/run/pad_step.h"
#include "patrol/run/patrol_files.h"
#include "patrol/run/stored_pattern_run.h"
#include "startup/reserved_start.h"

namespace rumo {
namespace {

// The PAD step first, then TETSUDO; the check window's state row.
struct PadPatrol : CallFixture {
  PadPatrol() {
    machine.line.backend = &modem;
    OpenLine(machine.line);
    program.padStep = &RunPadStep;
    ConfigRecord& config = program.config.config;
    config.upDir = dir.Dir() + "UP/";
    config.wallDir = dir.Dir() + "WALL/";
    std::filesystem::create_directories(dir.File("UP"));
    std::filesystem::create_directories(dir.File("WALL"));
    CreatePatrolFiles(program, dir);
    AddService(program, 1, "TETSUDO", kVap);
    StorePattern(program, 1, Pattern({{kPadSlot, 1}, {kFirstServiceSlot + 1, 2}}, "WITHPAD"));
  }
  void Pad(const std::string& text) const {
    test::WriteBytes(dir.File("UP/PAD"), {text.begin(), text.end()});
  }
  [[nodiscard]] int CheckWindows() const { return screens.TimesShown(41, 9, "PAD file:"); }
  [[nodiscard]] std::vector<std::string> Sent() const { return CallerLines(host.FindTranscript(1)); }
  [[nodiscard]] int TimesSent(const std::string& line) const {
    const std::vector<std::string> sent = Sent();
    return static_cast<int>(std::count(sent.begin(), sent.end(), line));
  }

  host::InProcessHost host{host::LoadHostData(RUMO_DEMO_DATA), Ap().phone.View()};
  VirtualModem modem{host, false};
};

TEST(PatrolPadCheck, TheRunMenusPatrolChecksThePadOnceBeforeTheDial) {
  PadPatrol world;
  world.Pad("J PCSOFT\r\n");
  RunStoredPattern(world.program, world.keys, world.clock.Now());
  EXPECT_EQ(world.CheckWindows(), 1) << "no check window in the middle of the patrol";
  EXPECT_EQ(world.TimesSent("J PCSOFT"), 1) << "the PAD step ran";
  EXPECT_EQ(world.TimesSent("J TETSUDO"), 1);
  EXPECT_TRUE(world.screens.ShowedMessage(S(" 巡回が終了しました ")));
}

TEST(PatrolPadCheck, AReservedStartWaitsForNoKeyAtAPadWithErrorsAndSkipsTheStep) {
  PadPatrol world;
  world.Pad("#POST\r\n#JUMP=PCSOFT,1\r\n");
  ReservedStart(world.program, {9, 5, 1, 1});
  EXPECT_EQ(world.CheckWindows(), 1);
  EXPECT_EQ(world.TimesSent("J PCSOFT"), 0) << "the PAD is not run";
  EXPECT_EQ(world.TimesSent("J TETSUDO"), 1) << "the patrol went on";
  EXPECT_TRUE(std::filesystem::exists(world.dir.File("UP/PAD"))) << "nor disposed of";
  EXPECT_TRUE(world.screens.ShowedMessage(S(" 巡回が終了しました ")));
}

}  // namespace
}  // namespace rumo
