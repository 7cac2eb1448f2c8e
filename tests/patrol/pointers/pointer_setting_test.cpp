// The unread pointer setting: the pointer rule and the counts' text; against
// the demo host in process, a SIG's forum rooms, level and conference rooms
// set to the newest numbers; against a scripted host, a stop that ends the
// run after the service it came in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/room_array.h"
#include "patrol/pointers/unread_pointer_setting.h"
#include "patrol/readers/room_world.h"
#include "patrol/run/patrol_files.h"
#include "startup/keys_during_reception.h"

namespace rumo {
namespace {

constexpr std::string_view kStopKey = "\x1b[P";

// The pointer is the newest number less the count, never below 0: 300 with 20 to leave unread
// gives 280, and 15 with 20 gives 0. The pair 65535 and 32767 holds the difference to 0 where it
// would be far below it.
TEST(PointerRule, LeavesTheNewestCountUnread) {
  struct Case {
    std::uint16_t count;
    int last;
    std::uint16_t pointer;
  };
  for (const Case c : {Case{20, 15, 0}, Case{20, 300, 280}, Case{0, 300, 300}, Case{20, 20, 0}, Case{5, 0, 0},
                       Case{65535, 32767, 0}}) {
    EXPECT_EQ(NewPointer(c.count, c.last), c.pointer) << c.count << " of " << c.last;
  }
}

// The whole text must be digits: a sign, a leading blank or a trailing letter refuses it, and
// 65536 is one past what the 16-bit count holds.
TEST(PointerCount, OnlyADecimalNumberWithin16BitsIsACount) {
  EXPECT_EQ(PointerCountOf("35"), 35);
  EXPECT_EQ(PointerCountOf("0"), 0);
  EXPECT_EQ(PointerCountOf("65535"), 65535);
  for (const char* text : {"", "abc", "12x", "-1", "65536", " 5"}) {
    EXPECT_EQ(PointerCountOf(text), std::nullopt) << text;
  }
}

struct CountsScreen : ::testing::Test, VisitWorld {
  std::optional<PointerCounts> Ask(std::initializer_list<std::string_view> script) {
    Micros at = clock.Now();
    // All keys are queued before the screen opens, one second apart on the virtual clock, the
    // first a second from now.
    for (const std::string_view key : script) keys.TypeAt(at += kSecond, key);
    return AskPointerCounts(machine);
  }
};

TEST_F(CountsScreen, ReturnOnACountEditsItAndOnTheLastRowRuns) {
  constexpr std::string_view kDown = "\x1b[B";
  constexpr std::string_view kBs = "\x7f";
  // The counts start at 20, so two backspaces empty a field before 35 is typed. On the second row
  // x makes the text 20x, which is no count and is dropped; the third row becomes 0, and the last
  // Return falls on the row that runs.
  const std::optional<PointerCounts> counts = Ask(
      {"\r", kBs, kBs, "35", "\r", kDown, "\r", "x", "\r", kDown, "\r", kBs, kBs, "0", "\r", kDown, "\r"});
  ASSERT_TRUE(counts);
  EXPECT_EQ(counts->forum, 35);
  EXPECT_EQ(counts->conference, 20) << "not a number: unchanged";
  EXPECT_EQ(counts->olt, 0);
  EXPECT_GE(screens.FirstShown(37, 3, S("各サービスの未読ポインタを設定します")), 0);
  EXPECT_GE(screens.FirstShown(18, 3, S("フォーラム:   35")), 0);
}

TEST_F(CountsScreen, UpWrapsToTheRunRowAndEscRunsNothing) {
  // One step up from the first row lands on the last, so Return runs with the starting counts
  // untouched.
  const std::optional<PointerCounts> counts = Ask({"\x1b[A", "\r"});
  ASSERT_TRUE(counts);
  EXPECT_EQ(counts->forum, 20);
  EXPECT_EQ(counts->olt, 20);
  EXPECT_EQ(Ask({"\x1b"}), std::nullopt);
}

struct PointerSettingHost : ::testing::Test, RoomWorld {};

TEST_F(PointerSettingHost, EveryRoomOfTheSigIsSetFromItsNewestNumber) {
  AddService(0, "ROOMS", kSig);  // no structure file yet: captured on the way
  ForumRecord before = StoredForum(0);
  // Both rooms start at 9 so that a pointer left alone can be told from one that was set: the
  // empty room 2 must still show 9, while room 3 with its one message must drop to 0.
  At(before.conferencePointer, 0, 2) = 9;  // the empty room keeps it
  At(before.conferencePointer, 0, 3) = 9;
  StoreForum(0, before);
  Call();
  SetPointersOfPattern(program, Pattern({{kFirstServiceSlot, 1}}), {.forum = 2, .conference = 1, .olt = 20});

  const ForumRecord forum = StoredForum(0);
  EXPECT_EQ(At(forum.forumPointer, 0, 1), 3) << "messages 1..5";
  EXPECT_EQ(At(forum.forumPointer, 2, 1), 6) << "level 2's room, messages 7 and 8";
  // The rule works on message numbers, not on how many there are: the newest is 6, less 1 gives 5,
  // though the room holds three messages.
  EXPECT_EQ(At(forum.conferencePointer, 0, 1), 5) << "messages 3, 4, 6";
  EXPECT_EQ(At(forum.conferencePointer, 0, 2), 9);
  EXPECT_EQ(At(forum.conferencePointer, 0, 3), 0) << "one message, count 1";
  EXPECT_TRUE(WallHas("ROOMS.---"));
  const std::vector<std::string> sent = SentAfter("J ROOMS");
  const auto rv = std::find(sent.begin(), sent.end(), "RV");
  ASSERT_NE(rv, sent.end()) << "the bookmark is cleared";
  // The clearing command must directly follow the selection of the forum, while the host still
  // stands at the bookmark.
  EXPECT_EQ(*(rv - 1), "SC1");
  EXPECT_EQ(sent.back(), "M");
  EXPECT_TRUE(screens.ShowedMessage(S(" 未読設定が終了しました ")));
  EXPECT_FALSE(gAbortRequested);
  EXPECT_TRUE(program.call.carrierPresent);
}

struct PointerSettingScript : ::testing::Test, VisitWorld {
  PointerSettingScript() {
    // Without this hook the stop key typed while the host is being waited for would not reach the
    // run.
    program.keysDuringReception = KeysDuringReception;
    for (const char* code : {"AAA", "BBB"}) {
      // With structure files already in place the visits go straight to the board, and the
      // scripted host needs no replies for a capture.
      std::ofstream(dir.File(std::string("WALL/") + code + ".---"), std::ios::binary) << "[@NAME=x]\r\n";
    }
    AddService(0, "AAA", kBbs);
    AddService(1, "BBB", kBbs);
  }
};

// BBB stands first in the pattern but has step 2, so AAA is visited first.
TEST_F(PointerSettingScript, AStopInAServiceEndsTheRunAndTheServiceKeepsItsNewPointer) {
  Host("J AAA", Menu({"　＝＝＝掲示板＝＝＝  (AAA)", "　２．掲示板"}));
  Host("SC2", "\r\n#0001/0300\r\n" + kPrompt);
  // The answer to M is held back for 30 seconds, so the key at 10 seconds falls into that wait,
  // after the board's status line has given 300 as the newest number.
  peer.Send(AfterLine("M", 30 * kSecond), "M\r\n" + S(Menu({"x"})));
  keys.TypeAt(clock.Now() + 10 * kSecond, kStopKey);
  SetPointersOfPattern(program, Pattern({{kFirstServiceSlot + 1, 2}, {kFirstServiceSlot, 1}}),
                       PointerCounts{});

  EXPECT_EQ(peer.Lines(), (std::vector<std::string>{"J AAA", "SC2", "M"})) << "BBB is not entered";
  // 300 less the default count of 20. The pointer is stored although the run was stopped, while
  // BBB keeps the 1 its record began with.
  EXPECT_EQ(ReadRecordAt<ForumRecord>(program.config.files.frm, 0).boardPointer, 280);
  EXPECT_EQ(ReadRecordAt<ForumRecord>(program.config.files.frm, 1).boardPointer, 1);
  EXPECT_TRUE(screens.ShowedMessage(S(" 未読設定を中断しました ")));
  EXPECT_FALSE(screens.ShowedMessage(S(" 未読設定が終了しました ")));
  // A stop ends this run alone and leaves the program-wide abort flag clear.
  EXPECT_FALSE(gAbortRequested);
}

// Without a status line there is no newest number to count back from, so the stored 1 stays, yet
// the run goes on to its normal end.
TEST_F(PointerSettingScript, ABoardWithoutStatusLineKeepsItsPointer) {
  Host("J AAA", Menu({"　＝＝＝掲示板＝＝＝  (AAA)"}));
  Host("SC2", "\r\nメッセージは、登録されておりません。\r\n" + kPrompt);
  Host("M", Menu({"x"}));
  SetPointersOfPattern(program, Pattern({{kFirstServiceSlot, 1}}), PointerCounts{});
  EXPECT_EQ(ReadRecordAt<ForumRecord>(program.config.files.frm, 0).boardPointer, 1);
  EXPECT_TRUE(screens.ShowedMessage(S(" 未読設定が終了しました ")));
}

}  // namespace
}  // namespace rumo
