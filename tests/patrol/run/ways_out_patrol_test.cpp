// The ways out of a patrol against the demo host in process, each followed
// by a clean patrol: SIGTERM (noted as its handler notes it) inside a room,
// between rooms and between services, a full disk under a room's log and
// under the global log, and real signals in a child: at most the room in
// progress is logged again, nothing is lost, the call gets its TELFEE line
// once, and the host sees a log-out.
#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "dialogue/call_journal.h"
#include "dialogue/call_logs.h"
#include "patrol/run/ways_out_world.h"
#include "platform/utilities/fatal_error.h"

namespace rumo {
namespace {

struct EndPoint {
  const char* name;
  const char* line;  // the caller's line after which the end begins
  int occurrence;
  std::size_t hostBytes;       // the host's bytes after it
  const char* roomInProgress;  // the room whose messages may be logged twice; null: none
};

// The clean patrol's lines: "RB151-" forum 1's bodies, "SC3" and "TL1" ...
// "TL251" forum 3's titles, "RB1-", "RB101-", "RB201-" conference 1's
// bodies, "TL1" ... again conference 2's titles, "J BIGBBS", "RB1-250" the board.
const std::vector<EndPoint> kEndPoints = {
    {"a forum room's bodies", "RB151-", 1, 2000, "forum 1"},
    {"between two rooms", "SC3", 1, 0, nullptr},
    {"a title listing", "TL41", 1, 300, "forum 3"},
    {"a conference room's second batch", "RB101-", 1, 3000, "conference 1"},
    {"between services", "J BIGBBS", 1, 0, nullptr},
    {"the board's bodies", "RB1-250", 1, 6000, "board"},
};

// What the killed call and the clean one after it left.
void ExpectOnlyTheRoomInProgressTwice(WaysOutWorld& world, const char* roomInProgress) {
  const LogCount count = world.CountLogs();
  EXPECT_TRUE(count.missing.empty()) << "first missing in " << count.missing.begin()->first;
  for (const auto& [room, numbers] : count.twice) {
    EXPECT_TRUE(roomInProgress != nullptr && room == roomInProgress)
        << numbers.size() << " messages of " << room << " logged twice";
  }
}

void ExpectOneTelfeeLineEach(const WaysOutWorld& world) {
  const std::vector<std::string> lines = world.TelfeeLines();
  EXPECT_EQ(lines.size(), 2U) << "the ended call's and the clean one's";
  for (const std::string& line : lines) EXPECT_EQ(line.find(LeftCallMarker()), std::string::npos) << line;
  EXPECT_FALSE(world.JournalLeft());
}

TEST(WaysOutOfAPatrol, SigtermAnywhereStoresWhatIsDoneLogsOutAndEndsTheCall) {
  for (const EndPoint& p : kEndPoints) {
    SCOPED_TRACE(p.name);
    WaysOutWorld world;
    world.TermAfter(p.line, p.occurrence, p.hostBytes);
    const std::optional<ExitCause> end = test::EndOf([&] { world.Patrol(); });
    ASSERT_TRUE(end) << "the patrol ran to its end";
    EXPECT_EQ(end->signal, SIGTERM);
    EXPECT_TRUE(world.LoggedOut(1));
    EXPECT_EQ(world.TelfeeLines().size(), 1U);

    world.Patrol();
    ExpectOnlyTheRoomInProgressTwice(world, p.roomInProgress);
    ExpectOneTelfeeLineEach(world);
    EXPECT_TRUE(world.LoggedOut(2));
  }
}

// SIGTERM every 2500 host bytes from the log-in on, and the service logs'
// disk full after every 4000 bytes, to past the patrol's end: the same
// rule wherever the end falls.
TEST(WaysOutOfAPatrol, WhereverTheEndFallsOneRoomAtMostIsRepeated) {
  struct Sweep {
    const char* name;
    std::size_t from, to, step;
    void (*arm)(WaysOutWorld&, std::size_t);
    int signal;
    int ends;  // how many of the points end the patrol
  };
  const std::array<Sweep, 2> sweeps = {{
      {"SIGTERM", 500, 80000, 2500, [](WaysOutWorld& w, std::size_t n) { w.TermAfter("N", 2, n); }, SIGTERM,
       19},
      {"full disk", 2000, 60000, 4000,
       [](WaysOutWorld& w, std::size_t n) { w.program.logs.service.SetDiskRoom(n); }, 0, 11},
  }};
  for (const Sweep& sweep : sweeps) {
    int ended = 0;
    for (std::size_t n = sweep.from; n < sweep.to; n += sweep.step) {
      SCOPED_TRACE(std::string(sweep.name) + " at " + std::to_string(n));
      WaysOutWorld world;
      sweep.arm(world, n);
      testing::internal::CaptureStderr();
      const std::optional<ExitCause> end = test::EndOf([&] { world.Patrol(); });
      const std::string printed = testing::internal::GetCapturedStderr();
      if (!end) continue;
      ++ended;
      EXPECT_EQ(end->signal, sweep.signal);
      EXPECT_EQ(printed.empty(), sweep.signal != 0);
      EXPECT_FALSE(world.program.call.carrierPresent);
      EXPECT_TRUE(world.LoggedOut(1));
      EXPECT_EQ(world.TelfeeLines().size(), 1U);
      world.program.logs.service.SetDiskRoom(SIZE_MAX);
      world.Patrol();
      const LogCount count = world.CountLogs();
      EXPECT_TRUE(count.missing.empty());
      EXPECT_LE(count.twice.size(), 1U);
      ExpectOneTelfeeLineEach(world);
    }
    EXPECT_EQ(ended, sweep.ends) << sweep.name;
  }
}

// The service logs' disk fills in the middle of conference room 1's bodies
// (the entry log, forum 1 and forum 3 fit), or the global log's does: the
// call still logs out and gets its line, the report reaches the global log
// unless that is what failed, and the exit code is the disk's.
TEST(WaysOutOfAPatrol, AFullDiskEndsTheCallAsCleanlyAndReportsItself) {
  struct Case {
    const char* name;
    LogFile LogSinks::*log;
    std::size_t room;
    const char* roomInProgress;
  };
  for (const Case& c : {Case{"a room's log", &LogSinks::service, 20000, "conference 1"},
                        Case{"the global log", &LogSinks::global, 8000, nullptr}}) {
    SCOPED_TRACE(c.name);
    WaysOutWorld world;
    (world.program.logs.*c.log).SetDiskRoom(c.room);
    testing::internal::CaptureStderr();
    const std::optional<ExitCause> end = test::EndOf([&] { world.Patrol(); });
    const std::string printed = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(end);
    EXPECT_EQ(end->code, kDiskWriteError);
    const std::string failed = (world.program.logs.*c.log).Path();
    const std::string report = "Runtime error 101: writing " + failed + ": " + std::strerror(ENOSPC);
    EXPECT_EQ(printed, report + "\n");
    EXPECT_TRUE(world.LoggedOut(1));
    EXPECT_TRUE(world.screens.ShowedMessage(S("ファイルのエラーで RUMO を終了します")));
    const CallState& call = world.program.call;
    const std::string globalLog =
        world.FileText(GlobalLogPath(world.program.config.config, call.accessDate, call.accessTime)
                           .substr(world.dir.Dir().size()));
    EXPECT_EQ(globalLog.find("*** RUMO: " + report + "\r\n") != std::string::npos,
              c.log == &LogSinks::service);

    (world.program.logs.*c.log).SetDiskRoom(SIZE_MAX);
    // The next start takes the line afresh: the exit may have come in the
    // middle of a hang-up's DTR pulse.
    OpenLine(world.machine.line);
    world.Patrol();
    if (c.roomInProgress != nullptr) {
      ExpectOnlyTheRoomInProgressTwice(world, c.roomInProgress);
    } else {
      const LogCount count = world.CountLogs();
      EXPECT_TRUE(count.missing.empty());
      EXPECT_LE(count.twice.size(), 1U) << "one room in progress at most";
    }
    ExpectOneTelfeeLineEach(world);
  }
}

// The signals themselves, in a child: SIGTERM through its handler and the
// pump ends by the signal with the call ended; SIGKILL leaves the journal,
// which the next start turns into the call's marked line. Either way the
// clean patrol after it repeats at most the room in progress.
TEST(WaysOutOfAPatrol, RealSignalsInAChild) {
  for (const int signal : {SIGTERM, SIGKILL}) {
    SCOPED_TRACE(signal);
    WaysOutWorld world;
    EXPECT_EXIT(
        {
          world.far.EndAfter("RB101-", 1, 3000, [signal] { raise(signal); });
          SetProcessEnd(nullptr);
          HookSignals(world.machine.exitSignals);
          world.Patrol();
          std::_Exit(0);
        },
        testing::KilledBySignal(signal), "");
    if (signal == SIGTERM) {
      EXPECT_EQ(world.TelfeeLines().size(), 1U);
      EXPECT_FALSE(world.JournalLeft());
    } else {
      EXPECT_TRUE(world.TelfeeLines().empty());
      ASSERT_TRUE(world.JournalLeft());
      EXPECT_TRUE(FinishLeftCall(world.program.config));
      ASSERT_EQ(world.TelfeeLines().size(), 1U);
      EXPECT_NE(world.TelfeeLines()[0].find(LeftCallMarker()), std::string::npos);
    }
    world.Patrol();
    ExpectOnlyTheRoomInProgressTwice(world, "conference 1");
    EXPECT_EQ(world.TelfeeLines().size(), 2U);
  }
}

}  // namespace
}  // namespace rumo
