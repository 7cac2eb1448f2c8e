// The board and library readers through whole service visits against the
// demo host in process, on the virtual clock: the first patrol logs what
// is there and moves the pointers on, the second finds nothing new.
#include <gtest/gtest.h>

#include "line/dial_access_point.h"
#include "line/login.h"
#include "line/vanhost_line.h"
#include "patrol/readers/reader_steps.h"
#include "patrol/readers/reader_world.h"
#include "patrol/service/reading_schedule.h"
#include "patrol/visit/service_visit.h"
#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

// Title and body are given in UTF-8 and converted here, because the host holds its texts in
// Shift-JIS; the number is the host's own message number, not a position in the list.
host::Message Posted(int number, std::string_view utf8Title, std::string_view utf8Body) {
  return {number, "95/03/01", "RUM00002", Sjis(utf8Title), {Sjis(utf8Body)}};
}

// The call tests' users and the corners of a BBS and of a club.
host::HostData DemoData() {
  host::HostData data = CallHostData();
  host::Service bbs;
  bbs.kind = host::ServiceKind::kBbs;
  bbs.code = "DENGON";
  bbs.title = Sjis("伝言板");
  // The messages start at 3 so that a number cannot be mistaken for a count: a first reading has
  // to ask for "RB3-", and the pointer has to end at 4 although there are two messages.
  bbs.board.messages = {Posted(3, "三", "　本文三"), Posted(4, "四", "　本文四")};
  host::Service club;
  club.kind = host::ServiceKind::kClub;
  club.code = "K0001";
  club.title = Sjis("写真部");
  club.password = "shashin";
  club.board.messages = {Posted(1, "部会", "　毎月第二土曜です。")};
  // The demo host shows these newest first, which is why a first listing is asked for with "TL2"
  // and not "TL1".
  club.library = {{1, 30, Sjis("PHOTO01.LZH　春の作品"), {}}, {2, 28, Sjis("PHOTO02.LZH　夏の作品"), {}}};
  data.services = {bbs, club};
  return data;
}

struct DemoReaders : ::testing::Test, ReaderWorld {
  // The members below are initialised before this body runs, so the modem and its host already
  // exist when the line is given its backend and opened. The carrier starts as absent, so the
  // check at the end of the test can only pass if dialling raised it.
  DemoReaders() {
    program.call.carrierPresent = false;
    machine.line.backend = &modem;
    OpenLine(machine.line);
    program.run.latestCount = 100;  // no guard for the services without pointers
  }
  // An ASSERT in a helper returns from the helper alone. If dialling fails, the log-in is skipped,
  // but the calling test still runs on and its later expectations fail too.
  void Call() {
    ASSERT_TRUE(DialAccessPoint(program, 1));
    ASSERT_EQ(Login(program), WaitEnd::kMatched);
  }
  // The password has to equal the one in DemoData, or the host will not open the club. AddService
  // writes the record first; it is then read back, given its library interval and written again,
  // so the visit finds the change on disk.
  void AddBoard(int n, std::string_view code, std::uint8_t kind) {
    AddService(n, code, kind, false, 1, kind == kClub ? "shashin" : "");
    ServiceRecord service = StoredService(n);
    At(service.libraryInterval, 0, 1) = kind == kClub ? 1 : 0;
    WriteRecordAt(program.config.files.sev, static_cast<std::size_t>(n), service);
  }
  // Reads the record from its file, so a test sees what the visit saved and not what is still held
  // in current.
  [[nodiscard]] ForumRecord StoredForum(int n) const {
    return ReadRecordAt<ForumRecord>(program.config.files.frm, static_cast<std::size_t>(n));
  }
  // Log works on the service held in current, so service n is loaded into it first. That replaces
  // whatever the last visit left there; the next ServiceVisit is given its own service number.
  [[nodiscard]] std::string LogOf(int n, LogKind kind, bool bodies) {
    LoadCurrentService(program, current, n);
    return Log(kind, 0, 0, bodies);
  }

  // The host must be declared before the modem, which is built from it; members are initialised in
  // the order of declaration.
  host::InProcessHost host{DemoData(), Ap().phone.View()};
  VirtualModem modem{host, false};
};

TEST_F(DemoReaders, TwoPatrolsOfABbsAndAClub) {
  AddBoard(1, "DENGON", kBbs);
  AddBoard(2, "K0001", kClub);
  Call();
  ServiceVisit(program, current, 1);
  ServiceVisit(program, current, 2);
  EXPECT_FALSE(gAbortRequested);

  // The pointer holds the number of the newest message read, 4, not the two messages counted.
  EXPECT_EQ(StoredForum(1).boardPointer, 4);
  EXPECT_EQ(StoredForum(1).boardLastRead, ReadStamp(kToday));
  const std::string bbsLog = LogOf(1, LogKind::kBbsBoard, true);
  EXPECT_NE(bbsLog.find(S("　本文三\r\n")), std::string::npos) << bbsLog;
  EXPECT_NE(bbsLog.find(S("　本文四\r\n")), std::string::npos);

  EXPECT_EQ(StoredForum(2).boardPointer, 1);
  EXPECT_NE(LogOf(2, LogKind::kClubBoard, true).find(S("　毎月第二土曜です。")), std::string::npos);
  EXPECT_EQ(At(StoredForum(2).libraryPointer, 0, 1), 2);
  const std::string libraryLog = LogOf(2, LogKind::kClubLibrary, true);
  EXPECT_NE(libraryLog.find(S("PHOTO02.LZH")), std::string::npos) << libraryLog;
  EXPECT_NE(libraryLog.find(S("PHOTO01.LZH")), std::string::npos);
  // The command prompt that ends each host page is part of the exchange, not of the library, and
  // must stay out of the log.
  EXPECT_EQ(libraryLog.find(S("番号またはコマンド")), std::string::npos);

  // The second patrol: every pointer at the newest, every log as it was.
  const std::string clubLog = LogOf(2, LogKind::kClubBoard, true);
  // Same call, same host data: with pointers at 4, 1 and 2 nothing lies above them, so the logs
  // must be equal byte for byte, not merely contain the same messages.
  ServiceVisit(program, current, 1);
  ServiceVisit(program, current, 2);
  EXPECT_EQ(StoredForum(1).boardPointer, 4);
  EXPECT_EQ(At(StoredForum(2).libraryPointer, 0, 1), 2);
  EXPECT_EQ(LogOf(1, LogKind::kBbsBoard, true), bbsLog);
  EXPECT_EQ(LogOf(2, LogKind::kClubBoard, true), clubLog);
  EXPECT_EQ(LogOf(2, LogKind::kClubLibrary, true), libraryLog);
  EXPECT_TRUE(program.call.carrierPresent);
  // On the second patrol the line after a board's selection is "SC" with the newest number, "SC4"
  // and "SC1", in place of a batch. The library's "2" shows no file above 2, so no "TL" follows
  // and the club's reading ends there.
  const std::vector<std::string> sent = {
      "PCVAN",    "RUM00001", "<hidden>", "N",        "N",                                       // log-in
      "J DENGON", "SC2",      "RB3-",     "F",                                                   // BBS
      "J CLUB",   "4",        "K0001",    "<hidden>", "1", "SC2", "RB1-", "F", "F", "2", "TL2",  // club
      "J DENGON", "SC2",      "SC4",      "F",                                                   // caught up
      "J CLUB",   "4",        "K0001",    "<hidden>", "1", "SC2", "SC1",  "F", "F", "2"};  // nothing new
  EXPECT_EQ(CallerLines(host.FindTranscript(1)), sent);
}

}  // namespace
}  // namespace rumo
