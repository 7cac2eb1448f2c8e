// The room and board readers against a host that sends nonsense: status
// lines without numbers, with numbers too large or signed, or without "/";
// title and body lines numbered below the pointer, or above the newest; a
// newest number below the oldest; a library entry without its header. No pointer wraps or goes
// back, and every exchange ends.
#include <gtest/gtest.h>

#include "patrol/readers/board_readers.h"
#include "patrol/readers/library_readers.h"
#include "patrol/readers/reader_world.h"
#include "patrol/readers/room_readers.h"

namespace rumo {
namespace {

// One command with the page that answers it. A command that is sent several times in a case is
// listed once for each time, as the replies differ.
struct Exchange {
  std::string command;
  std::string utf8Reply;
};

struct Case {
  const char* name;
  std::uint8_t action;  // 0 bodies, 1 titles
  std::uint16_t pointer;
  std::vector<Exchange> script;   // after the forum's "1"
  std::vector<std::string> sent;  // after the forum's "1"
  std::uint16_t pointerAfter;
  bool stopped;  // the reader ended the service's reading
};

std::string StatusPage(std::string_view status) { return Page({status}); }

// Runs one room through ReadForum in a world of its own, so no pointer, script or log carries over
// between cases. The forum's menu and its "1" are the same for all cases and are added here, which
// keeps them out of the tables.
void RunForumRoom(const Case& c) {
  SCOPED_TRACE(c.name);
  ReaderWorld world;
  world.Load(0, "BAD", kSig);
  // The forum is the only part of the service with a menu number, so nothing but room 1 can be
  // read.
  world.current.structure.menuNumbers = {1, 0, 0, 0, 0};
  world.program.config.config.readAllUnread = 1;
  world.program.run.latestCount = 100;
  At(world.current.service.forumInterval, 0, 1) = 1;
  At(world.current.service.forumAction, 0, 1) = c.action;
  At(world.current.forum.forumPointer, 0, 1) = c.pointer;
  world.Host("1", Page({"　１．雑談"}));
  for (const Exchange& e : c.script) world.Host(e.command, e.utf8Reply);
  ReadForum(world.program, world.current);
  std::vector<std::string> sent = {"1"};
  sent.insert(sent.end(), c.sent.begin(), c.sent.end());
  // The whole exchange is compared, so a reader that asked once too often would fail here even if
  // its pointer came out right.
  EXPECT_EQ(world.Sent(), sent);
  EXPECT_EQ(At(world.current.forum.forumPointer, 0, 1), c.pointerAfter);
  // The abort flag is global and outlives the world, so it is cleared after the check; otherwise a
  // case that stops would end the reading of the next one at once.
  EXPECT_EQ(gAbortRequested, c.stopped);
  gAbortRequested = false;
}

TEST(BadStatusLines, TheRoomIsReadOrLeftAndItsPointerNeverGoesBack) {
  const std::string menu = Page({"　１．雑談"});
  // A line without "/" is no status line, so the reading stops without an "F". "#/" gives 0 as the
  // newest number, hence "SC0". "#70000/99999" is held at 32767, above pointer 5, so the batch
  // starts at 6. "#-3/-1" gives 1, below 5, so "SC1" is sent a second time, now as the newest
  // number. For "#0250/0010" with no pointer the start is 1, not 250.
  const std::vector<Case> cases = {
      {"no slash: no status line", 0, 5, {{"SC1", StatusPage("#0012 0020")}}, {"SC1"}, 5, true},
      {"no numbers: nothing new, the pointer stays",
       0,
       5,
       {{"SC1", StatusPage("#/")}, {"SC0", StatusPage("#/")}, {"F", menu}},
       {"SC1", "SC0", "F"},
       5,
       false},
      {"numbers above 65535 stop at 32767",
       0,
       5,
       {{"SC1", StatusPage("#70000/99999")}, {"RB6-", StatusPage("#32767/32767")}, {"F", menu}},
       {"SC1", "RB6-", "F"},
       32767,
       false},
      {"signs are not digits: newest 1 is below the pointer",
       0,
       5,
       {{"SC1", StatusPage("#-3/-1")}, {"SC1", StatusPage("#0001/0001")}, {"F", menu}},
       {"SC1", "SC1", "F"},
       5,
       false},
      {"the newest below the oldest: read from the start",
       0,
       0,
       {{"SC1", StatusPage("#0250/0010")}, {"RB1-", StatusPage("#0010/0010")}, {"F", menu}},
       {"SC1", "RB1-", "F"},
       10,
       false},
  };
  for (const Case& c : cases) RunForumRoom(c);
}

TEST(BadListings, NumbersBelowThePointerAndRepeatedPagesEndTheRoom) {
  const std::string menu = Page({"　１．雑談"});
  // The newest number is 20 where this status is used, so a reader at 10 expects 11 to 20 and has
  // to cope with numbers on either side of that range.
  const std::string status = StatusPage("#0001/0020");
  const std::string title11 = "  11 95/03/01 RUM00002 題名";
  // Title 3 does not undo title 11, so "TL12" follows, and a page that repeats 11 ends the room. "
  // 1 2" reads as 12, so "TL13" is next. Header 2012 is above its own newest, 12, and is not
  // counted: the pointer stays at 11 and "RB12-" fetches the message again. A repeated batch ends
  // the room at once, while a batch that claims to be empty although 20 is unread is asked for
  // three times; then the pointer stays at 19.
  const std::vector<Case> cases = {
      {"a title numbered below the pointer",
       1,
       10,
       {{"SC1", status},
        {"TL11", Page({title11, "   3 95/03/01 RUM00002 引用"})},
        {"TL12", Page({title11})},
        {"F", menu}},
       {"SC1", "TL11", "TL12", "F"},
       11,
       false},
      {"digits with blanks in the first four columns",
       1,
       10,
       {{"SC1", status},
        {"TL11", Page({" 1 2 95/03/01 RUM00002 題名"})},
        {"TL13", Page({kWrongCommandLong})},
        {"F", menu}},
       {"SC1", "TL11", "TL13", "F"},
       12,
       false},
      {"a message header below the pointer in a batch",
       0,
       10,
       {{"SC1", status},
        {"RB11-", Page({"#0011/0020　95/03/01 RUM00002 題名", "#0005/0020 と引用", ""})},
        {"F", menu}},
       {"SC1", "RB11-", "F"},
       10,  // the batch is taken for one that moved nothing: read again next run
       false},
      {"a header numbered above its own newest (one flipped bit): read again",
       0,
       10,
       {{"SC1", StatusPage("#0001/0012")},
        {"RB11-", Page({"#0011/0012　95/03/01 RUM00002 一", "", "#2012/0012　95/03/01 RUM00003 二", ""})},
        {"RB12-", Page({"#0012/0012　95/03/01 RUM00003 二", ""})},
        {"F", menu}},
       {"SC1", "RB11-", "RB12-", "F"},
       12,
       false},
      {"a title numbered above the room's newest",
       1,
       10,
       {{"SC1", status},
        {"TL11", Page({title11, "2012 95/03/01 RUM00002 壊"})},
        {"TL12", Page({kWrongCommandLong})},
        {"F", menu}},
       {"SC1", "TL11", "TL12", "F"},
       11,
       false},
      {"a batch repeated for ever",
       0,
       10,
       {{"SC1", status},
        {"RB11-", Page({"#0011/0020　95/03/01 RUM00002 題名", ""})},
        {"RB12-", Page({"#0011/0020　95/03/01 RUM00002 題名", ""})},
        {"F", menu}},
       {"SC1", "RB11-", "RB12-", "F"},
       11,
       false},
      {"the last batch for ever without its status line",
       0,
       19,
       {{"SC1", status},
        {"RB20-", Page({"#0020/0020", "メッセージは、登録されておりません。"})},
        {"RB20-", Page({"#0020/0020", "メッセージは、登録されておりません。"})},
        {"RB20-", Page({"#0020/0020", "メッセージは、登録されておりません。"})},
        {"F", menu}},
       {"SC1", "RB20-", "RB20-", "RB20-", "F"},
       19,
       false},
  };
  for (const Case& c : cases) RunForumRoom(c);
}

// Only the menu is scripted, so the wait for the status runs out. The virtual clock lets that
// happen without a real delay.
TEST(SilentHost, ARoomWhoseStatusNeverComesEndsWithTheLine) {
  ReaderWorld world;
  world.Load(0, "BAD", kSig);
  world.current.structure.menuNumbers = {1, 0, 0, 0, 0};
  At(world.current.service.forumInterval, 0, 1) = 1;
  At(world.current.forum.forumPointer, 0, 1) = 5;
  world.Host("1", Page({"　１．雑談"}));
  ReadForum(world.program, world.current);  // "SC1" is never answered
  EXPECT_EQ(world.Sent(), (std::vector<std::string>{"1", "SC1"}));
  EXPECT_TRUE(gAbortRequested);
  EXPECT_TRUE(world.program.call.hostSilent) << "a silent host is hung up as lost";
  EXPECT_EQ(At(world.current.forum.forumPointer, 0, 1), 5);
  // The room gets no date, so it is due again on the next patrol, and its pointer of 5 is where
  // that reading resumes.
  EXPECT_EQ(At(world.current.forum.forumLastRead, 0, 1), DosDateTime());
  gAbortRequested = false;
}

// The board has a reader of its own, so the rules shown above for forum rooms are checked again
// here: an unusable number may leave the pointer where it is but must not lower it or carry it
// past the newest.
TEST(BadBoard, NonsenseNumbersNeverTakeTheBoardPointerBack) {
  struct BoardCase {
    const char* name;
    std::uint16_t pointer;
    std::string status;
    std::string batch;  // what "RB1-" or "RB11-" shows
    std::vector<std::string> sent;
    std::uint16_t pointerAfter;
  };
  // With 250 as the oldest and 10 as the newest the start is 1, and the pointer ends at 10. Header
  // 5 under a pointer of 10 leaves it at 10. In the last batch 11 counts and 2012 of 20 does not,
  // so the pointer ends at 11.
  const std::vector<BoardCase> cases = {
      {"the newest below the oldest: from the start",
       0,
       "#0250/0010",
       "#0010/0010　95/03/01 RUM00002 題名",
       {"SC2", "RB1-", "F"},
       10},
      {"a message header below the pointer",
       10,
       "#0001/0020",
       "#0005/0020 と引用",
       {"SC2", "RB11-", "F"},
       10},
      {"a header numbered above its own newest",
       10,
       "#0001/0020",
       "#0011/0020 一\r\n\r\n#2012/0020 二",
       {"SC2", "RB11-", "F"},
       11},
  };
  for (const BoardCase& c : cases) {
    SCOPED_TRACE(c.name);
    ReaderWorld world;
    world.Load(5, "DENGON", kBbs);
    world.current.service.boardInterval = 1;
    world.current.forum.boardPointer = c.pointer;
    world.Host("SC2", Page({c.status}));
    // The second expected line is the batch command, so the script answers just what the case
    // expects; a reader that asked from another number would get no reply and fail the comparison
    // below.
    world.Host(c.sent[1], Page({c.batch, ""}));
    world.Host("F", Page({"　１．このコーナーの案内"}));
    ReadBbsBoard(world.program, world.current);
    EXPECT_EQ(world.Sent(), c.sent);
    EXPECT_EQ(world.current.forum.boardPointer, c.pointerAfter);
  }
}

// Files 43 and 42 are above the pointer of 40 and would be new, but without the column header the
// page is not taken for a list. The reader sends nothing more, so neither the pointer nor a log
// comes from such a page.
TEST(BadLibrary, AnEntryShownWithoutItsHeaderKeepsItsPointer) {
  ReaderWorld world;
  world.Load(0, "PCSOFT", kSig);
  world.current.structure.menuNumbers[static_cast<std::size_t>(SubService::kLibrary)] = 4;
  At(world.current.service.libraryInterval, 0, 1) = 1;
  At(world.current.forum.libraryPointer, 0, 1) = 40;
  world.Host("4", Page({"　１．通信ソフト"}));
  world.Host("1", Page({"  43     3  三", "  42     3  二"}));
  ReadSigLibrary(world.program, world.current);
  EXPECT_EQ(world.Sent(), (std::vector<std::string>{"4", "1"})) << "never listed";
  EXPECT_EQ(At(world.current.forum.libraryPointer, 0, 1), 40);
  EXPECT_FALSE(world.HasLog(LogKind::kLibrary, 0, 1, true));
}

}  // namespace
}  // namespace rumo
