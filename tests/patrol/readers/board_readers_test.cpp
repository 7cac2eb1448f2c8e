// The board readers against a scripted host: bodies and titles move the
// board pointer on and go to the board's log, a board with nothing new is
// only caught up, and the schedule and the host's refusals leave it alone.
#include "patrol/readers/board_readers.h"

#include <gtest/gtest.h>

#include "patrol/readers/reader_steps.h"
#include "patrol/readers/reader_world.h"
#include "patrol/service/reading_schedule.h"

namespace rumo {
namespace {

struct BoardReaderTest : ::testing::Test, ReaderWorld {
  // Loads record 5 and sets the fields in memory. Interval 1 makes the board due on each run;
  // action 0 reads bodies and 1 reads titles.
  void Bbs(std::uint8_t action, std::uint16_t pointer) {
    Load(5, "DENGON", kBbs);
    current.service.boardInterval = 1;
    current.service.boardAction = action;
    current.forum.boardPointer = pointer;
  }
};

TEST_F(BoardReaderTest, BbsBodiesFromThePointerIntoTheBodyLog) {
  // Each setting gets a world of its own, so neither the commands sent nor the log of the first
  // pass can leak into the second.
  for (const int readAll : {0, 1}) {
    ReaderWorld world;
    world.Load(5, "DENGON", kBbs);
    world.current.service.boardInterval = 1;
    world.program.config.config.readAllUnread = static_cast<std::uint8_t>(readAll);
    // With readAllUnread set the range is closed at the newest number of the status line, 12;
    // without it the range is left open.
    const std::string batch = readAll != 0 ? "RB5-12" : "RB5-";
    world.Host("SC2", Page({Status(5, 12)}));
    // The numbers jump from 5 to 12: the pointer follows the number in the last header shown, not
    // a count of the messages received.
    world.Host(batch, Page({"#0005/0012　95/03/01 RUM00002 はじめに", "　本文その一", "",
                            "#0012/0012　95/03/03 RUM00003 最後", "　本文その十二", ""}));
    world.Host("F", Page({"　１．このコーナーの案内"}));
    ReadBbsBoard(world.program, world.current);
    const std::vector<std::string> sent = {"SC2", batch, "F"};
    EXPECT_EQ(world.Sent(), sent);
    EXPECT_EQ(world.current.forum.boardPointer, 12) << "the pointer at the last message shown";
    EXPECT_EQ(world.current.forum.boardLastRead, ReadStamp(kToday));
    const std::string log = world.Log(LogKind::kBbsBoard, 0, 0, true);
    EXPECT_NE(log.find("\r\n---/ DENGON               ( 0   )  /--BBS"), std::string::npos) << log;
    EXPECT_NE(log.find(S("　本文その一\r\n")), std::string::npos);
    EXPECT_NE(log.find(S("　本文その十二\r\n")), std::string::npos);
    EXPECT_EQ(log.find(S(kPrompt)), std::string::npos) << "no prompt in the log";
    EXPECT_GE(world.screens.FirstShown(0, 0, S("ＢＢＳ本文読みだし")), 0);
    EXPECT_EQ(world.Row(0, 0, 29), std::string(29, ' ')) << "the status cleared at the end";
    EXPECT_EQ(world.program.reception.route, kStartupRoute);
  }
}

// Pointer 3 means that 4 is the first title wanted. After 6 the reader asks on with TL7, and the
// host's refusal is what ends the list; that reply moves no pointer and must stay out of the log.
TEST_F(BoardReaderTest, TitlesMoveThePointerAndASecondRunOnlyCatchesUp) {
  Bbs(1, 3);
  Host("SC2", Page({Status(1, 6)}));
  Host("TL4", Page({"0004 95/03/01 RUM00002 その四", "0005 95/03/02 RUM00003 その五",
                    "0006 95/03/03 RUM00004 その六"}));
  Host("TL7", Page({kWrongCommandLong}));
  Host("F", Page({}));
  ReadBbsBoard(program, current);
  std::vector<std::string> sent = {"SC2", "TL4", "TL7", "F"};
  EXPECT_EQ(Sent(), sent);
  EXPECT_EQ(current.forum.boardPointer, 6);
  const std::string log = Log(LogKind::kBbsBoard, 0, 0, false);
  EXPECT_NE(log.find(S("0004 95/03/01 RUM00002 その四\r\n0005")), std::string::npos) << log;
  EXPECT_NE(log.find(S("その六\r\n")), std::string::npos);
  EXPECT_EQ(log.find(S("番号またはコマンド")), std::string::npos);

  // The next patrol: nothing above the pointer, so the newest is selected once more.
  Host("SC2", Page({Status(1, 6)}));
  // Pointer and newest number are both 6, so no titles are asked for; selecting message 6 is all
  // the catching up there is.
  Host("SC6", Page({Status(1, 6)}));
  Host("F", Page({}));
  ReadBbsBoard(program, current);
  // Sent holds the commands of both runs, so the second run's are added to the first's.
  sent.insert(sent.end(), {"SC2", "SC6", "F"});
  EXPECT_EQ(Sent(), sent);
  EXPECT_EQ(current.forum.boardPointer, 6);
  EXPECT_EQ(Log(LogKind::kBbsBoard, 0, 0, false), log) << "nothing new written";
}

TEST_F(BoardReaderTest, APointerAtTheNewestWritesNoLog) {
  Bbs(0, 12);
  Host("SC2", Page({Status(1, 12)}));
  // The reply lacks a status line, so the reader leaves with F and tries the number below, 11,
  // which is answered. The stored pointer still stays at 12.
  Host("SC12", Page({"メッセージは、登録されておりません。"}));
  Host("SC11", Page({Status(1, 12)}));
  Host("F", Page({}));
  ReadBbsBoard(program, current);
  const std::vector<std::string> sent = {"SC2", "SC12", "F", "SC11", "F"};
  EXPECT_EQ(Sent(), sent) << "down one while the host shows no status line";
  EXPECT_FALSE(HasLog(LogKind::kBbsBoard, 0, 0, true));
  EXPECT_EQ(current.forum.boardPointer, 12);
  // The board counts as read today even though nothing new was there, which is what the schedule
  // goes by next time.
  EXPECT_EQ(current.forum.boardLastRead, ReadStamp(kToday));
}

// RV clears the bookmark, F leaves the board and a second SC2 enters it again for a fresh status
// line; the reading starts from that one. The two SC2 replies are used in the order they are
// scripted.
TEST_F(BoardReaderTest, ABookmarkIsTakenAwayBeforeTheBoardIsRead) {
  Bbs(0, 12);
  Host("SC2", Page({Status(1, 12, true)}));
  Host("RV", Page({"　ブックマークを解除しました。"}));
  Host("F", Page({}));
  Host("SC2", Page({Status(1, 12)}));
  Host("SC12", Page({Status(1, 12)}));
  ReadBbsBoard(program, current);
  const std::vector<std::string> sent = {"SC2", "RV", "F", "SC2", "SC12", "F"};
  EXPECT_EQ(Sent(), sent);
}

// Neither F nor a read command follows the failed entry.
TEST_F(BoardReaderTest, NoStatusLineLeavesTheBoardAndEndsTheBbsVisit) {
  Bbs(0, 3);
  Host("SC2", Page({"メッセージは、登録されておりません。"}));
  ReadBbsBoard(program, current);
  const std::vector<std::string> sent = {"SC2"};
  EXPECT_EQ(Sent(), sent);
  EXPECT_TRUE(gAbortRequested);
  // The stamp stays empty, so the board still counts as never read and a later patrol finds it due
  // again.
  EXPECT_EQ(current.forum.boardLastRead, DosDateTime());
}

TEST_F(BoardReaderTest, ABoardThatIsNotDueIsLeftAlone) {
  struct Case {
    std::uint8_t interval = 0;
    DosDate lastRead;
  };
  // Today is 4 March 1995, so these are never by code 0, the same day and two days against code 2,
  // and three days against code 4, which wants a week.
  for (const Case c : {Case{0, {}}, Case{2, kToday}, Case{2, {1995, 3, 2}}, Case{4, {1995, 3, 1}}}) {
    ReaderWorld world;
    world.Load(5, "DENGON", kBbs);
    world.current.service.boardInterval = c.interval;
    // Month 0 marks a case without a date, whose stamp is left as Load gave it.
    if (c.lastRead.month != 0) world.current.forum.boardLastRead = ReadStamp(c.lastRead);
    ReadBbsBoard(world.program, world.current);
    EXPECT_TRUE(world.Sent().empty()) << int{c.interval};
    // A board that is not due is no failure: unlike a missing status line, it must not raise the
    // abort flag.
    EXPECT_FALSE(gAbortRequested);
  }
}

TEST(BoardSchedule, TheScheduleInCalendarDays) {
  struct Case {
    std::uint8_t code = 0;
    DosDate lastRead;
    bool due = false;
  };
  // The days are counted on the calendar, across month ends: from 25 February to 4 March is 3 days
  // plus 4, so 7, and code 4 is due; from the 26th it is 6 and not due. Code 2 is due from three
  // days on, and code 6 at 31 but not at 30.
  const std::initializer_list<Case> cases = {
      {0, {}, false},             // "読まない" even when never read
      {1, kToday, true},          // every run
      {2, {}, true},              // never read
      {2, {1995, 3, 2}, false},   // two days
      {2, {1995, 3, 1}, true},    // three days
      {6, {1995, 2, 1}, true},    // 31 days, over February's 28
      {6, {1995, 2, 2}, false},   // 30
      {4, {1995, 2, 25}, true},   // a week over the end of February
      {4, {1995, 2, 26}, false},  // six days
      {5, {1995, 3, 9}, true},    // a date after today is due
      {7, {}, false},             // no such code
  };
  for (const Case& c : cases) {
    // Year 0 stands for never read and becomes the empty stamp; it cannot be packed, since DOS
    // dates count their years from 1980.
    const DosDateTime stamp =
        c.lastRead.year == 0 ? DosDateTime{}
                             : PackDosDateTime(c.lastRead.year, c.lastRead.month, c.lastRead.day, 0, 0, 0);
    EXPECT_EQ(IsDue(c.code, kToday, stamp), c.due)
        << int{c.code} << " " << c.lastRead.year << "/" << c.lastRead.month << "/" << c.lastRead.day;
  }
}

// The circle's board takes the same SC2 and RB commands as a BBS, but the reader stops after the
// bodies without going back by F.
TEST_F(BoardReaderTest, ACircleBoardLogsUnderCircleAndSendsNoF) {
  Load(3, "C0001", kCircle);
  current.service.boardInterval = 1;
  Host("SC2", Page({Status(1, 2)}));
  // The second message has a header and no body line, and still moves the pointer to 2.
  Host("RB1-", Page({"#0001/0002　95/03/01 RUM00002 一", "　その一", "#0002/0002　95/03/01 RUM00002 二"}));
  ReadCircleBoard(program, current);
  const std::vector<std::string> sent = {"SC2", "RB1-"};
  EXPECT_EQ(Sent(), sent);
  EXPECT_EQ(current.forum.boardPointer, 2);
  // The log goes under the circles' own directory and carries the service code in its name.
  EXPECT_NE(LogPath(LogKind::kCircleBoard, 0, 0, true).find("/CIRCLE/C0001~C"), std::string::npos);
  EXPECT_NE(Log(LogKind::kCircleBoard, 0, 0, true).find(S("　その一")), std::string::npos);
  EXPECT_GE(screens.FirstShown(0, 0, S("サークル読みだし")), 0);
}

}  // namespace
}  // namespace rumo
