// The room readers against scripted hosts, for what the demo host does not
// do: a room that cannot be selected, a stop in a body batch, a newest
// message the host refuses to select, a listing that repeats itself.
#include "patrol/readers/room_readers.h"

#include <gtest/gtest.h>

#include "patrol/readers/title_listing.h"
#include "patrol/visit/visit_world.h"

namespace rumo {
namespace {

// The stop key, pressed as the host shows "＊停止".
void StopOnMarker(Program& program) {
  // The flag is global and the reader sees it only through the reception, so the stop falls in the
  // middle of whatever the host is sending.
  if (program.reception.currentLine.View().starts_with(S("＊停止"))) gAbortRequested = true;
}

// Works on the loaded records in memory: the tests call ReadForum directly and look at current,
// with no service visit around it and nothing to store first.
struct RoomScript : VisitWorld {
  RoomScript() {
    AddService(0, "SCR", kSig);
    LoadCurrentService(program, current, 0);
    current.structure.menuNumbers = {1, 2, 0, 0, 0};
    current.today = {.year = 1995, .month = 3, .day = 4};
    program.config.config.readAllUnread = 1;
    program.keysDuringReception = StopOnMarker;
  }
  // A forum room of level 0 to be read, with its pointer.
  void DueRoom(int level, int room, std::uint8_t action, std::uint16_t pointer) {
    // An interval of 1 with no last-read date makes the room due. The level is the caller's
    // choice, and action 0 reads bodies while 1 reads titles.
    At(current.service.forumInterval, level, room) = 1;
    At(current.service.forumAction, level, room) = action;
    At(current.forum.forumPointer, level, room) = pointer;
  }
  static std::string Status(int first, int last) {
    return "\r\n#" + std::to_string(first) + "/" + std::to_string(last) + "\r\n" + kPrompt;
  }
};

struct ScriptedRooms : ::testing::Test, RoomScript {};

// The failed SC3 is followed by one F to leave the level. Room 1 of level 3 is due as well, but is
// not tried once the abort flag is up.
TEST_F(ScriptedRooms, ARoomThatCannotBeSelectedEndsTheServicesReading) {
  DueRoom(2, 3, 0, 5);
  DueRoom(3, 1, 0, 5);
  At(current.service.conferenceInterval, 0, 1) = 1;  // a later reader that would want "M"
  Host("1", Menu({"　１．雑談"}));
  Host("2", Menu({"　１．機種別"}));
  Host("SC3", "\r\n番号またはコマンドが間違っています。訂正して下さい。\r\n" + kPrompt);
  Host("F", Menu({"　１．雑談"}));
  ReadForum(program, current);
  EXPECT_EQ(peer.Lines(), (std::vector<std::string>{"1", "2", "SC3", "F"})) << "no other room, no M";
  EXPECT_TRUE(gAbortRequested);
  EXPECT_EQ(At(current.forum.forumLastRead, 2, 3), DosDateTime()) << "not read";
  EXPECT_EQ(At(current.forum.forumPointer, 2, 3), 5);
}

TEST(ScriptedRoom, AStopInABodyBatchKeepsTheLastWholeMessage) {
  struct Case {
    const char* name;
    std::string batch;
    std::uint16_t pointer;
  };
  // A message counts only when it has come whole. In the first case the header and text of 12
  // arrive before the stop, yet the pointer moves from 10 to 11 only; in the second it stays at
  // 10.
  const std::vector<Case> cases = {
      {"while message 12 comes", "\r\n#11/20\r\n本文十一\r\n\r\n#12/20\r\n本文十二\r\n＊停止", 11},
      {"before the first message", "\r\n＊停止", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoomScript world;
    world.DueRoom(0, 1, 0, 10);
    world.Host("1", VisitWorld::Menu({"　１．雑談"}));
    world.Host("SC1", RoomScript::Status(1, 20));
    world.Host("RB11-", c.batch);
    ReadForum(world.program, world.current);
    EXPECT_EQ(world.peer.Lines(), (std::vector<std::string>{"1", "SC1", "RB11-"})) << "the room is not left";
    EXPECT_EQ(At(world.current.forum.forumPointer, 0, 1), c.pointer);
    EXPECT_TRUE(gAbortRequested) << "the rest of the service is skipped";
    EXPECT_EQ(At(world.current.forum.forumLastRead, 0, 1), DosDateTime());
    // A stop must still put the reception route back and close the service log.
    EXPECT_EQ(world.program.reception.route, kStartupRoute);
    EXPECT_FALSE(world.program.logs.service.IsOpen());
    // Cleared so that the next case has to raise the flag itself.
    gAbortRequested = false;
  }
}

// Pointer and newest message are both 20, so there is nothing to read and the catch-up selects 20.
// When that is refused it tries one lower, and 19 is accepted.
TEST_F(ScriptedRooms, ANewestMessageTheHostRefusesIsCaughtUpBelowIt) {
  DueRoom(0, 1, 0, 20);
  Host("1", Menu({"　１．雑談"}));
  Host("SC1", Status(1, 20));
  Host("SC20", "\r\nメッセージは、登録されておりません。\r\n" + kPrompt);
  Host("SC19", Status(19, 20));
  Host("F", Menu({"　１．雑談"}));
  ReadForum(program, current);
  EXPECT_EQ(peer.Lines(), (std::vector<std::string>{"1", "SC1", "SC20", "SC19", "F"}));
  EXPECT_EQ(At(current.forum.forumPointer, 0, 1), 20) << "the catch-up never takes the pointer back";
  EXPECT_EQ(At(current.forum.forumLastRead, 0, 1), PackDosDateTime(1995, 3, 4, 0, 0, 0));
  EXPECT_FALSE(std::filesystem::exists(dir.File("LOG/SCR/SCR_01"))) << "nothing written";
  EXPECT_FALSE(gAbortRequested);
}

// TL12 brings message 11 again, so the listing has not moved on. The reader stops there although
// the status line promises messages up to 20; otherwise it would ask for TL12 without end.
TEST_F(ScriptedRooms, AListingThatRepeatsItselfEnds) {
  DueRoom(0, 1, 1, 10);
  Host("1", Menu({"　１．雑談"}));
  Host("SC1", Status(1, 20));
  Host("TL11", "\r\n  11 95/03/01 RUM00002 題名\r\n" + kPrompt);
  Host("TL12", "\r\n  11 95/03/01 RUM00002 題名\r\n" + kPrompt);
  Host("F", Menu({"　１．雑談"}));
  ReadForum(program, current);
  EXPECT_EQ(peer.Lines(), (std::vector<std::string>{"1", "SC1", "TL11", "TL12", "F"}));
  EXPECT_EQ(At(current.forum.forumPointer, 0, 1), 11);
}

TEST(TitleNumber, TheFirstFourColumnsWithoutBlanks) {
  struct Case {
    std::string_view line;
    std::optional<std::uint16_t> number;
  };
  // Blanks within the four columns are dropped, so "1 2 x" gives 12. The line end counts as
  // columns, so "12\r\n" has non-digits among its four and gives no number, and neither does zero.
  const std::vector<Case> cases = {
      {" 123 title\r\n", 123}, {"   7 95/03/01", 7}, {"1 2 x", 12}, {"9999", 9999}, {"text line", {}},
      {"   0 zero", {}},       {"12\r\n", {}},       {"", {}},      {"    ", {}},   {"#0012/0345", {}},
      {"TL12\r\n", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(TitleNumber(c.line), c.number) << c.line;
}

}  // namespace
}  // namespace rumo
