// The service visit's ends: the zero pointer guard on the virtual clock (and
// the services it leaves alone), a code the host rejects, and a circle's
// wrong password.
#include "patrol/visit/service_visit.h"

#include <gtest/gtest.h>

#include <fstream>

#include "patrol/service/board_entry.h"
#include "patrol/visit/visit_world.h"
#include "patrol/visit/zero_pointer_guard.h"

namespace rumo {
namespace {

// The ANSI sequence for cursor down, which the tests type to leave the guard's first choice.
constexpr std::string_view kDown = "\x1b[B";

struct ServiceVisitTest : ::testing::Test, VisitWorld {
  // A BBS whose structure file exists, entered without further ado. Its
  // board is read every three days and was read today, so that it is set to
  // be read (the guard has something to protect) but its reader sends nothing.
  void ScriptBbs(int n, const std::string& code, bool pointerSet) {
    // The interval of 2 makes the board one that is to be read. With AddService's default of 0
    // nothing would be, and the guard would not ask.
    AddService(n, code, kBbs, pointerSet, 2);
    // Reads back what AddService has just written and changes one field, so the pointer chosen by
    // pointerSet survives. Done before AddService, the date would be overwritten.
    auto forum = ReadRecordAt<ForumRecord>(program.config.files.frm, static_cast<std::size_t>(n));
    // The same day as VisitWorld's call date, so the board is not due again.
    forum.boardLastRead = PackDosDateTime(1995, 3, 4, 0, 0, 0);
    WriteRecordAt(program.config.files.frm, static_cast<std::size_t>(n), forum);
    Host("J " + code, Menu({"　" + code + "　(" + code + ")"}));
  }
};

TEST(PointerSum, AddsEveryTableAndTheBoard) {
  ForumRecord forum;
  EXPECT_EQ(PointerSum(forum), 0U);
  // One value in each table and one for the board, so leaving any of them out changes the total.
  // 65535 + 2 + 3 is 65540; a 16-bit sum would wrap round to 4.
  At(forum.forumPointer, 14, 14) = 65535;
  At(forum.libraryPointer, 0, 1) = 2;
  forum.boardPointer = 3;
  EXPECT_EQ(PointerSum(forum), 65540U) << "in 32 bits";
}

// No key is typed, so the countdown runs out. The visit then ends before the J command, and the
// record keeps its date of 0.
TEST_F(ServiceVisitTest, TheGuardLetsTwentySecondsPassThenTheServiceStaysUnread) {
  ScriptBbs(5, "BBSZ", false);
  const Micros start = clock.Now();
  ServiceVisit(program, current, 5);
  EXPECT_GE(clock.Now() - start, 20 * kSecond);
  EXPECT_LT(clock.Now() - start, 22 * kSecond);
  EXPECT_TRUE(peer.Lines().empty()) << "nothing sent";
  EXPECT_EQ(StoredService(5).lastVisit.date, 0) << "nothing written";
  EXPECT_GE(screens.FirstShown(14, 7, S("ＦＲＭポインタが０になっています、このまま巡回を")), 0);
  EXPECT_EQ(screens.FirstShown(60, 9, "20"), start);
  // The count drops by one each second: 20 at the start, 1 after 19 seconds. The blank before the
  // 1 covers the tens digit.
  EXPECT_GE(screens.FirstShown(60, 9, " 1"), start + 19 * kSecond);
  EXPECT_EQ(Row(14, 7, 10), std::string(10, ' ')) << "the screen as before";
  EXPECT_EQ(program.run.latestCount, 0);
}

TEST_F(ServiceVisitTest, AServiceSetToReadNothingIsEnteredWithoutAsking) {
  // Every kind, as registered and never set: nothing of it is read, so its
  // zero pointers put no bill at risk.
  AddService(5, "BBSZ", kBbs, false);
  Host("J BBSZ", Menu({"　BBSZ　(BBSZ)"}));
  const Micros start = clock.Now();
  ServiceVisit(program, current, 5);
  EXPECT_LT(clock.Now() - start, 2 * kSecond);
  // FirstShown gives the time of the first showing, and a negative value for a text that was never
  // on the screen.
  EXPECT_LT(screens.FirstShown(14, 7, S("ＦＲＭポインタが０になっています、このまま巡回を")), 0);
  const std::vector<std::string> sent = {"J BBSZ"};
  EXPECT_EQ(peer.Lines(), sent);
  EXPECT_EQ(StoredService(5).lastVisit.date, PackDosDateTime(1995, 3, 4, 0, 0, 0).date)
      << "the visit is done";

  EXPECT_FALSE(AnythingSetToRead(DefaultServiceRecord()));
  using Table = RoomArray<std::uint8_t> ServiceRecord::*;
  // Each table is tried alone in a fresh default record, so a table that AnythingSetToRead
  // overlooked would fail here and not be hidden by another.
  for (const Table table : {&ServiceRecord::forumInterval, &ServiceRecord::conferenceInterval,
                            &ServiceRecord::oslInterval, &ServiceRecord::libraryInterval}) {
    ServiceRecord one = DefaultServiceRecord();
    At(one.*table, 14, 14) = 6;
    EXPECT_TRUE(AnythingSetToRead(one));
  }
  ServiceRecord board = DefaultServiceRecord();
  board.boardInterval = 1;
  EXPECT_TRUE(AnythingSetToRead(board)) << "a board or an OLT plaza";
}

TEST_F(ServiceVisitTest, ReadingTheLatestHundredSetsLatestCountForTheRestOfTheRun) {
  ScriptBbs(5, "BBSZ", false);
  ScriptBbs(6, "BBSY", false);
  // Keys are queued with their times beforehand because ServiceVisit returns only when the visit
  // is over. Cursor down moves to another choice, the first CR takes it, the second accepts the
  // editor's text.
  keys.TypeAt(clock.Now() + kSecond, kDown);
  keys.TypeAt(clock.Now() + 2 * kSecond, "\r");
  keys.TypeAt(clock.Now() + 3 * kSecond, "\r");  // the editor's "100" as it stands
  ServiceVisit(program, current, 5);
  EXPECT_EQ(program.run.latestCount, 100);
  EXPECT_GE(screens.FirstShown(14, 14, "100"), 0);
  const Micros second = clock.Now();
  // No keys are queued for this visit. It gets past the guard because latestCount, kept in
  // program.run, is still 100 from the service before.
  ServiceVisit(program, current, 6);
  EXPECT_LT(clock.Now() - second, 2 * kSecond) << "no guard for the next service without pointers";
  const std::vector<std::string> sent = {"J BBSZ", "J BBSY"};
  EXPECT_EQ(peer.Lines(), sent);
  EXPECT_EQ(StoredService(6).lastVisit.date, PackDosDateTime(1995, 3, 4, 0, 0, 0).date);
}

TEST_F(ServiceVisitTest, ATextThatIsNoNumberGivesZeroAndTheVisitGoesOn) {
  ScriptBbs(5, "BBSZ", false);
  keys.TypeAt(clock.Now() + kSecond, kDown);
  keys.TypeAt(clock.Now() + 2 * kSecond, "\r");
  // Three deletes remove the preset "100" before abc is typed. The literal is split because a, b
  // and c are hex digits and would otherwise be read as part of the last \x7f.
  keys.TypeAt(clock.Now() + 3 * kSecond,
              "\x7f\x7f\x7f"
              "abc\r");
  ServiceVisit(program, current, 5);
  EXPECT_EQ(program.run.latestCount, 0);
  const std::vector<std::string> sent = {"J BBSZ"};
  EXPECT_EQ(peer.Lines(), sent);
}

TEST_F(ServiceVisitTest, ARejectedCodeEndsTheVisitWithoutWritingTheRecords) {
  AddService(7, "NOSUCH", kSig);
  Host("J NOSUCH", "\r\n番号またはコマンドが間違っています\r\n" + kPrompt);
  ServiceVisit(program, current, 7);
  EXPECT_TRUE(screens.ShowedMessage(S("巡回を中断します")));
  EXPECT_EQ(StoredService(7).lastVisit.date, 0);
  EXPECT_FALSE(WallHas("NOSUCH.---")) << "no capture";
  // The visit is broken off, but the abort flag is not left set, so it would not stop the services
  // that follow.
  EXPECT_FALSE(gAbortRequested);
  const std::vector<std::string> sent = {"J NOSUCH"};
  EXPECT_EQ(peer.Lines(), sent);
}

// Checked in two steps: EnterCircle alone reports failure and leaves gAbortRequested set, then a
// whole ServiceVisit has cleared the flag by its end and still writes the record.
TEST_F(ServiceVisitTest, AWrongCirclePasswordLeavesTheCircleUnreadAndWritesTheRecords) {
  std::ofstream(dir.File("WALL/CIRC2.---")) << "[@NAME=x]\r\n";
  AddService(8, "CIRC2", kCircle, true, 1, "wrong");
  Host("J CIRCLE", Menu({"　１．サークル一覧"}));
  Host("2", "\r\nサークルコード：");
  Host("CIRC2", "\r\nPASSWORD:");
  Host("wrong", "\r\nパスワードが間違っています\r\n" + kPrompt);
  LoadCurrentService(program, current, 8);
  EXPECT_FALSE(EnterCircle(program, current));
  EXPECT_TRUE(gAbortRequested);

  // A second world, since the first has used up its scripted replies and Host counts the
  // occurrences of a command per world.
  VisitWorld again;
  again.AddService(8, "CIRC2", kCircle, true, 1, "wrong");
  std::ofstream(again.dir.File("WALL/CIRC2.---")) << "[@NAME=x]\r\n";
  again.Host("J CIRCLE", Menu({"　１．サークル一覧"}));
  again.Host("2", "\r\nサークルコード：");
  again.Host("CIRC2", "\r\nPASSWORD:");
  again.Host("wrong", "\r\nパスワードが間違っています\r\n" + kPrompt);
  ServiceVisit(again.program, again.current, 8);
  // Unlike the rejected code above, a wrong circle password still counts as a visit, so the date
  // is written.
  EXPECT_EQ(again.StoredService(8).lastVisit.date, PackDosDateTime(1995, 3, 4, 0, 0, 0).date);
  EXPECT_FALSE(gAbortRequested);
  const std::vector<std::string> sent = {"J CIRCLE", "2", "CIRC2", "wrong"};
  EXPECT_EQ(again.peer.Lines(), sent);
}

// The interval of 0 means nothing of the circle is to be read. The visit stops at the circle menu,
// so no reply to "2" is scripted, yet it is dated as done.
TEST_F(ServiceVisitTest, ACircleReadNeverIsEnteredButItsCodeIsNotSent) {
  std::ofstream(dir.File("WALL/CIRC3.---")) << "[@NAME=x]\r\n";
  AddService(9, "CIRC3", kCircle, true, 0);
  Host("J CIRCLE", Menu({"　１．サークル一覧"}));
  ServiceVisit(program, current, 9);
  const std::vector<std::string> sent = {"J CIRCLE"};
  EXPECT_EQ(peer.Lines(), sent);
  EXPECT_EQ(StoredService(9).lastVisit.date, PackDosDateTime(1995, 3, 4, 0, 0, 0).date);
}

}  // namespace
}  // namespace rumo
