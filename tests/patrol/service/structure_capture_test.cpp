// The structure captures against a scripted host: a SIG's first visit with
// forum levels, conference rooms, OSL and library (captured from the lines
// the entry already read), a VAP, a BBS, a circle and a club, each file
// compared line by line with what the host showed; a stop during a level
// walk and an error line in a board menu leave no file.
#include "patrol/service/structure_capture.h"

#include <gtest/gtest.h>

#include "dialogue/send_command.h"
#include "patrol/service/board_entry.h"
#include "patrol/structure/structure_file.h"
#include "patrol/visit/service_visit.h"
#include "patrol/visit/visit_world.h"

namespace rumo {
namespace {

constexpr std::string_view kSigTitle = "　＜ＳＩＧＡ＞テストフォーラム　(SIGA)";

// STOP while the host lists a level: raised when the marker line comes.
void StopOnMarker(Program& program) {
  if (program.reception.currentLine.View().starts_with(Sjis("＊停止"))) gAbortRequested = true;
}

// The SIG's host: main menu, a forum list of three (a level, a room, a
// number the host rejects), conference rooms, an OSL with one level, a
// library.
struct SigHost : ::testing::Test, VisitWorld {
  void Script(std::string_view stopMarker = "") {
    AddService(0, "SIGA", kSig);
    Host("J SIGA", "\r\nようこそ\r\n" + std::string(kSigTitle) + "\r\n" +
                       Menu({"　１．フォーラム", "　２．電子会議室", "　３．ＯＳＬ", "　４．ライブラリィ"}));
    Host("1", Menu({"　１．雑談の部屋", "　２．技術の部屋　　３．お知らせ"}));
    if (stopMarker.empty()) {
      Host("1", Menu({"　１．初心者", "　２．上級者"}));
    } else {
      // The host pauses within the marker's line: the user's STOP comes then.
      Host("1", "\r\n　１．初心者\r\n" + std::string(stopMarker));
      peer.Send(AfterLine("1", kSecond, 2), S("\r\n　２．上級者\r\n" + kPrompt));
    }
    Host("F", Menu({}));
    Host("2", Menu({"　１．前回の続き", "　２．最新"}));
    Host("F", Menu({}));
    Host("3", "\r\n番号またはコマンドが間違っています\r\n" + kPrompt);
    Host("F", Menu({}));  // back to the main menu
    Host("2", Menu({"　１．会議室Ａ", "　２．会議室Ｂ"}));
    Host("F", Menu({}));
    Host("3", Menu({"　１．ソフト検索"}));
    Host("1", Menu({"　１．ゲーム", "　２．ツール"}));
    Host("F", Menu({}));
    Host("F", Menu({}));
    Host("4", Menu({"　１．プログラム", "　２．データ"}));
    Host("F", Menu({}));
  }
};

TEST_F(SigHost, TheFirstVisitCapturesTheMainMenuTheEntryHasRead) {
  Script();
  ServiceVisit(program, current, 0);
  EXPECT_EQ(WallFile("SIGA.---"),
            FileLines({"[@NAME=" + std::string(kSigTitle) + "]", "[@SERVICE=1,2,3,4,0]", "[@ﾌｫｰﾗﾑ]",
                       "　１．雑談の部屋", "　２．技術の部屋　　３．お知らせ", "[@ﾌｫｰﾗﾑ-1]", "　１．初心者",
                       "　２．上級者", "[@電子会議室]", "　１．会議室Ａ", "　２．会議室Ｂ", "[@OSL]",
                       "　１．ソフト検索", "[@OSL-1]", "　１．ゲーム", "　２．ツール", "[@ﾗｲﾌﾞﾗﾘ]",
                       "　１．プログラム", "　２．データ"}));
  const std::vector<std::string> sent = {"J SIGA", "1", "1", "F", "2", "F", "3", "F",
                                         "2",      "F", "3", "1", "F", "F", "4", "F"};
  EXPECT_EQ(peer.Lines(), sent) << "no extra command for the main menu; no F after the rejected level";
  EXPECT_FALSE(WallHas("SIGA.---~"));
  EXPECT_EQ(current.structure.MenuNumber(SubService::kLibrary), 4) << "the visit reads the new file";
  EXPECT_EQ(current.structure.List(SubService::kForum).topCount, 3);
  EXPECT_EQ(FileText("LOG/SIGA/SIGA~B"), "\r\n" + S("ようこそ\r\n") + S(kSigTitle) + "\r\n")
      << "the entry log ends with the line naming the service";
  EXPECT_EQ(StoredService(0).lastVisit.date, PackDosDateTime(1995, 3, 4, 0, 0, 0).date);
}

TEST_F(SigHost, AStopDuringALevelWalkLeavesNoFileAndTheVisitGoesOn) {
  Script("＊停止＊");
  program.keysDuringReception = StopOnMarker;
  ServiceVisit(program, current, 0);
  const std::vector<std::string> sent = {"J SIGA", "1", "1"};
  EXPECT_EQ(peer.Lines(), sent);
  EXPECT_FALSE(WallHas("SIGA.---"));
  EXPECT_FALSE(WallHas("SIGA.---~"));
  EXPECT_FALSE(gAbortRequested);
  EXPECT_EQ(current.structure.MenuNumber(SubService::kForum), 0) << "nothing to navigate by";
  EXPECT_EQ(StoredService(0).lastVisit.date, PackDosDateTime(1995, 3, 4, 0, 0, 0).date) << "records written";
}

struct CaptureTest : ::testing::Test, VisitWorld {};

TEST_F(CaptureTest, AVapWithAForumRoomAndConferenceRooms) {
  AddService(2, "VAPA", kVap);
  Host("J VAPA", "\r\n" + std::string("ＶＡＰテスト　(VAPA)") + "\r\n" +
                     Menu({"　１．フォーラム", "　２．電子会議室", "　３．掲示板"}));
  Host("1", Menu({"　１．雑談"}));
  Host("1", Menu({"　１．前回の続き"}));
  Host("F", Menu({}));
  Host("F", Menu({}));
  Host("2", Menu({"　１．会議室"}));
  Host("F", Menu({}));
  ServiceVisit(program, current, 2);
  EXPECT_EQ(WallFile("VAPA.---"), FileLines({"[@NAME=ＶＡＰテスト　(VAPA)]", "[@SERVICE=1,2,0,0,0]",
                                             "[@ﾌｫｰﾗﾑ]", "　１．雑談", "[@電子会議室]", "　１．会議室"}));
}

TEST_F(CaptureTest, ABoardMenuGivesItsLinesUnlessACornerLineCame) {
  struct Case {
    const char* code;
    std::vector<std::string_view> menu;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"BBS1",
       {"　ＢＢＳ１　(BBS1)", "　１．読む", "　２．書く"},
       FileLines(
           {"[@NAME=　ＢＢＳ１　(BBS1)]", "[@SERVICE=1,0,0,0,0]", "[@BBS]", "　１．読む", "　２．書く"})},
      {"BBS2",
       {"　ＢＢＳ２　(BBS2)", "　１．このコーナーの案内", "　２．掲示板"},
       FileLines({"[@NAME=　ＢＢＳ２　(BBS2)]", "[@SERVICE=1,0,0,0,0]"})},
      {"BBS3",
       {"　ＢＢＳ３　(BBS3)", "　１．前回の続き"},
       FileLines({"[@NAME=　ＢＢＳ３　(BBS3)]", "[@SERVICE=1,0,0,0,0]"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    std::string reply = "\r\n";
    for (const std::string_view line : c.menu) reply += std::string(line) + "\r\n";
    Host(std::string("J ") + c.code, reply + kPrompt);
    ASSERT_EQ(SendCommand(program, std::string("J ") + c.code), WaitEnd::kMatched);
    CaptureBoardStructure(program, c.code);
    EXPECT_EQ(WallFile(std::string(c.code) + ".---"), c.expected);
  }
}

TEST_F(CaptureTest, AnErrorLineInABoardMenuRingsTenTimesAndLeavesNoFile) {
  Host("J BBS9", "\r\n　１．読む\r\n番号またはコマンドが間違っています\r\n" + kPrompt);
  ASSERT_EQ(SendCommand(program, "J BBS9"), WaitEnd::kMatched);
  const int bells = machine.console.BellCount();
  CaptureBoardStructure(program, "BBS9");
  EXPECT_EQ(machine.console.BellCount() - bells, 10);
  EXPECT_FALSE(WallHas("BBS9.---"));
  EXPECT_FALSE(WallHas("BBS9.---~"));
}

// A circle: its corner's menu captured, the code and password given, the
// owner's menu left for the board.
TEST_F(CaptureTest, ACircleIsCapturedAndEnteredWithItsPassword) {
  AddService(3, "CIRC1", kCircle, true, 1, "himitsu");
  Host("J CIRCLE", Menu({"　＝＝サークル＝＝　(CIRCLE)", "　１．サークル一覧", "　２．サークルに入る"}));
  Host("2", "\r\nサークルコード：");
  Host("CIRC1", "\r\nPASSWORD:");
  Host("himitsu", Menu({"　１．掲示板", "　２．主の部屋"}));
  Host("1", Menu({}));
  LoadCurrentService(program, current, 3);
  EXPECT_TRUE(EnterCircle(program, current));
  const std::vector<std::string> sent = {"J CIRCLE", "2", "CIRC1", "himitsu", "1"};
  EXPECT_EQ(peer.Lines(), sent);
  EXPECT_EQ(WallFile("CIRC1.---"), FileLines({"[@NAME=　＝＝サークル＝＝　(CIRCLE)]", "[@SERVICE=1,0,0,0,0]",
                                              "[@BBS]", "　１．サークル一覧", "　２．サークルに入る"}));
  for (const std::string& place : PlacesHolding("himitsu")) {
    if (place != program.config.files.sev && place != "ring")
      ADD_FAILURE() << "the password's echo in " << place;
  }
}

TEST_F(CaptureTest, AClubIsCapturedFromTheMenuOfJClub) {
  AddService(4, "CLUB1", kClub, true, 1, "pw");
  Host("J CLUB", Menu({"　＝＝クラブ＝＝　(CLUB)", "　１．クラブ一覧", "　４．クラブに入る"}));
  Host("4", "\r\nクラブコード：");
  Host("CLUB1", "\r\nPASSWORD:");
  Host("pw", Menu({"　１．掲示板", "　２．ライブラリ"}));
  LoadCurrentService(program, current, 4);
  EXPECT_TRUE(EnterClub(program, current));
  const std::vector<std::string> sent = {"J CLUB", "4", "CLUB1", "pw"};
  EXPECT_EQ(peer.Lines(), sent);
  EXPECT_EQ(WallFile("CLUB1.---"), FileLines({"[@NAME=　＝＝クラブ＝＝　(CLUB)]", "[@SERVICE=1,0,0,0,0]",
                                              "[@BBS]", "　１．クラブ一覧", "　４．クラブに入る"}));
}

}  // namespace
}  // namespace rumo
