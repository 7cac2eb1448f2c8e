// The room readers against the demo host in process: a whole visit of a SIG
// with forum rooms, a level and conference rooms, and of an MF CUG; the
// pointers move on, the logs hold the new titles and bodies, and a second
// patrol reads nothing new.
#include <gtest/gtest.h>

#include "patrol/readers/room_world.h"
#include "patrol/visit/service_visit.h"

namespace rumo {
namespace {

// Runs whole service visits over a call to the in-process host and checks three results: the lines
// the caller sent, the forum record on disk and the text of the logs. The fixture stores a record
// saying which rooms are due, Call() then brings the host to its main menu, and ServiceVisit does
// the reading. Where a test visits a service twice in one call, the second visit starts from the
// pointers the first one stored, so its sent lines show whether they were kept.
const std::string kRoomsStructure = "[@NAME=x]\r\n[@SERVICE=1,2,0,0,0]\r\n";
// With X in the first place no menu number is sent: SC1 follows J MFCUG directly. In the ROOMS
// structure the 1 and 2 there are the numbers sent to open the forum and the conference rooms.
const std::string kMfStructure = "[@NAME=x]\r\n[@SERVICE=X,0,0,0,0]\r\n";

struct RoomReadersHost : ::testing::Test, RoomWorld {
  RoomReadersHost() {
    program.config.config.readAllUnread = 1;
    AddRoomService(0, "ROOMS", kSig, kRoomsStructure);
    // This is a copy of the stored record, so the changes below count only once StoreService has
    // written it back. At() takes the level, then the room; an action left at zero reads bodies, 1
    // reads titles.
    ServiceRecord rooms = StoredService(0);
    At(rooms.forumInterval, 0, 1) = 1;  // bodies
    At(rooms.forumInterval, 2, 1) = 1;
    At(rooms.forumAction, 2, 1) = 1;  // titles
    At(rooms.conferenceInterval, 0, 1) = 1;
    At(rooms.conferenceInterval, 0, 2) = 1;
    At(rooms.conferenceInterval, 0, 3) = 1;
    At(rooms.conferenceAction, 0, 3) = 1;
    StoreService(0, rooms);
  }
};

TEST_F(RoomReadersHost, AVisitReadsEveryDueRoomAndTheNextReadsNothingNew) {
  Call();
  ServiceVisit(program, current, 0);
  // Each request starts one past the last message received. With host batches of two, messages 1
  // to 5 take RB1-, RB3- and RB5-. The conference room holds 3, 4 and 6, so RB3- brings 3 and 4,
  // and RB5- brings 6. Titles are asked for once more past the end: TL7 lists 7 and 8, then TL9
  // finds nothing.
  EXPECT_EQ(SentAfter("J ROOMS"),
            (std::vector<std::string>{
                "1",                                                        // the forum
                "SC1", "RV",  "F",    "SC1",  "RB1-", "RB3-", "RB5-", "F",  // bookmarked room 1, bodies
                "2",   "SC1", "TL7",  "TL9",  "F",    "F",                  // level 2 room 1, titles
                "M",                                                        // for the conference reader
                "2",                                                        // the conference rooms
                "1",   "SC",  "RB3-", "RB5-", "F",    "F",  // room 1, bodies, its reading ended
                "2",   "F",                                 // room 2 has no data
                "3",   "SC",  "TL1",  "TL2",  "F"}));       // room 3, titles
  const ForumRecord forum = StoredForum(0);
  // A pointer is the number of the last message read, not a count: the conference room holds three
  // messages and ends at 6.
  EXPECT_EQ(At(forum.forumPointer, 0, 1), 5);
  EXPECT_EQ(At(forum.forumPointer, 2, 1), 8);
  EXPECT_EQ(At(forum.conferencePointer, 0, 1), 6);
  EXPECT_EQ(At(forum.conferencePointer, 0, 3), 1);
  const DosDateTime today = PackDosDateTime(1995, 3, 4, 0, 0, 0);
  // Conference room 2 is in the list although it is empty: finding no data still counts as a
  // reading and dates the room.
  for (const DosDateTime date :
       {At(forum.forumLastRead, 0, 1), At(forum.forumLastRead, 2, 1), At(forum.conferenceLastRead, 0, 1),
        At(forum.conferenceLastRead, 0, 2), At(forum.conferenceLastRead, 0, 3)}) {
    EXPECT_EQ(date, today);
  }

  // The character after the code tells the logs apart: _ and % for forum bodies and titles, ~ and
  // & for conference bodies and titles. The level and room digits follow, so %21 is level 2, room
  // 1.
  const std::string header = "\r\n---/ ROOMS" + std::string(16, ' ') + "(";
  const std::string bodies = Log("ROOMS/ROOMS_01");
  EXPECT_TRUE(bodies.starts_with(header + " 1   )  /--SIG" + std::string(9, ' ') + "--/ 1995/03/04 (" +
                                 S("土") + ") "));
  for (const char* body : {"本文一", "本文二", "本文三", "本文四", "本文五"})
    EXPECT_NE(bodies.find(S(body)), std::string::npos) << body;
  const std::string titles = Log("ROOMS/ROOMS%21");
  EXPECT_TRUE(titles.starts_with(header + " 2, 1) "));
  EXPECT_NE(titles.find(S("   7 95/03/01 RUM00004 ＥＭＳ\r\n")), std::string::npos);
  EXPECT_NE(titles.find(S("   8 95/03/02 RUM00005 ＸＭＳ\r\n")), std::string::npos);
  EXPECT_EQ(titles.find(S("ＸＭＳの話")), std::string::npos) << "titles only";
  const std::string conference = Log("ROOMS/ROOMS~01");
  for (const char* body : {"議題です。", "賛成。", "反対。"})
    EXPECT_NE(conference.find(S(body)), std::string::npos) << body;
  EXPECT_NE(Log("ROOMS/ROOMS&03").find(S("   1 95/03/01 RUM00006 報告一")), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir.File("LOG/ROOMS/ROOMS~02"))) << "the empty room wrote nothing";
  EXPECT_EQ(Row(0, 1, 29), std::string(29, ' ')) << "the status field cleared";

  const std::vector<std::string> logs = {"ROOMS/ROOMS_01", "ROOMS/ROOMS%21", "ROOMS/ROOMS~01",
                                         "ROOMS/ROOMS&03"};
  std::vector<std::string> before;
  before.reserve(logs.size());
  // Whole texts are kept, so that even a header added without messages would show as a change
  // after the second visit.
  for (const std::string& log : logs) before.push_back(Log(log));
  ServiceVisit(program, current, 0);
  // The transcript covers both visits and SentAfter stops at the first match, so the search starts
  // from TL2, which is sent once, rather than from the repeated J ROOMS.
  EXPECT_EQ(SentAfter("TL2"),
            (std::vector<std::string>{"F", "J ROOMS",                            // the end of the first visit
                                      "1", "SC1",     "SC5", "F",                // nothing new: the catch-up
                                      "2", "SC1",     "SC8", "F",   "F",   "M",  //
                                      "2", "1",       "SC",  "SC6", "F",   "F",  // "SC 6" began a reading
                                      "2", "F",       "3",   "SC",  "SC1", "F", "F"}));
  for (std::size_t i = 0; i < logs.size(); ++i) EXPECT_EQ(Log(logs[i]), before[i]) << logs[i];
  EXPECT_EQ(At(StoredForum(0).forumPointer, 0, 1), 5);
}

TEST_F(RoomReadersHost, OneBatchPerRoomAndRunUnlessAllIsRead) {
  program.config.config.readAllUnread = 0;
  Call();
  ServiceVisit(program, current, 0);
  // A host batch is two messages, so the pointer goes from 0 to 2 here and to 4 on the second
  // visit, which leaves message 5 unread.
  EXPECT_EQ(At(StoredForum(0).forumPointer, 0, 1), 2) << "messages 1 and 2";
  ServiceVisit(program, current, 0);
  EXPECT_EQ(At(StoredForum(0).forumPointer, 0, 1), 4) << "the next run goes on";
  const std::string bodies = Log("ROOMS/ROOMS_01");
  EXPECT_NE(bodies.find(S("本文四")), std::string::npos);
  EXPECT_EQ(bodies.find(S("本文五")), std::string::npos);
}

TEST_F(RoomReadersHost, LatestCountStartsARoomWithoutPointerBeforeTheNewest) {
  program.run.latestCount = 2;
  Call();
  ServiceVisit(program, current, 0);
  const std::vector<std::string> sent = SentAfter("J ROOMS");
  // Guards the index below: a visit cut short fails here instead of reading past the end of the
  // vector.
  ASSERT_GE(sent.size(), 7U);
  EXPECT_EQ(sent[5], "RB4-") << "messages 4 and 5 of 1..5";
  const std::string bodies = Log("ROOMS/ROOMS_01");
  EXPECT_EQ(bodies.find(S("本文三")), std::string::npos);
  EXPECT_NE(bodies.find(S("本文五")), std::string::npos);
  EXPECT_EQ(At(StoredForum(0).forumPointer, 0, 1), 5);
  EXPECT_EQ(At(StoredForum(0).conferencePointer, 0, 1), 6) << "the conference rooms take no latestCount";
}

TEST_F(RoomReadersHost, TheMfForumIsReadFromTheMainMenuInOneBatch) {
  AddRoomService(1, "MFCUG", kCug, kMfStructure);
  ServiceRecord cug = StoredService(1);
  At(cug.forumInterval, 0, 1) = 1;
  StoreService(1, cug);
  Call();
  ServiceVisit(program, current, 1);
  // All three bodies come from one request that names its range, although the host's batch is two
  // messages elsewhere.
  EXPECT_EQ(SentAfter("J MFCUG"), (std::vector<std::string>{"SC1", "RB1-3", "F"}));
  EXPECT_EQ(At(StoredForum(1).forumPointer, 0, 1), 3);
  const std::string bodies = Log("MFCUG/MFCUG_01");
  for (const char* body : {"連絡です。", "再連絡。", "再々連絡。"})
    EXPECT_NE(bodies.find(S(body)), std::string::npos) << body;
  ServiceVisit(program, current, 1);
  EXPECT_EQ(SentAfter("RB1-3"), (std::vector<std::string>{"F", "J MFCUG", "SC1", "SC3", "F"}));
}

}  // namespace
}  // namespace rumo
