/*
 * Plays the caller's side of a session from naming the host through log-in, notices and main menu
 * to the goodbye, and checks what comes back. WaitFor returns the text up to and including what it
 * waits for, so waits are chained in the order of the dialogue, and an empty TakeRest then shows
 * that nothing lies behind a prompt. The input tests hand raw bytes to the session instead, to
 * reach line ends, the length limit and the backlog. Received text is compared as UTF-8, while
 * transcript entries hold Shift_JIS.
 */
#include "host/session.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "host/login_place.h"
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
using testing::TestHostData;

// Returns right after sending the password, so the test sees the answer from its first byte. The
// exact comparison after the id also shows that nothing stands between its echo and the password
// prompt.
void GiveIdAndPassword(SessionCaller& caller, std::string_view id, std::string_view password) {
  caller.Send("PCVAN");
  EXPECT_THAT(caller.WaitFor(" USER_ID: "), HasSubstr("\r\n    ★"));
  caller.Send(id);
  EXPECT_EQ(caller.WaitFor("PASSWORD: "), std::string(id) + "\r\nPASSWORD: ");
  caller.Send(password);
}

// For a successful log-in the answer starts with a CR LF of its own: the blank line before the
// profile question, after the one that answers the password.
struct RefusalCase {
  const char* id;
  const char* password;
  const char* answer;  // the line that follows the password's CR LF
  bool hangsUp;
};

TEST(SessionLogIn, EveryKindOfUserGetsItsAnswer) {
  // MAIL0001 in either case must get the same answer, as ids are matched without regard to case.
  // WRONG003 gives its right password and is still refused, in the same words as an unknown id.
  const auto cases = std::to_array<RefusalCase>({
      {"MAIL0001", "pw1", "\r\n＊プロファイルを修正しますか（Ｙ／Ｎ）=", false},
      {"mail0001", "pw1", "\r\n＊プロファイルを修正しますか（Ｙ／Ｎ）=", false},
      {"USER0002", "wrong", "ＩＤまたはパスワードが間違っています。訂正してください。\r\n", false},
      {"NOBODY", "pw1", "ＩＤまたはパスワードが間違っています。訂正してください。\r\n", false},
      {"WRONG003", "pw3", "ＩＤまたはパスワードが間違っています。訂正してください。\r\n", false},
      {"MAINT004", "pw4", "\a\aシステム調整のため、誠に申し訳ございませんがサービスを中止いたします。\r\n",
       true},
      {"DOUBLE05", "pw5", "＊　ご利用できません。　　　　　　　＊\r\n", true},
      {"BUSY0006", "pw6", "ただ今、PC-VAN+の回線は大変混雑しております。\r\n", true},
      {"FAIL0007", "pw7", "PLEASE TRY AGAIN (LOG ON FAILURE)\r\n", true},
      // A user refused for the host's own reasons still needs the password.
      {"MAINT004", "wrong", "ＩＤまたはパスワードが間違っています。訂正してください。\r\n", false},
  });
  const HostData data = TestHostData();
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " " + c.password);
    // Each case needs a fresh call, since some answers hang up and repeated refusals would end a
    // shared one.
    SessionCaller caller(data);
    GiveIdAndPassword(caller, c.id, c.password);
    const std::string answer = caller.WaitFor(c.answer);
    EXPECT_THAT(answer, StartsWith("\r\n")) << "the password is answered by CR LF alone";
    // The added line feed requires the answer to begin a line of its own.
    EXPECT_THAT(answer, EndsWith(std::string("\n") + c.answer));
    // Three outcomes share the table: the host hangs up, asks for the id again, or lets the user
    // in. The profile question marks the last, which needs no further check here.
    if (c.hangsUp) {
      EXPECT_TRUE(caller.ReadToEnd());
    } else if (std::string_view(c.answer).find("プロファイル") == std::string_view::npos) {
      EXPECT_EQ(caller.WaitFor(" USER_ID: "), "\r\n USER_ID: ") << "asked again";
    }
  }
}

TEST(SessionLogIn, AnswersTheProgramsStepsInOrder) {
  const HostData data = TestHostData();
  SessionCaller caller(data);
  GiveIdAndPassword(caller, "MAIL0001", "pw1");
  caller.WaitFor("＊プロファイルを修正しますか（Ｙ／Ｎ）=");
  EXPECT_EQ(caller.TakeRest(), "") << "a prompt has no line end and nothing behind it";
  caller.Send("N");
  // The echo, then one line of the host's own, then the first notice.
  EXPECT_EQ(caller.WaitFor("\r\n　95/03/20"), "N\r\n\r\n　95/03/20");
  // The wait before this took the first notice's date, so the text now begins with its title.
  const std::string notices = caller.WaitFor("お知らせを表示しますか（Ｙ／Ｎ）=");
  EXPECT_THAT(notices, StartsWith("　定期保守のお知らせ\r\n　95/03/15　アクセスポイント増設\r\n"));
  caller.Send("N");
  const std::string menu = caller.WaitFor("番号またはコマンド=");
  EXPECT_THAT(menu, StartsWith("N\r\n"));
  // MAIL0001 has an unread mail, which brings both the arrival mark and the bell in front of item
  // 1.
  EXPECT_THAT(menu,
              HasSubstr("\r\n　＝＝＝ＰＣ－ＶＡＮ＝＝＝  (MAIN)\r\n\a　１．電子メール／ＦＡＸ【到着】\r\n"));
  EXPECT_THAT(menu, HasSubstr("\r\n　３．わかばマーク\r\n"));
  EXPECT_EQ(caller.TakeRest(), "");
  EXPECT_FALSE(caller.GetSession().HostHungUp());
}

TEST(SessionLogIn, MailLineOnlyWhenMailHasArrived) {
  const HostData data = TestHostData();
  SessionCaller caller(data);
  const std::string menu = caller.LogIn("USER0002", "pw2");
  EXPECT_THAT(menu, HasSubstr("\r\n　１．電子メール／ＦＡＸ\r\n"));
  EXPECT_THAT(menu, Not(HasSubstr("【到着】")));
  EXPECT_THAT(menu, Not(HasSubstr("\a")));
}

TEST(SessionLogIn, YesShowsTheNoticeTexts) {
  const HostData data = TestHostData();
  SessionCaller caller(data);
  GiveIdAndPassword(caller, "USER0002", "pw2");
  caller.WaitFor("（Ｙ／Ｎ）=");
  // Lower-case y counts as yes. Even then the host only says that the change cannot be made now,
  // and goes on to the notices.
  caller.Send("y");
  EXPECT_THAT(caller.WaitFor("お知らせを表示しますか（Ｙ／Ｎ）="), HasSubstr("ただ今ご利用になれません"));
  caller.Send("Y");
  EXPECT_THAT(caller.WaitFor("(MAIN)"),
              HasSubstr("■95/03/20　定期保守のお知らせ\r\n　午前２時から６時まで停止します。\r\n"));
}

TEST(SessionLogIn, WrongPasswordIsAskedAgainAfterAPauseAndThreeEndTheCall) {
  const HostData data = TestHostData();
  SessionCaller caller(data);
  GiveIdAndPassword(caller, "USER0002", "bad");
  // The helper has already sent the first bad password, so with three attempts the loop sends two
  // more. It leaves at the last refusal, because no new id prompt follows that one.
  for (int attempt = 1; attempt <= LoginPlace::kMaxAttempts; ++attempt) {
    SCOPED_TRACE(attempt);
    caller.WaitFor("訂正してください。\r\n");
    // The clock is read as soon as the refusal has arrived, so the difference at the next prompt
    // is the pause alone.
    const Micros refusedAt = caller.Now();
    if (attempt == LoginPlace::kMaxAttempts) break;
    caller.WaitFor(" USER_ID: ");
    EXPECT_EQ(caller.Now() - refusedAt, 3 * kMicrosPerSecond);
    caller.Send("USER0002");
    caller.WaitFor("PASSWORD: ");
    caller.Send("bad");
  }
  EXPECT_TRUE(caller.ReadToEnd());
}

TEST(SessionLogIn, OnlyTheHostsNameStartsTheDialogue) {
  const HostData data = TestHostData();
  SessionCaller caller(data);
  EXPECT_EQ(caller.TakeNow(), "") << "the host waits to be named";
  // An empty line gets only its echo, a wrong name also a refusal. Neither ends the call, so the
  // right name still works afterwards, in lower case too.
  caller.Send("");
  EXPECT_EQ(caller.TakeNow(), "\r\n");
  caller.Send("TELNET");
  EXPECT_EQ(caller.TakeNow(), "TELNET\r\nYOUR MESSAGE NOT ACCEPTABLE (NOT CONNECTED)\r\n");
  caller.Send("pcvan");
  EXPECT_THAT(caller.WaitFor(" USER_ID: "), HasSubstr("★"));
}

TEST(SessionTranscript, RecordsBothDirectionsWithEchoesAndHidesThePassword) {
  const HostData data = TestHostData();
  // The call starts at 5 s and PCVAN is sent at 6 s, so an entry time of 1 s can only come from
  // counting from the start.
  const Micros start = 5 * kMicrosPerSecond;
  SessionCaller caller(data, {}, start);
  caller.Advance(kMicrosPerSecond);
  caller.LogIn("USER0002", "pw2");
  const auto& entries = caller.GetSession().GetTranscript().Entries();
  ASSERT_GE(entries.size(), 4U);
  EXPECT_EQ(entries[0].party, Party::kEvent);
  EXPECT_EQ(entries[1].party, Party::kCaller);
  EXPECT_EQ(entries[1].text, "PCVAN");
  EXPECT_EQ(entries[1].at, kMicrosPerSecond) << "times count from the start of the call";
  EXPECT_EQ(entries[2].party, Party::kHost);
  EXPECT_EQ(entries[2].text, "PCVAN") << "the echo comes first";
  EXPECT_TRUE(entries[2].lineEnd);

  // The placeholder stands where the password would be, and password[1] is the entry right after
  // it. That entry exists because LogIn has gone on to the menu.
  const auto password = std::find_if(entries.begin(), entries.end(), [](const TranscriptEntry& e) {
    return e.party == Party::kCaller && e.text == "<hidden>";
  });
  ASSERT_NE(password, entries.end());
  EXPECT_EQ(password[1].party, Party::kHost);
  EXPECT_EQ(password[1].text, "") << "the password's answer is CR LF alone";
  // Searching all entries, not just the caller's, also catches a password that the host echoed.
  for (const TranscriptEntry& entry : entries) EXPECT_THAT(entry.text, Not(HasSubstr("pw2")));

  const auto prompt = std::find_if(entries.begin(), entries.end(), [](const TranscriptEntry& e) {
    return e.text == Sjis("番号またはコマンド=");
  });
  ASSERT_NE(prompt, entries.end());
  EXPECT_FALSE(prompt->lineEnd);
  // The mark after H tells a finished line (>) from a prompt without a line end (~). FormatEntry
  // also turns the Shift_JIS text into UTF-8.
  EXPECT_EQ(FormatEntry(3, entries[2]), "[3]      1.000 H> PCVAN");
  EXPECT_EQ(FormatEntry(3, *prompt), "[3]      1.000 H~ 番号またはコマンド=");
}

TEST(SessionPaging, LongOutputWaitsForAnEmptyLine) {
  HostData data = TestHostData();
  data.host.pageLines = 5;
  data.news.clear();
  // Twelve notices and the blank line before them make 13 lines, in pages of 5, 5 and 3. The page
  // prompt therefore follows N4 and N9, and the question comes straight after N12.
  for (int i = 1; i <= 12; ++i)
    data.news.push_back({Sjis("95/03/01"), std::string("N").append(std::to_string(i)), {}});
  SessionCaller caller(data);
  GiveIdAndPassword(caller, "USER0002", "pw2");
  caller.WaitFor("（Ｙ／Ｎ）=");
  caller.Send("N");
  // The echo, then a page of five lines: the host's own and four notices.
  EXPECT_EQ(caller.WaitFor("リターンキーを押して下さい="),
            "N\r\n\r\n　95/03/01　N1\r\n　95/03/01　N2\r\n　95/03/01　N3\r\n　95/03/01　N4\r\n"
            "リターンキーを押して下さい=");
  EXPECT_EQ(caller.TakeRest(), "");
  caller.Send("x");
  EXPECT_EQ(caller.WaitFor("="), "x\r\nリターンキーを押して下さい=") << "only Return turns the page";
  caller.Send("");
  const std::string second = caller.WaitFor("リターンキーを押して下さい=");
  // The leading CR LF is the echo of the empty line that turned the page.
  EXPECT_THAT(second, StartsWith("\r\n　95/03/01　N5\r\n"));
  EXPECT_THAT(second, EndsWith("N9\r\nリターンキーを押して下さい="));
  caller.Send("");
  EXPECT_THAT(caller.WaitFor("お知らせを表示しますか（Ｙ／Ｎ）="),
              EndsWith("N12\r\nお知らせを表示しますか（Ｙ／Ｎ）="));
}

// The answer begins with the echo of the command, so an empty command starts with a bare CR LF.
struct CommandCase {
  const char* command;
  const char* answer;  // everything up to the next command prompt
};

TEST(SessionMainMenu, AnswersEachCommandAndAsksAgain) {
  const auto cases = std::to_array<CommandCase>({
      {"X", "X\r\n番号またはコマンドが間違っています。訂正して下さい。\r\n番号またはコマンド="},
      {"99", "99\r\n番号またはコマンドが間違っています。訂正して下さい。\r\n番号またはコマンド="},
      {"", "\r\n番号またはコマンド="},
      {"1", "1\r\n　このサービスは、ただ今準備中です。\r\n番号またはコマンド="},
      {"2",
       "2\r\n　95/03/20　定期保守のお知らせ\r\n　95/03/15　アクセスポイント増設\r\n　95/03/"
       "10　新しいＳＩＧ\r\n"
       "番号またはコマンド="},
  });
  const HostData data = TestHostData();
  SessionCaller caller(data);
  caller.LogIn("MAIL0001", "pw1");
  // All cases run in one call, so each has to leave the session at the command prompt for the
  // next. A number outside the menu, such as 99, is refused just like an unknown word.
  for (const CommandCase& c : cases) {
    SCOPED_TRACE(c.command);
    caller.Send(c.command);
    EXPECT_EQ(caller.WaitFor("番号またはコマンド="), c.answer);
    EXPECT_EQ(caller.TakeRest(), "");
  }
  caller.Send("3");
  EXPECT_THAT(caller.WaitFor("番号またはコマンド="), HasSubstr("わかばマーク"));
}

TEST(SessionMainMenu, QuitSaysGoodbyeAndHangsUp) {
  const HostData data = TestHostData();
  for (const char* quit : {"Q", "q", "OFF"}) {
    SCOPED_TRACE(quit);
    SessionCaller caller(data);
    caller.LogIn("USER0002", "pw2");
    caller.Send(quit);
    // The wait stops inside the goodbye, so its remainder is still unread when the next command is
    // sent. TakeRest below then covers that remainder and whatever the command might have drawn.
    const std::string goodbye = caller.WaitFor("\r\n  ご利用あり");
    // The first line is the echo, which keeps the command as typed: q stays lower case.
    EXPECT_EQ(goodbye.substr(0, goodbye.find('\n') + 1), std::string(quit) + "\r\n");
    caller.Send("2");
    EXPECT_TRUE(caller.ReadToEnd());
    EXPECT_THAT(caller.TakeRest(), Not(HasSubstr("2\r\n"))) << "nothing is taken after the goodbye";
    EXPECT_FALSE(caller.GetSession().WantsInput());
  }
}

TEST(SessionInput, LinesEndAtCrOrLfAndAreCut) {
  const HostData data = TestHostData();
  SessionCaller caller(data);
  // Bytes go straight to Receive because Send adds a line end of its own. The CR ends the first
  // line and the LF behind it belongs to it; the second LF ends another, empty line.
  caller.GetSession().Receive("\r\n\n", caller.Now());
  EXPECT_EQ(caller.TakeNow(), "\r\n\r\n") << "CR LF is one line end, a lone LF another";
  // Of 612 bytes the first 512 are kept. The other 100 are dropped, not taken as a second line, so
  // there is only one refusal.
  caller.GetSession().Receive(std::string(CallerInput::kMaxLineBytes + 100, 'A') + "\r", caller.Now());
  EXPECT_EQ(caller.TakeNow(), std::string(CallerInput::kMaxLineBytes, 'A') +
                                  "\r\nYOUR MESSAGE NOT ACCEPTABLE (NOT CONNECTED)\r\n");
  const auto& entries = caller.GetSession().GetTranscript().Entries();
  const auto cut = std::find_if(entries.begin(), entries.end(), [](const TranscriptEntry& e) {
    return e.text == "caller line cut at 512 bytes";
  });
  ASSERT_NE(cut, entries.end());
  // The note about the cut comes directly after the caller's line it concerns.
  EXPECT_EQ(cut[-1].text, std::string(CallerInput::kMaxLineBytes, 'A'));
}

TEST(SessionInput, AnUnreadingCallerIsNoLongerRead) {
  const HostData data = TestHostData();
  SessionCaller caller(data);
  caller.LogIn("USER0002", "pw2");
  // Nothing is taken from the output here, so the answers pile up until the session stops asking
  // for input. The count only bounds the loop: without a limit in the session the assertion below
  // fails instead of the test hanging.
  for (int line = 0; line < 100000 && caller.GetSession().WantsInput(); ++line) {
    caller.GetSession().Receive("X\r", caller.Now());
  }
  ASSERT_FALSE(caller.GetSession().WantsInput());
  const std::size_t backlog = Sjis(caller.TakeNow()).size();
  EXPECT_GE(backlog, Session::kMaxBacklog);
  // The limit may be passed by the answer that reaches it. One answer to X, with echo and prompt,
  // is 76 bytes in Shift_JIS, well within the 200 allowed.
  EXPECT_LT(backlog, Session::kMaxBacklog + 200);
  EXPECT_TRUE(caller.GetSession().WantsInput()) << "reading goes on once the output has gone";
}

}  // namespace
}  // namespace rumo::host
