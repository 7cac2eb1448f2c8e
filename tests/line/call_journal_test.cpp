// The call journal: written when the call starts, brought up to date each
// minute of the call clock, gone with the call's TELFEE line; left behind,
// it becomes that line at the next start, marked, with the fields the line
// would have had.
#include "dialogue/call_journal.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "config/call_journal_record.h"
#include "dialogue/call_logs.h"
#include "line/call_fixture.h"
#include "line/end_of_call.h"

namespace rumo {
namespace {

// A call that began at 09:05:07 on 4 March 1995 at 9600 bps and is up.
struct JournalCall : CallFixture {
  JournalCall() {
    peer.SetCarrier(true);
    program.call.carrierPresent = true;
    program.call.callStartDate = {1995, 3, 4};
    program.call.callStartTime = {9, 5, 7};
    program.call.carrierSpeed = "9600";
    program.config.config.telfeeSpeed = 1;
    Ap().feePer3Min = 40;
    OpenCallLogs(program);
  }
  [[nodiscard]] bool JournalThere() const { return std::filesystem::exists(program.config.files.cal); }
  [[nodiscard]] std::string Journal() const { return FileText("RUMO.CAL"); }
  void LeaveJournal(const std::string& bytes) const {
    std::ofstream(program.config.files.cal, std::ios::binary) << bytes;
  }
};

TEST(CallJournal, FollowsTheCallAndALeftOneBecomesItsMarkedLine) {
  JournalCall world;
  StartCallJournal(world.program);
  ASSERT_TRUE(world.JournalThere());
  EXPECT_EQ(world.Journal().size(), CallJournalRecord::kSize);

  // Once a minute of the call clock, not at every look.
  const std::string atStart = world.Journal();
  world.machine.timer.onlineClock = {0, 0, 50};
  KeepCallJournal(world.program);
  EXPECT_EQ(world.Journal(), atStart);
  world.machine.timer.onlineClock = {1, 2, 5};
  KeepCallJournal(world.program);
  const std::string killedHere = world.Journal();
  EXPECT_NE(killedHere, atStart);

  // The line the journal stands for, as the end of the call writes it then.
  EndOfCall(world.program);
  EXPECT_FALSE(world.JournalThere());
  const std::string line = world.FileText("TEL/TELFEE.TEL");
  ASSERT_EQ(line, "1995/03/04 09:05:07 01:02:05   850  : PC-VAN 9600     \r\n");

  // The same call killed at that minute: its journal at the next start.
  world.Ap().lastAccess = "0000/00/00 00:00:00";
  world.LeaveJournal(killedHere);
  EXPECT_TRUE(FinishLeftCall(world.program.config));
  EXPECT_FALSE(world.JournalThere());
  EXPECT_EQ(world.FileText("TEL/TELFEE.TEL"),
            line + line.substr(0, line.size() - 2) + std::string(LeftCallMarker()) + "\r\n");
  EXPECT_EQ(world.StoredAp().lastAccess.View(), "1995/03/04 09:05:07");
  EXPECT_FALSE(FinishLeftCall(world.program.config)) << "once";
}

TEST(CallJournal, ADamagedJournalGoesWithoutALine) {
  JournalCall world;
  StartCallJournal(world.program);
  const std::string sound = world.Journal();
  EndOfCall(world.program);
  const std::string telfee = world.FileText("TEL/TELFEE.TEL");
  const auto with = [&](std::size_t at, char byte) {
    std::string bytes = sound;
    bytes[at] = byte;
    return bytes;
  };
  struct Case {
    const char* damage;
    std::string bytes;
  };
  for (const Case& c :
       {Case{"empty", ""}, Case{"cut short", sound.substr(0, 20)}, Case{"one byte more", sound + "x"},
        Case{"another tag", with(1, 'X')}, Case{"access point 0", with(9, '\0')},
        Case{"access point 11", with(9, '\x0B')}, Case{"month 13", with(12, '\x0D')},
        Case{"minute 60", with(15, '\x3C')}, Case{"clock seconds 60", with(20, '\x3C')},
        Case{"a letter in the speed", with(25, 'A')}}) {
    SCOPED_TRACE(c.damage);
    world.LeaveJournal(c.bytes);
    EXPECT_TRUE(FinishLeftCall(world.program.config));
    EXPECT_FALSE(world.JournalThere());
    EXPECT_EQ(world.FileText("TEL/TELFEE.TEL"), telfee);
  }
  // Nor does a FIFO in its place hold the start.
  ASSERT_EQ(mkfifo(world.program.config.files.cal.c_str(), 0600), 0);
  EXPECT_TRUE(FinishLeftCall(world.program.config));
  EXPECT_FALSE(world.JournalThere());
}

TEST(CallJournal, NoneKeptWithoutItsName) {
  JournalCall world;
  world.program.config.files.cal.clear();
  StartCallJournal(world.program);
  world.machine.timer.onlineClock = {0, 5, 0};
  KeepCallJournal(world.program);
  EndOfCall(world.program);
  EXPECT_FALSE(std::filesystem::exists(world.dir.File("RUMO.CAL")));
  EXPECT_FALSE(FinishLeftCall(world.program.config));
}

}  // namespace
}  // namespace rumo
