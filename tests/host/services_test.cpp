// The services as a caller walks them: entering each kind, refusals, the
// menus and lists, the room commands the readers use, and billing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "host/scripted_caller.h"
#include "host/test_host_data.h"
#include "platform/utilities/sjis_text.h"

namespace rumo::host {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::SessionCaller;
using ::testing::StartsWith;
using testing::TestWorld;

constexpr std::string_view kPrompt = "番号またはコマンド=";
// Holds the line end but no prompt, so whole-answer checks add the prompt that follows.
constexpr std::string_view kWrong = "番号またはコマンドが間違っています。訂正して下さい。\r\n";

class ServicesTest : public ::testing::Test {
 protected:
  // LogIn consumes everything up to the main menu's prompt, so each test's first answer starts
  // with the echo of its own first command.
  ServicesTest() { guest.LogIn("USER0002", "pw2"); }

  // Must stay declared before guest, which is constructed from it. The session keeps looking at
  // this object, so a test may still change it after the log-in, as the billing test does.
  HostData hostData = TestWorld();
  SessionCaller guest{hostData};
};

// commands and prompts pair up by index and must be equally long, or Walk fails the test. Only the
// last answer is compared; the earlier ones merely have to reach their prompts.
struct EntryCase {
  std::vector<std::string_view> commands;  // the last one's answer is checked
  std::vector<std::string_view> prompts;   // what ends each answer
  std::string_view answer;                 // what the last answer holds
};

TEST_F(ServicesTest, EveryKindIsEnteredAsTheProgramEntersIt) {
  // The cases starting with "J" name a service directly, and those starting with a digit choose
  // from the main menu. A service with a password needs "PASSWORD: " as the prompt before it,
  // since no command prompt comes until the password is given.
  const auto cases = std::to_array<EntryCase>({
      {{"J SOFT"},
       {kPrompt},
       "J SOFT\r\n　ようこそ。\r\n\r\n　＝＝＝ソフト研究会＝＝＝  "
       "(SOFT)\r\n　１．フォーラム\r\n　２．電子会議室\r\n"
       "　３．ＯＳＬ\r\n　４．ライブラリィ\r\n　５．ＯＬＴ広場\r\n\r\n番号またはコマンド="},
      {{"j news1"}, {kPrompt}, "\r\n　＝＝＝ニュース＝＝＝  (NEWS1)\r\n　１．フォーラム\r\n"},
      {{"J CUGA", "cugpw"}, {"PASSWORD: ", kPrompt}, "\r\n　＝＝＝ＣＵＧの会＝＝＝  (CUGA)\r\n　１．連絡"},
      {{"J CUG", "CUGA", "cugpw"}, {"ＣＵＧコードまたはコマンド=", "PASSWORD: ", kPrompt}, "(CUGA)\r\n"},
      {{"J BBS1"},
       {kPrompt},
       "　伝言板へようこそ。\r\n\r\n　＝＝＝伝言板＝＝＝  "
       "(BBS1)\r\n　１．このコーナーの案内\r\n　２．掲示板\r\n"},
      {{"J CIRCLE", "2", "CIR1", "cpw"},
       {kPrompt, "サークルコード：", "PASSWORD: ", kPrompt},
       "\r\n　＝＝＝鉄道の輪＝＝＝  (CIR1)\r\n　１．会員メニュー\r\n　２．主宰者メニュー\r\n"},
      {{"J CIRCLE", "2", "CIR1", "cpw", "1"},
       {kPrompt, "サークルコード：", "PASSWORD: ", kPrompt, kPrompt},
       "　１．このボードの案内\r\n　２．掲示板\r\n　３．会員名簿\r\n　４．書き込み\r\n"},
      {{"J CLUB", "4", "clb1", "kpw"},
       {kPrompt, "クラブコード：", "PASSWORD: ", kPrompt},
       "(CLB1)\r\n　１．掲示板\r\n　２．ライブラリ\r\n"},
      {{"4", "SOFT"}, {"グループコードまたはコマンド=", kPrompt}, "(SOFT)\r\n"},
      {{"5"}, {"グループコードまたはコマンド="}, "　BBS1      伝言板\r\nグループコードまたはコマンド="},
      {{"6", "2"}, {kPrompt, "サークルコード："}, "2\r\nサークルコード："},
      {{"8"}, {"ＣＵＧコードまたはコマンド="}, "8\r\nＣＵＧコードまたはコマンド="},
  });
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.commands.front());
    // A fresh call for each case, because a walk ends inside a service and the next one has to
    // start at the main menu.
    SessionCaller caller(hostData);
    caller.LogIn("USER0002", "pw2");
    EXPECT_THAT(caller.Walk(c.commands, c.prompts), HasSubstr(std::string(c.answer)));
    // Nothing may follow the prompt: text after it would be taken for the start of the next
    // answer.
    EXPECT_EQ(caller.TakeRest(), "");
  }
}

TEST_F(ServicesTest, TheServiceLineEndsTheEntryAndNamesTheCode) {
  const std::string answer = guest.Say("J SOFT");
  // The code in brackets stands at the end of the title line, so finding it with its line end
  // locates that line and not the echo "J SOFT".
  const std::size_t title = answer.find("(SOFT)\r\n");
  ASSERT_NE(title, std::string::npos);
  EXPECT_LT(answer.find("ようこそ"), title) << "the entry text comes before the title line";
}

TEST_F(ServicesTest, UnknownCodesAndWrongPasswordsAreRefusedWhereTheCallerStands) {
  struct Refusal {
    std::vector<std::string_view> commands;
    std::vector<std::string_view> prompts;
    std::string_view answer;  // the last answer, whole
  };
  // Every refusal ends at the command prompt, not at the question for the code or password, so the
  // caller is not asked again. The password cases begin with a bare line end where other answers
  // begin with the echoed input. Waiting for "=" or "：" alone is enough for a code question, since
  // each is the end of the longer prompt.
  const auto cases = std::to_array<Refusal>({
      {{"J NOSUCH"},
       {kPrompt},
       "J NOSUCH\r\n番号またはコマンドが間違っています。訂正して下さい。\r\n番号またはコマンド="},
      // Circles and clubs are reached through their corners only.
      {{"J CIR1"},
       {kPrompt},
       "J CIR1\r\n番号またはコマンドが間違っています。訂正して下さい。\r\n番号またはコマンド="},
      {{"J CUG", "NOSUCH"},
       {"=", kPrompt},
       "NOSUCH\r\n番号またはコマンドが間違っています。訂正して下さい。\r\n番号またはコマンド="},
      {{"J CIRCLE", "2", "SOFT"},
       {kPrompt, "：", kPrompt},
       "SOFT\r\n番号またはコマンドが間違っています。訂正して下さい。\r\n番号またはコマンド="},
      {{"J CIRCLE", "2", "CIR1", "bad"},
       {kPrompt, "：", "PASSWORD: ", kPrompt},
       "\r\nパスワードが間違っています。\r\n番号またはコマンド="},
      {{"J CLUB", "4", "CLB1", "bad"},
       {kPrompt, "：", "PASSWORD: ", kPrompt},
       "\r\nパスワードが間違っています。\r\n番号またはコマンド="},
      {{"J CUGA", "bad"}, {"PASSWORD: ", kPrompt}, "\r\nパスワードが間違っています。\r\n番号またはコマンド="},
  });
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.commands.back());
    SessionCaller caller(hostData);
    caller.LogIn("USER0002", "pw2");
    const std::string answer = caller.Walk(c.commands, c.prompts);
    // Compared whole, so extra text before or after the refusal fails as well.
    EXPECT_EQ(answer, c.answer);
    EXPECT_THAT(SjisToUtf8(Sjis(answer)), Not(HasSubstr("bad"))) << "a password is not echoed";
  }
}

// A failed password must not lock the entry or lose the caller's place: "2" still means the same
// item of the corner's menu, and the right password then works.
TEST_F(ServicesTest, AfterAWrongPasswordTheCallerIsBackInTheCorner) {
  guest.Say("J CIRCLE");
  guest.Say("2", "：");
  guest.Say("CIR1", "PASSWORD: ");
  guest.Say("wrong");
  EXPECT_EQ(guest.Say("2", "："), "2\r\nサークルコード：");
  guest.Say("CIR1", "PASSWORD: ");
  EXPECT_THAT(guest.Say("cpw"), HasSubstr("(CIR1)"));
}

TEST_F(ServicesTest, ListsPackTwoItemsALineAndLevelsOpenTheirRooms) {
  guest.Say("J SOFT");
  // Turned back into Shift-JIS because the columns are counted in bytes on the wire, where each of
  // these full-width characters takes two.
  const std::string forum = Sjis(guest.Say("1"));
  const std::size_t line = forum.find(Sjis("　１．雑談"));
  // Has to stop the test here: the offsets below are added to line, and npos would wrap around to
  // a small number.
  ASSERT_NE(line, std::string::npos);
  // The first item is 5 characters, 10 bytes, padded to 40. The second is 6 characters, 12 bytes,
  // and follows at offset 40; the line then ends at 52 with no padding.
  EXPECT_EQ(forum.substr(line + 40, 12), Sjis("　２．機種別")) << "the second item at byte 41";
  EXPECT_EQ(forum.substr(line + 40 + 12, 2), "\r\n");
  // The same digit means different things by place: "2" opens a level from the forum's list, and
  // "1" then opens that level's first room.
  EXPECT_THAT(guest.Say("2"), HasSubstr("\r\n　＝＝＝機種別＝＝＝\r\n" + std::string("　１．９８")))
      << "a level";
  const std::string room = guest.Say("1");
  EXPECT_THAT(room, HasSubstr("\r\n　＜９８＞\r\n　１．前回の続き")) << "a room of the level";
  EXPECT_THAT(guest.Say("F"), HasSubstr("＝＝＝機種別＝＝＝")) << "F leaves the room";
  EXPECT_THAT(guest.Say("F"), HasSubstr("＝＝＝フォーラム＝＝＝")) << "F leaves the level";
  EXPECT_THAT(guest.Say("M"), HasSubstr("(SOFT)\r\n　１．フォーラム")) << "M goes back to the main menu";
  EXPECT_THAT(guest.Say("3"), HasSubstr("　１．ソフト紹介"));
  EXPECT_THAT(guest.Say("1"), HasSubstr("\r\n　１．このコーナーの案内")) << "an OSL entry";
  EXPECT_EQ(guest.Say("99"), "99\r\n" + std::string(kWrong) + "番号またはコマンド=");
}

TEST_F(ServicesTest, SelectingAForumRoomShowsItsStatusAndTheBookmarkUntilRv) {
  guest.Say("J SOFT");
  guest.Say("1");
  std::string status = guest.Say("SC1");
  EXPECT_EQ(status, "SC1\r\n#0001/0005        <BM>　雑談\r\n番号またはコマンド=");
  // The echo "SC1" and its line end take 5 bytes. In the status line "#0001/0005" takes 10 and the
  // blanks 8, so the mark starts at offset 18. Without a bookmark four blanks fill its place and
  // the title does not move.
  EXPECT_EQ(Sjis(status).substr(5 + 18, 4), "<BM>") << "bytes 19 to 22 of the status line";
  guest.Say("RV");
  // Back to the list, so that the next SC1 selects the room afresh and shows that the mark is
  // really gone.
  guest.Say("F");
  EXPECT_EQ(guest.Say("SC1"), "SC1\r\n#0001/0005            　雑談\r\n番号またはコマンド=");
  // Inside the room the number after SC is checked against its messages: 5 is the newest and is
  // accepted, 6 is past it. At the forum's list the number picks an item instead, which is why SC2
  // is refused below.
  EXPECT_EQ(guest.Say("SC5"), "SC5\r\n#0001/0005            　雑談\r\n番号またはコマンド=");
  EXPECT_EQ(guest.Say("SC6"), "SC6\r\nメッセージは、登録されておりません。\r\n番号またはコマンド=");
  EXPECT_EQ(guest.Say("SC-1"), "SC-1\r\n" + std::string(kWrong) + "番号またはコマンド=")
      << "no number is negative";
  guest.Say("F");
  EXPECT_EQ(guest.Say("SC2"), "SC2\r\n" + std::string(kWrong) + "番号またはコマンド=")
      << "a level is no room";
}

TEST_F(ServicesTest, TitleListsAndBodyBatches) {
  guest.Say("J SOFT");
  guest.Say("1");
  guest.Say("SC1");
  // The room holds messages 1, 2 and 5. A listing from 2 passes over the gap, and one from 6 finds
  // nothing and gets the error line.
  EXPECT_EQ(
      guest.Say("TL2"),
      "TL2\r\n   2 95/03/02 RUM00002 Re:はじめまして\r\n   5 95/03/05 RUM00001 近況\r\n番号またはコマンド=");
  EXPECT_EQ(guest.Say("TL6"), "TL6\r\n" + std::string(kWrong) + "番号またはコマンド=")
      << "the end of a listing";
  // The batch of the test host is two messages.
  EXPECT_EQ(guest.Say("RB1-"),
            "RB1-\r\n#0001/0005　95/03/01 RUM00001 はじめまして\r\nよろしく。\r\n\r\n"
            "#0002/0005　95/03/02 RUM00002 Re:はじめまして\r\nこちらこそ。\r\n\r\n番号またはコマンド=");
  // Message 3 does not exist, so reading starts at the next one there is, 5.
  EXPECT_THAT(guest.Say("RB3-"),
              StartsWith("RB3-\r\n#0005/0005　95/03/05 RUM00001 近況\r\n一行目\r\n二行目\r\n"));
  EXPECT_THAT(guest.Say("RB1-5"), HasSubstr("#0005/0005")) << "a range has no batch limit";
  EXPECT_THAT(guest.Say("RB 1,5"), HasSubstr("#0001/0005　95/03/01"));
  // Past the newest message RB answers that nothing is registered, while TL above answers with the
  // error line. The two must not be made alike.
  EXPECT_EQ(guest.Say("RB6-"), "RB6-\r\nメッセージは、登録されておりません。\r\n番号またはコマンド=");
  EXPECT_EQ(guest.Say("RBX"), "RBX\r\n" + std::string(kWrong) + "番号またはコマンド=");
  EXPECT_THAT(guest.Say("F"), HasSubstr("＝＝＝フォーラム＝＝＝"))
      << "one F leaves a forum room after bodies";
}

TEST_F(ServicesTest, ConferenceRoomsByNumberTheirReadingAndTheNoDataLine) {
  guest.Say("J SOFT");
  guest.Say("2");
  // An empty conference room ends in the short prompt, without "番号または", so waiting for kPrompt
  // here would fail. The F that follows shows that the caller had still gone into the room.
  EXPECT_EQ(guest.Say("2", "コマンド="),
            "2\r\n選択されたサービスのデータは、現在登録されていません。\r\nコマンド=");
  EXPECT_THAT(guest.Say("F"), HasSubstr("＝＝＝電子会議室＝＝＝"));
  EXPECT_THAT(guest.Say("1"), HasSubstr("　＜定例会議＞"));
  EXPECT_EQ(guest.Say("SC"), "SC\r\n#0003/0004            　定例会議\r\n番号またはコマンド=");
  // Reading bodies in a conference room adds a state that the first F ends with nothing but a
  // prompt; the second F leaves the room. In a forum room one F does both.
  guest.Say("RB3-");
  EXPECT_EQ(guest.Say("F"), "F\r\n番号またはコマンド=") << "the first F ends the reading";
  EXPECT_THAT(guest.Say("F"), HasSubstr("＝＝＝電子会議室＝＝＝"));
  guest.Say("1");
  guest.Say("TL1");
  EXPECT_THAT(guest.Say("F"), HasSubstr("＝＝＝電子会議室＝＝＝")) << "titles need no reading to end";
}

TEST_F(ServicesTest, OslSearchListsPageByPageToTheErrorLine) {
  guest.Say("J SOFT");
  guest.Say("3");
  guest.Say("2");
  // The first "2" picked the OSL entry and this one starts its search, which finds nothing in this
  // entry.
  EXPECT_EQ(guest.Say("2"),
            "2\r\n選択されたサービスのデータは、現在登録されていません。\r\n番号またはコマンド=");
  guest.Say("F");
  guest.Say("1");
  EXPECT_EQ(guest.Say("TL1"), "TL1\r\n" + std::string(kWrong) + "番号またはコマンド=")
      << "only in the search";
  EXPECT_THAT(guest.Say("2"), HasSubstr("件ありました。"));
  EXPECT_THAT(guest.Say("TL1"), HasSubstr("   1 95/02/01 RUM00001 通信ソフト\r\n   2 95/02/02"));
  // An empty line asks for the next page. Both finds fitted on the first, so the answer is the
  // error line, and that is how the end of the list shows.
  EXPECT_EQ(guest.Say(""), "\r\n" + std::string(kWrong) + "番号またはコマンド=");
  EXPECT_EQ(guest.Say("F"), "F\r\n番号またはコマンド=") << "F ends the search";
  EXPECT_THAT(guest.Say("F"), HasSubstr("＝＝＝ＯＳＬ＝＝＝"));
}

TEST_F(ServicesTest, LibrariesListNewestFirst) {
  guest.Say("J SOFT");
  guest.Say("4");
  // The header comes even when the entry has no files. The caller stays at the list of entries, so
  // the next command can be "1" without an F before it.
  EXPECT_EQ(guest.Say("2"),
            "2\r\n番号　枚数　タイトル\r\n選択されたサービスのデータは、現在登録されていません。\r\n番号また"
            "はコマンド=")
      << "an empty entry answers at the list";
  EXPECT_THAT(guest.Say("1"),
              HasSubstr("番号　枚数　タイトル\r\n  43     7  TOOL43.LZH\r\n  41     3  TOOL41.LZH\r\n"));
  // A number above the newest lists from the top, so all three files come: 43, 41, 40. TL41 below
  // starts at 41 instead and goes on downwards.
  EXPECT_EQ(guest.Say("TL9999"),
            "TL9999\r\n番号　枚数　タイトル\r\n  43     7  TOOL43.LZH\r\n  41     3  TOOL41.LZH\r\n"
            "  40    12  TOOL40.LZH\r\n番号またはコマンド=");
  EXPECT_THAT(guest.Say("TL41"), HasSubstr("TL41\r\n番号　枚数　タイトル\r\n  41"));
  EXPECT_EQ(guest.Say("TL-1"), "TL-1\r\n" + std::string(kWrong) + "番号またはコマンド=");
  EXPECT_EQ(guest.Say(""), "\r\n" + std::string(kWrong) + "番号またはコマンド=");
  EXPECT_THAT(guest.Say("F"), HasSubstr("＝＝＝ライブラリィ＝＝＝"));
}

TEST_F(ServicesTest, BoardsAreSelectedWithSc2) {
  guest.Say("J BBS1");
  // The board is item 2 of the menu, hence SC2. Its status line has no room name, only the
  // full-width blank that precedes one.
  EXPECT_EQ(guest.Say("SC2"), "SC2\r\n#0001/0001            　\r\n番号またはコマンド=");
  EXPECT_THAT(guest.Say("F"), HasSubstr("(BBS1)"));
  guest.Say("J SOFT");
  guest.Say("5");
  guest.Say("3");
  EXPECT_THAT(guest.Say("SC2"), HasSubstr("#0007/0007")) << "the OLT plaza's board";
  guest.Say("J CLUB");
  guest.Say("4", "：");
  guest.Say("CLB1", "PASSWORD: ");
  guest.Say("kpw");
  guest.Say("1");
  EXPECT_THAT(guest.Say("SC2"), HasSubstr("#0000/0000")) << "an empty board";
  // The first F leaves the board for its menu and the second leaves that menu for the club's own,
  // where "2" is the library.
  guest.Say("F");
  guest.Say("F");
  EXPECT_THAT(guest.Say("2"), HasSubstr("番号　枚数　タイトル\r\n   1    30  PHOTO1.LZH\r\n"));
}

TEST_F(ServicesTest, JLeavesWhereverTheCallerStands) {
  guest.Say("J SOFT");
  guest.Say("1");
  guest.Say("SC1");
  // J replaces the service and does not stack on it: a single F then reaches the main menu and not
  // the forum room the caller came from.
  EXPECT_THAT(guest.Say("J BBS1"), HasSubstr("(BBS1)"));
  EXPECT_THAT(guest.Say("F"), HasSubstr("(MAIN)")) << "the main menu lies right below";
  EXPECT_EQ(guest.Say("M"), "M\r\n" + std::string(kWrong) + "番号またはコマンド=") << "outside every service";
}

TEST_F(ServicesTest, TheMfForumIsTheCugsMainMenu) {
  guest.Say("J CUGA", "PASSWORD: ");
  guest.Say("cugpw");
  // No "1" comes before SC2, because the menu shown after the password is already the list of
  // rooms. M returns to that same list.
  EXPECT_THAT(guest.Say("SC2"), HasSubstr("#0000/0000            　雑談"));
  EXPECT_THAT(guest.Say("M"), HasSubstr("(CUGA)\r\n　１．連絡"));
}

TEST_F(ServicesTest, BillingTableIsPagedWithItsHeaderAndClosingLine) {
  // Set after guest has logged in, and still effective because the session reads hostData when it
  // answers. Short pages and eight extra rows make the table span several pages.
  hostData.host.pageLines = 6;
  for (int i = 0; i < 8; ++i) hostData.billing.push_back(Sjis("　row") + std::to_string(i));
  EXPECT_THAT(guest.Say("J RYOKIN"), HasSubstr("　２．ご利用料金の照会\r\n"));
  const std::string first = guest.Say("2", "リターンキーを押して下さい=");
  EXPECT_THAT(first, HasSubstr("\r\n番号　　年/月"));
  guest.Send("");
  // The script expects exactly two stops for the return key. A table that took more or fewer pages
  // would leave one of these waits without its prompt and fail.
  std::string rest = guest.WaitFor("リターンキーを押して下さい=");
  guest.Send("");
  rest += guest.WaitFor(kPrompt);
  EXPECT_THAT(first + rest, HasSubstr("95/01　　　 2:10:00　　　 2,340円\r\n\r\n　２　　95/02"));
  // Looked for in rest alone, so the last row and the closing line must come after the first page.
  EXPECT_THAT(rest, HasSubstr("　row7\r\n\r\n当月、前月"));
  EXPECT_THAT(rest, EndsWith("番号またはコマンド="));
}

}  // namespace
}  // namespace rumo::host
