// The unread pointer setting over every service of the demo host's world, in
// process on the virtual clock: the SIG's forum, level, conference rooms and
// OLT plaza, the VAP, the BBS (whose structure file is captured here), the
// circle and the club are set from their newest numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "config/room_array.h"
#include "host/host_data_file.h"
#include "line/dial_access_point.h"
#include "line/login.h"
#include "line/vanhost_line.h"
#include "patrol/pointers/unread_pointer_setting.h"
#include "patrol/run/patrol_files.h"
#include "patrol/structure/structure_file.h"
#include "patrol/visit/visit_world.h"

namespace rumo {
namespace {

struct DemoPointerWorld : ::testing::Test, VisitWorld {
  DemoPointerWorld() {
    machine.line.backend = &line.modem;
    OpenLine(machine.line);
    program.call.carrierPresent = false;
    program.config.config.userId[0] = "RUM00002";
    program.config.config.logDir = dir.Dir() + "LOG/";
    AddService(0, "PCSOFT", kSig);
    AddService(1, "TETSUDO", kVap);
    AddService(2, "WAKABA", kCug, true, 0, "midori");
    AddService(3, "DENGON", kBbs);
    AddService(4, "C0001", kCircle, true, 1, "maru");
    AddService(5, "K0001", kClub, true, 1, "shashin");
  }
  [[nodiscard]] ForumRecord Forum(int n) const {
    return ReadRecordAt<ForumRecord>(program.config.files.frm, static_cast<std::size_t>(n));
  }

  VanhostLine line{Ap().phone.View(), host::LoadHostData(RUMO_DEMO_DATA)};
};

TEST_F(DemoPointerWorld, EveryServiceIsSetFromTheHostsNewestNumbers) {
  ASSERT_TRUE(DialAccessPoint(program, 1));
  ASSERT_EQ(Login(program), WaitEnd::kMatched);
  // Positions out of record order: the run goes by step.
  const AptRecord pattern = Pattern({{kFirstServiceSlot + 3, 1},
                                     {kFirstServiceSlot, 2},
                                     {kFirstServiceSlot + 1, 3},
                                     {kFirstServiceSlot + 2, 4},
                                     {kFirstServiceSlot + 4, 5},
                                     {kFirstServiceSlot + 5, 6}});
  SetPointersOfPattern(program, pattern, {.forum = 1, .conference = 1, .olt = 0});

  const ForumRecord sig = Forum(0);
  EXPECT_EQ(At(sig.forumPointer, 0, 1), 3) << "the bookmarked room, messages 1..4";
  EXPECT_EQ(At(sig.forumPointer, 0, 2), 11);
  EXPECT_EQ(At(sig.forumPointer, 3, 1), 0);
  EXPECT_EQ(At(sig.forumPointer, 3, 2), 1);
  EXPECT_EQ(At(sig.conferencePointer, 0, 1), 21);
  EXPECT_EQ(sig.boardPointer, 1) << "the OLT plaza's board, count 0: all read";
  EXPECT_EQ(At(Forum(1).forumPointer, 0, 1), 1);
  EXPECT_EQ(Forum(3).boardPointer, 2) << "DENGON, messages 1..3";
  EXPECT_EQ(Forum(4).boardPointer, 1) << "C0001, messages 1..2";
  EXPECT_EQ(Forum(5).boardPointer, 0) << "K0001, one message";
  EXPECT_EQ(Forum(2).boardPointer, 1) << "the CUG has no structure file: nothing is set";
  const std::string wall(program.config.config.wallDir.View());
  for (const char* code : {"PCSOFT", "TETSUDO", "DENGON", "C0001", "K0001"}) {
    EXPECT_TRUE(std::filesystem::exists(StructureFilePath(wall, code))) << code;
  }
  EXPECT_FALSE(std::filesystem::exists(StructureFilePath(wall, "WAKABA")));
  EXPECT_TRUE(screens.ShowedMessage(S(" 未読設定が終了しました ")));
  EXPECT_FALSE(gAbortRequested);
  EXPECT_TRUE(program.call.carrierPresent);
}

// The CUG corner's dialogue: "J CUG", the code at "ＣＵＧコードまたはコマンド=",
// the password at "PASSWORD", then the rooms its structure file (written by
// hand: the program never writes a CUG's) names.
struct DemoCugWorld : DemoPointerWorld {
  DemoCugWorld() {
    std::string list = S("　１．連絡事項");
    list.resize(40, ' ');
    list += S("　２．雑談");
    std::ofstream(dir.File("WALL/WAKABA.---"), std::ios::binary)
        << S("[@NAME=わかば会]\r\n") << "[@SERVICE=99,0,0,0,0]\r\n"
        << S("[@ﾌｫｰﾗﾑ]\r\n") << list << "\r\n";
  }
  void Run() {
    ASSERT_TRUE(DialAccessPoint(program, 1));
    ASSERT_EQ(Login(program), WaitEnd::kMatched);
    const Micros start = clock.Now();
    SetPointersOfPattern(program, Pattern({{kFirstServiceSlot + 2, 1}}),
                         {.forum = 1, .conference = 1, .olt = 1});
    took = clock.Now() - start;
  }
  Micros took = 0;
};

TEST_F(DemoCugWorld, ACugIsEnteredThroughItsCornerWithItsPassword) {
  Run();
  const std::vector<std::string> sent = line.CallerLines(1);
  const auto j = std::find(sent.begin(), sent.end(), "J CUG");
  ASSERT_NE(j, sent.end());
  EXPECT_EQ(std::vector<std::string>(j, sent.end()),
            (std::vector<std::string>{"J CUG", "WAKABA", "<hidden>", "SC1", "F", "SC2", "F", "M"}));
  EXPECT_EQ(At(Forum(2).forumPointer, 0, 1), 0) << "連絡事項, one message";
  EXPECT_EQ(At(Forum(2).forumPointer, 0, 2), 1) << "雑談, two";
  EXPECT_TRUE(screens.ShowedMessage(S(" 未読設定が終了しました ")));
  EXPECT_FALSE(gAbortRequested);
}

// The host's answer ends the entry: the run stops at once, the CUG's records
// as they were, and nothing is sent into the menu the host went back to.
void ExpectRefused(DemoCugWorld& world) {
  world.Run();
  EXPECT_EQ(At(world.Forum(2).forumPointer, 0, 1), 0);
  EXPECT_EQ(world.Forum(2).boardPointer, 1);
  EXPECT_TRUE(world.screens.ShowedMessage(S(" 未読設定を中断しました ")));
  EXPECT_LT(world.took, 10 * kSecond);
  const std::vector<std::string> sent = world.line.CallerLines(1);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "SC1"), 0);
  EXPECT_FALSE(gAbortRequested);
}

TEST_F(DemoCugWorld, AWrongPasswordEndsTheRun) {
  AddService(2, "WAKABA", kCug, true, 0, "aomori");
  ExpectRefused(*this);
}

TEST_F(DemoCugWorld, ACodeTheHostDoesNotKnowEndsTheRun) {
  AddService(2, "NONE", kCug, true, 0, "");
  std::filesystem::copy_file(dir.File("WALL/WAKABA.---"), dir.File("WALL/NONE.---"));
  ExpectRefused(*this);
}

}  // namespace
}  // namespace rumo
