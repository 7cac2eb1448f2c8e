// The readers against the demo host in process with rooms of 250 messages:
// where a room without pointer starts, what a caught-up room sends, both
// unread modes, a bookmark, a room that cannot be selected, a stop in a
// body batch, and a posting made between two runs.
#include <gtest/gtest.h>

#include "patrol/readers/big_rooms_world.h"
#include "patrol/visit/service_visit.h"

namespace rumo {
namespace {

// Service slots in the caller's files. kBig is also used by HostRoom as an index into the host's
// services, so BIG has to stay the first service in the host's data as well.
constexpr int kBig = 0;
constexpr int kBoard = 1;
constexpr int kNext = 2;

// The host's pages are 60 lines: a caller answers each paging prompt with an
// empty line.
std::vector<std::string> Paged(std::string command, int pages) {
  // Paged("RB151-", 4) gives five lines: the command and four empty answers. The number of pages
  // has to match the prompts the host really sends, since the tests compare whole transcripts.
  std::vector<std::string> lines = {std::move(command)};
  lines.insert(lines.end(), static_cast<std::size_t>(pages), "");
  return lines;
}

// "TL1", "TL21", ... "TL241" and the "TL251" past the end.
std::vector<std::string> TitlePages() {
  std::vector<std::string> lines;
  // The step is 20 up to 241 and then 10, because the last page holds 241 to 250 and the next
  // request starts at 251. That makes 14 commands; after 251 the step is 20 again, and 271 ends
  // the loop.
  for (int from = 1; from <= 251; from += from == 241 ? 10 : 20) lines.push_back("TL" + std::to_string(from));
  return lines;
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
  to.insert(to.end(), lines.begin(), lines.end());
}

// The constructor only registers the services. Each test marks its own rooms due before it calls,
// so a room that is not named in the test shows up in neither the transcript nor the logs.
struct FullRooms : ::testing::Test, BigRoomsWorld {
  FullRooms() {
    AddSig(kBig, "BIG");
    AddService(kBoard, "BIGBBS", kBbs, false, 1);
    AddSig(kNext, "NEXT");
  }
  // An interval of 1 with no last-read date makes the room due. Action 0 reads bodies and 1
  // titles. The record is changed in its file, where the visit loads it from.
  void DueForumRoom(int room, std::uint8_t action) {
    ChangeService(kBig, [&](ServiceRecord& s) {
      At(s.forumInterval, 0, room) = 1;
      At(s.forumAction, 0, room) = action;
    });
  }
  void DueConferenceRoom(int room, std::uint8_t action) {
    ChangeService(kBig, [&](ServiceRecord& s) {
      At(s.conferenceInterval, 0, room) = 1;
      At(s.conferenceAction, 0, room) = action;
    });
  }
  // Returns a reference into the running host's own data, so a message pushed here is there for
  // the next command. The corner counts from 0, while the entry counts from 1 like the menu number
  // a caller sends.
  host::Room& HostRoom(int corner, int entry) {
    return host.Data()
        .services[kBig]
        .corners[static_cast<std::size_t>(corner)]
        .entries[static_cast<std::size_t>(entry - 1)];
  }
};

// One visit to each service covers the start rules side by side; a second round then checks that
// the pointers, once at 250, stop all reading.
TEST_F(FullRooms, EveryReaderStartsWhereItsRuleSaysAndTheNextRunOnlyCatchesUp) {
  DueForumRoom(1, 0);       // bodies: latestCount 100 of 1..250
  DueForumRoom(3, 1);       // titles from 1
  DueConferenceRoom(1, 0);  // bodies from 1: no latestCount here
  DueConferenceRoom(2, 1);
  Call();
  ServiceVisit(program, current, kBig);
  ServiceVisit(program, current, kBoard);
  std::vector<std::string> sent = {"J BIG", "1", "SC1"};
  // The forum room has no pointer and 250 messages, so latestCount 100 puts the start at 250 - 100
  // + 1 = 151. Those hundred messages bring four paging prompts.
  Append(sent, Paged("RB151-", 4));
  Append(sent, {"F", "SC3"});
  Append(sent, TitlePages());
  Append(sent, {"F", "M", "2", "1", "SC"});
  // The conference room starts at 1 and is read in batches of a hundred: 1, 101 and 201. The last
  // batch has fifty messages left and so two prompts instead of four.
  Append(sent, Paged("RB1-", 4));
  Append(sent, Paged("RB101-", 4));
  Append(sent, Paged("RB201-", 2));
  Append(sent, {"F", "F", "2", "SC"});
  Append(sent, TitlePages());
  Append(sent, {"F", "J BIGBBS", "SC2"});
  // The board is asked for in one command that names both ends, so its 250 messages come as a
  // single batch with twelve prompts, where the conference room above needs three commands.
  Append(sent, Paged("RB1-250", 12));
  Append(sent, {"F"});
  EXPECT_EQ(SentAfter("N"), sent);

  const ForumRecord big = StoredForum(kBig);
  // Reading titles moves a pointer just as reading bodies does, so rooms of both kinds end at the
  // newest number.
  for (const std::uint16_t pointer :
       {At(big.forumPointer, 0, 1), At(big.forumPointer, 0, 3), At(big.conferencePointer, 0, 1),
        At(big.conferencePointer, 0, 2), StoredForum(kBoard).boardPointer}) {
    EXPECT_EQ(pointer, 250);
  }
  for (const DosDateTime date :
       {At(big.forumLastRead, 0, 1), At(big.forumLastRead, 0, 3), At(big.conferenceLastRead, 0, 1),
        At(big.conferenceLastRead, 0, 2), StoredForum(kBoard).boardLastRead}) {
    EXPECT_EQ(date, ReadStamp(kToday));
  }
  EXPECT_EQ(At(big.forumLastRead, 0, 2), DosDateTime()) << "not due";

  const std::string forumBodies = LogOf(kBig, LogKind::kForum, 0, 1, true);
  // 150 missing and 151 present pins the start of the reading to exactly the hundredth message
  // from the end.
  EXPECT_EQ(forumBodies.find("B0150"), std::string::npos);
  EXPECT_NE(forumBodies.find("B0151"), std::string::npos);
  EXPECT_NE(forumBodies.find("B0250"), std::string::npos);
  const std::string forumTitles = LogOf(kBig, LogKind::kForum, 0, 3, false);
  // Numbers are right-aligned in four columns, so message 1 has three blanks before it and 250 has
  // one.
  EXPECT_NE(forumTitles.find("   1 95/03/01 RUM00002 T0001\r\n"), std::string::npos);
  EXPECT_NE(forumTitles.find(" 250 95/03/01 RUM00002 T0250\r\n"), std::string::npos);
  EXPECT_EQ(forumTitles.find("B0001"), std::string::npos) << "titles only";
  const std::string conferenceBodies = LogOf(kBig, LogKind::kConference, 0, 1, true);
  EXPECT_NE(conferenceBodies.find("B0001"), std::string::npos);
  EXPECT_NE(conferenceBodies.find("B0250"), std::string::npos);
  EXPECT_NE(LogOf(kBig, LogKind::kConference, 0, 2, false).find("T0250"), std::string::npos);
  const std::string board = LogOf(kBoard, LogKind::kBbsBoard, 0, 0, true);
  EXPECT_NE(board.find("B0001"), std::string::npos);
  EXPECT_NE(board.find("B0250"), std::string::npos);

  // Every pointer at the newest: each room gets "SC 250" and is left, and
  // no log grows.
  const std::vector<std::string> logs = {forumBodies, forumTitles, conferenceBodies, board};
  // Reading resumes from the stored records, so this round checks what the first one saved as well
  // as how the readers treat a room with nothing new.
  ServiceVisit(program, current, kBig);
  ServiceVisit(program, current, kBoard);
  // SentAfter looks from the last line equal to its argument. An empty result therefore says that
  // "F" was the very last thing sent and that nothing was left open after the board.
  EXPECT_EQ(SentAfter("F"), (std::vector<std::string>{}));
  // "SC1" selects room 1, and its status line shows 250 as the newest. As that is not above the
  // pointer, the reader sends "SC" with that newest number and leaves, with no "RB" or "TL" in
  // between.
  EXPECT_EQ(SentAfter("J BIG"),
            (std::vector<std::string>{"1",     "SC1", "SC250", "F",        "SC3", "SC250", "F", "M",
                                      "2",     "1",   "SC",    "SC250",    "F",   "F",     "2", "SC",
                                      "SC250", "F",   "F",     "J BIGBBS", "SC2", "SC250", "F"}));
  EXPECT_EQ(logs, (std::vector<std::string>{LogOf(kBig, LogKind::kForum, 0, 1, true),
                                            LogOf(kBig, LogKind::kForum, 0, 3, false),
                                            LogOf(kBig, LogKind::kConference, 0, 1, true),
                                            LogOf(kBoard, LogKind::kBbsBoard, 0, 0, true)}));
  EXPECT_EQ(At(StoredForum(kBig).forumPointer, 0, 1), 250);
}

// With readAllUnread off, a run takes one batch from each room and leaves the rest for the next
// run, so three runs are needed for 250 messages and a fourth finds nothing.
TEST_F(FullRooms, OneBatchARunUnlessEveryUnreadMessageIsRead) {
  // With a latestCount of 100 the forum room would start at 151, as in the test above. 0 lets it
  // start at 1, so that forum, conference and board move in step and share one expected pointer.
  program.run.latestCount = 0;
  program.config.config.readAllUnread = 0;
  // The non-zero value goes into a pointer that this test does not read for that service, so the
  // rooms under test still start from 0.
  ChangeForum(kBig, [](ForumRecord& f) { f.boardPointer = 1; });  // no zero pointer question
  ChangeForum(kBoard, [](ForumRecord& f) { At(f.forumPointer, 0, 1) = 1; });
  DueForumRoom(1, 0);
  DueConferenceRoom(1, 0);
  Call();
  struct Run {
    std::string batch;
    std::uint16_t pointer;
  };
  // Each batch starts one above the pointer that the run before it stored: 100 gives "RB101-", 200
  // gives "RB201-", and the last run ends at 250 because the room does.
  for (const Run& run : {Run{"RB1-", 100}, Run{"RB101-", 200}, Run{"RB201-", 250}}) {
    SCOPED_TRACE(run.batch);
    ServiceVisit(program, current, kBig);
    const std::vector<std::string> big = SentAfter("J BIG");
    // The first count finds the expected batch twice, and the second finds two "RB" lines of any
    // kind. Together they rule out a further batch in either room.
    EXPECT_EQ(std::count(big.begin(), big.end(), run.batch), 2)
        << "one batch in the forum, one in the conference";
    EXPECT_EQ(std::count_if(big.begin(), big.end(), [](const std::string& l) { return l.starts_with("RB"); }),
              2);
    ServiceVisit(program, current, kBoard);
    // Entry 0 is the board's selection and entry 1 the batch. Here the command stays open-ended,
    // unlike the "RB1-250" sent when everything unread is read.
    EXPECT_EQ(SentAfter("J BIGBBS")[1], run.batch) << "without its newest number";
    EXPECT_EQ(At(StoredForum(kBig).forumPointer, 0, 1), run.pointer);
    EXPECT_EQ(At(StoredForum(kBig).conferencePointer, 0, 1), run.pointer);
    EXPECT_EQ(StoredForum(kBoard).boardPointer, run.pointer);
  }
  ServiceVisit(program, current, kBig);
  EXPECT_EQ(SentAfter("J BIG"),
            (std::vector<std::string>{"1", "SC1", "SC250", "F", "M", "2", "1", "SC", "SC250", "F", "F"}));
  const std::string bodies = LogOf(kBig, LogKind::kForum, 0, 1, true);
  EXPECT_NE(bodies.find("B0001"), std::string::npos);
  EXPECT_NE(bodies.find("B0250"), std::string::npos);
  // Equal first and last positions mean a single occurrence. Message 100 closes the first batch,
  // so it is the one that would appear twice if the second run started at the pointer instead of
  // one above it.
  EXPECT_EQ(bodies.find("B0100"), bodies.rfind("B0100")) << "each message once";
}

TEST_F(FullRooms, ABookmarkIsTakenAwayThenTheRoomIsRead) {
  DueForumRoom(2, 0);
  Call();
  ServiceVisit(program, current, kBig);
  // The status of room 2 shows a bookmark. "RV" takes it away, the room is left with "F" and
  // selected anew, and only then is the batch asked for, from 1 as there is no pointer yet.
  EXPECT_EQ(SentAfter("J BIG"), (std::vector<std::string>{"1", "SC2", "RV", "F", "SC2", "RB1-", "F"}));
  EXPECT_EQ(At(StoredForum(kBig).forumPointer, 0, 2), 3);
  EXPECT_NE(LogOf(kBig, LogKind::kForum, 0, 2, true).find("B0003"), std::string::npos);
  ServiceVisit(program, current, kBig);
  // "SC2" selects room 2, while "SC3" carries its newest number, 3, which equals the pointer. No
  // "RV" appears, since the first visit removed the mark from the host.
  EXPECT_EQ(SentAfter("J BIG"), (std::vector<std::string>{"1", "SC2", "SC3", "F"})) << "the mark is gone";
}

// A refused selection ends the reading of this service but not the patrol: room 6 and the
// conference room stay untouched, and the next service is visited as usual.
TEST_F(FullRooms, ARoomThatCannotBeSelectedSkipsTheRestOfTheServiceAndThePatrolGoesOn) {
  DueForumRoom(5, 0);  // the forum has three rooms
  DueForumRoom(6, 0);
  DueConferenceRoom(1, 0);
  // NEXT needs a due room of its own; without one its visit would send too little to show that the
  // patrol really went on.
  ChangeService(kNext, [](ServiceRecord& s) { At(s.forumInterval, 0, 1) = 1; });
  Call();
  ServiceVisit(program, current, kBig);
  ServiceVisit(program, current, kNext);
  EXPECT_EQ(SentAfter("N"),
            (std::vector<std::string>{"J BIG", "1", "SC5", "J NEXT", "1", "SC1", "RB1-", "F"}));
  const ForumRecord big = StoredForum(kBig);
  // What was skipped keeps its empty date and so is due again on the next patrol.
  EXPECT_EQ(At(big.forumLastRead, 0, 5), DosDateTime());
  EXPECT_EQ(At(big.conferenceLastRead, 0, 1), DosDateTime());
  EXPECT_EQ(At(StoredForum(kNext).forumPointer, 0, 1), 2);
  EXPECT_FALSE(gAbortRequested);
}

// The stop key, pressed at the host's first paging prompt of a batch.
void StopAtPaging(Program& program) {
  // Only the beginning of the prompt is compared, so it does not matter what follows it on the
  // line. The flag set here is the same one the readers use to end a service's reading.
  if (program.reception.currentLine.View().starts_with(S("リターンキーを"))) gAbortRequested = true;
}

// The stop falls in the middle of a batch, so the test separates what was received whole, which
// counts, from the message that was cut, which does not.
TEST_F(FullRooms, AStopInABodyBatchKeepsTheLastWholeMessageAndEndsTheService) {
  DueForumRoom(1, 0);
  DueConferenceRoom(1, 0);
  program.keysDuringReception = StopAtPaging;
  Call();
  ServiceVisit(program, current, kBig);
  // What is sent after "RB151-" is left open, except that leaving the room and going on to the
  // conference are excluded. The size check comes first because the ranges below start three lines
  // in.
  const std::vector<std::string> sent = SentAfter("J BIG");
  ASSERT_GE(sent.size(), 3U);
  EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 3),
            (std::vector<std::string>{"1", "SC1", "RB151-"}));
  for (const char* line : {"F", "M", "2"}) {
    EXPECT_EQ(std::find(sent.begin() + 3, sent.end(), line), sent.end())
        << line << ": neither the room's F nor the conference rooms";
  }
  const ForumRecord big = StoredForum(kBig);
  const std::uint16_t pointer = At(big.forumPointer, 0, 1);
  // The stop comes at a page end, and the test does not fix which message that falls in. It asks
  // only that some messages were counted and not all of them.
  EXPECT_GT(pointer, 151);
  EXPECT_LT(pointer, 250);
  EXPECT_EQ(At(big.forumLastRead, 0, 1), DosDateTime()) << "read again next time";
  const std::string bodies = LogOf(kBig, LogKind::kForum, 0, 1, true);
  // The log runs one message further than the pointer. With a pointer of 169, "#0170/0250" would
  // be in the log and "#0171/0250" would not; 170 is then read in full by the next run.
  EXPECT_NE(bodies.find("#" + Four(pointer + 1) + "/0250"), std::string::npos)
      << "the message the stop cut, read again next time";
  EXPECT_EQ(bodies.find("#" + Four(pointer + 2) + "/0250"), std::string::npos);
  EXPECT_FALSE(HasLogOf(kBig, LogKind::kConference, 0, 1, true));
}

// The first run brings both pointers to 250, and message 251 is then added to the host's rooms
// directly, so all that the second run logs has to be that one message.
TEST_F(FullRooms, APostingMadeBetweenTwoRunsIsAllTheSecondReads) {
  DueForumRoom(1, 0);
  DueForumRoom(3, 1);
  Call();
  ServiceVisit(program, current, kBig);
  const std::string bodies = LogOf(kBig, LogKind::kForum, 0, 1, true);
  const std::string titles = LogOf(kBig, LogKind::kForum, 0, 3, false);
  HostRoom(0, 1).messages.push_back(Numbered(251));
  HostRoom(0, 3).messages.push_back(Numbered(251));
  ServiceVisit(program, current, kBig);
  // The selection's status line already shows 251, above the pointer, so the reading starts at
  // once without an "SC" of the newest number. The titles need one request more, "TL252", to find
  // the end.
  EXPECT_EQ(SentAfter("J BIG"),
            (std::vector<std::string>{"1", "SC1", "RB251-", "F", "SC3", "TL251", "TL252", "F"}));
  const std::string moreBodies = LogOf(kBig, LogKind::kForum, 0, 1, true);
  // The log is appended to, so the old text must be its beginning. What follows it is the second
  // run's part alone, and there message 250 must not turn up again.
  ASSERT_TRUE(moreBodies.starts_with(bodies));
  const std::string added = moreBodies.substr(bodies.size());
  EXPECT_NE(added.find("B0251"), std::string::npos);
  EXPECT_EQ(added.find("B0250"), std::string::npos);
  const std::string moreTitles = LogOf(kBig, LogKind::kForum, 0, 3, false);
  ASSERT_TRUE(moreTitles.starts_with(titles));
  EXPECT_NE(moreTitles.substr(titles.size()).find(" 251 95/03/01 RUM00002 T0251"), std::string::npos);
  EXPECT_EQ(moreTitles.substr(titles.size()).find("T0250"), std::string::npos);
  EXPECT_EQ(At(StoredForum(kBig).forumPointer, 0, 1), 251);
  EXPECT_EQ(At(StoredForum(kBig).forumPointer, 0, 3), 251);
}

}  // namespace
}  // namespace rumo
