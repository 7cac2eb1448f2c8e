// The board and group commands of a PAD file against a scripted host:
// postings with their service entry, message reading into a file, and the
// circle's refusal that ends the run.
#include <gtest/gtest.h>

#include "pad/run/pad_world.h"
#include "patrol/run/collect_billing.h"
#include "widgets/status_row.h"

namespace rumo {
namespace {

// The second block starts at "1", without J foo or the password, because the first left the run in
// the same service. The input also checks the parsing: foo finds the record FOO, the blanks in
// "foo, 1" and "= 3" are dropped, an unknown header line is not sent, an empty body line is, and
// ".." closes a body as #END does.
TEST(PadPost, TheSecondPostingToTheSameServiceSkipsTheEntry) {
  PadWorld world;
  world.SetService(3, "FOO", "pw");
  const std::string prompt = Prompt();
  const std::vector<Exchange> host = {
      {"J foo", "PASSWORD: "}, {"pw", prompt}, {"1", prompt},  {"W3", prompt},    {"First title", ""},
      {"line one", ""},        {"", ""},       {"..", prompt}, {"G", prompt},     {"M", prompt},
      {"1", prompt},           {"W3", prompt}, {"Second", ""}, {"only line", ""}, {"..", prompt},
      {"G", prompt},           {"M", prompt},
  };
  // The answers are queued before the interpreter runs, since its waits read them as it goes.
  world.Script(host);
  world.Interpret(
      "#POST\r\n#JUMP=foo, 1\r\nignored header line\r\n#MES= 3\r\n#TITLE=First title\r\n"
      "line one\r\n\r\n#END\r\n"
      "#POST\r\n#JUMP=foo,1\r\n#MES=3\r\n#TITLE=Second\r\nonly line\r\n..\r\n");
  EXPECT_EQ(world.peer.Lines(), PadWorld::LinesOf(host));
  EXPECT_EQ(world.program.reception.route, kStartupRoute);
}

// The password prompt gets an empty line, never the password of the other record. The rest of the
// block is then passed over up to its #END, so neither the board number 2 nor the title goes out,
// and NEXT is sent as a plain line.
TEST(PadPost, AServiceWithoutARecordGetsNoPasswordAndNoPosting) {
  PadWorld world;
  world.SetService(0, "OTHER", "secret");
  const std::string prompt = Prompt();
  const std::vector<Exchange> host = {{"J NONE", "PASSWORD: "}, {"", prompt}, {"NEXT", prompt}};
  world.Script(host);
  world.Interpret("#POST\r\n#JUMP=NONE,2\r\n#MES=1,4\r\n#TITLE=T\r\nbody\r\n#END\r\nNEXT\r\n");
  EXPECT_EQ(world.peer.Lines(), PadWorld::LinesOf(host));
}

TEST(PadPost, FastTextSendsTheBodyWithoutAwaitingItsEcho) {
  PadWorld world;
  const std::string prompt = Prompt();
  // No echo comes for the body lines: a wait for one would hang there.
  const std::vector<Exchange> before = {{"J A", prompt}, {"1", prompt}, {"W2", prompt}, {"T", ""}};
  world.Script(before);
  // The peer answers once it has received a given count of bytes, each line counting its return.
  // The four scripted lines make 4 + 2 + 3 + 2 = 11 and the body 6, so sent is 17; the replies to
  // "..", G and M are due at 20, 22 and 24.
  std::size_t sent = 0;
  for (const Exchange& x : before) sent += x.line.size() + 1;
  sent += std::string("b1\rb2\r").size();
  world.peer.Send(AfterBytes(sent + 3), "..\r\n" + prompt);
  world.peer.Send(AfterBytes(sent + 5), "G\r\n" + prompt);
  world.peer.Send(AfterBytes(sent + 7), "M\r\n" + prompt);
  world.Interpret("#FASTTEXT\r\n#POST\r\n#JUMP=A,1\r\n#MES=2\r\n#TITLE=T\r\nb1\r\nb2\r\n#END\r\n");
  EXPECT_EQ(world.peer.Lines(),
            (std::vector<std::string>{"J A", "1", "W2", "T", "b1", "b2", "..", "G", "M"}));
  // The virtual clock shows that no wait ran long on an echo that does not come.
  EXPECT_LT(world.clock.Now(), 60 * kSecond);
}

// Five numbers fill one request, so 1 to 5 go together. The range 10-20 cannot join a list: the
// waiting 6 is sent first, then the range, then 7, which keeps the order of the #NO line. The
// second value of #MES adds a step, giving "2" and then SC5, where a single value gives SC alone.
TEST(PadDownMes, MessagesGoOutInGroupsOfFiveAndRangesAloneIntoTheFile) {
  PadWorld world;
  // Global recording is on and its log open, so the missing message text below shows that the
  // capture was turned away from it, not that nothing was being recorded.
  world.program.config.config.globalRecording = 1;
  world.program.logs.global.OpenAppend(world.dir.File("GLOBAL.LOG"));
  const std::string prompt = Prompt();
  const std::vector<Exchange> host = {
      {"J SIG", prompt},
      {"3", prompt},
      {"2", prompt},
      {"SC5", prompt},
      {"RB1,2,3,4,5", "message one\r\n" + prompt},
      {"RB6", "message six\r\n" + prompt},
      {"RB10-20", "a range\r\n" + prompt},
      {"RB7", prompt},
  };
  world.Script(host);
  world.Interpret("#DOWNMES\r\n#JUMP=SIG,3\r\n#MES=2,5\r\n#FILE=OUT.TXT\r\n#NO=1,2,3,4,5,6,10-20,7\r\n");
  EXPECT_EQ(world.peer.Lines(), PadWorld::LinesOf(host));
  const auto bytes = test::ReadBytes(world.dir.File("OUT.TXT"));
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_NE(text.find("message one\r\n"), std::string::npos);
  EXPECT_NE(text.find("a range\r\n"), std::string::npos);
  const std::string global = DialogueFixture::LogText(world.program.logs.global);
  EXPECT_EQ(global.find("message one"), std::string::npos);
  EXPECT_EQ(world.program.reception.route, kStartupRoute);
  EXPECT_FALSE(world.program.logs.service.IsOpen());
}

// The billing keeps empty lines out of the BILL log; the filter ends with it,
// so the messages of a later "#DOWNMES" keep theirs.
TEST(PadDownMes, AfterTheBillingTheMessagesKeepTheirEmptyLines) {
  PadWorld world;
  const std::string prompt = Prompt();
  // One script serves both calls below: the first two exchanges answer the billing and the other
  // four the #DOWNMES. The billing table and the message each hold an empty line, so the two logs
  // can be compared.
  world.Script({
      {"J RYOKIN", prompt},
      {"2", Sjis("番号　　年/月　　　接続時間\r\n\r\n　 1　　93/01　　 7:17:00\r\n当月、前月\r\n") + prompt},
      {"J SIG", prompt},
      {"3", prompt},
      {"SC2", prompt},
      {"RB1", "para one\r\n\r\npara two\r\n" + prompt},
  });
  // The billing has to run first, in the same program, for a filter left behind to show up in the
  // messages.
  CollectBilling(world.program);
  world.Interpret("#DOWNMES\r\n#JUMP=SIG,3\r\n#MES=2\r\n#FILE=OUT.TXT\r\n#NO=1\r\n");
  EXPECT_EQ(world.peer.Lines(), (std::vector<std::string>{"J RYOKIN", "2", "J SIG", "3", "SC2", "RB1"}));
  const auto billBytes = test::ReadBytes(world.dir.File("BILL"));
  const std::string bill(billBytes.begin(), billBytes.end());
  EXPECT_NE(bill.find(Sjis("93/01")), std::string::npos) << "the table is in the BILL log";
  EXPECT_EQ(bill.find("\r\n\r\n"), std::string::npos) << "without its empty line";
  const auto bytes = test::ReadBytes(world.dir.File("OUT.TXT"));
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_NE(text.find("para one\r\n\r\npara two\r\n"), std::string::npos) << text;
}

// Three of the four pairs are run: a usable file without numbers, and a file in a directory that
// does not exist with and without numbers. The fourth pair would rightly send requests and is
// skipped. In each case the dialogue still goes as far as SC2, no RB follows, and the next plain
// line is sent as usual.
TEST(PadDownMes, NoReadRequestsWithoutNumbersOrWithoutAFile) {
  const std::string prompt = Prompt();
  const std::vector<Exchange> host = {{"J SIG", prompt}, {"3", prompt}, {"SC2", prompt}, {"after", ""}};
  for (const char* file : {"OUT.TXT", "no/such/dir/OUT.TXT"}) {
    for (const char* numbers : {"", "1,2"}) {
      if (std::string_view(file) == "OUT.TXT" && std::string_view(numbers) == "1,2") continue;
      SCOPED_TRACE(std::string(file) + " " + numbers);
      PadWorld world;
      world.Script(host);
      world.Interpret(std::string("#DOWNMES\r\n#JUMP=SIG,3\r\n#MES=2\r\n#FILE=") + file +
                      "\r\n#NO=" + numbers + "\r\nafter\r\n");
      EXPECT_EQ(world.peer.Lines(), PadWorld::LinesOf(host));
    }
  }
}

// The refusal text decides, not the prompt after it: although the host is ready for more, neither
// the title, the body nor the later plain line is sent.
TEST(PadCircle, AWrongPasswordEndsTheRunAtOnce) {
  PadWorld world;
  world.SetService(5, "CIR01", "cpw");
  const std::string prompt = Prompt();
  const std::vector<Exchange> host = {
      {"J CIRCLE", prompt},
      {"2", Sjis("サークルコード：")},
      {"CIR01", "PASSWORD: "},
      {"cpw", Sjis("パスワードが間違っています\r\n") + prompt},
  };
  world.Script(host);
  StatusRight(world.machine, "X");
  world.Interpret("#CIRCLE\r\n#JUMP=CIR01\r\n#TITLE=T\r\nbody\r\n#END\r\nafter\r\n");
  EXPECT_EQ(world.peer.Lines(), PadWorld::LinesOf(host));
  // The run ends without raising the stop flag, so the refusal is not taken for a STOP.
  EXPECT_FALSE(gAbortRequested);
}

// The answer to CLB lists an extra menu, and "?" is sent before the "1" and "4" that lead to
// writing. The first body is empty, as ".." follows the title at once. The second block for the
// same club needs only W before its title, and no M follows either G, unlike #POST.
TEST(PadClub, TheExtraMenuIsLeftBeforeTheBoardAndASecondPostingOnlyWrites) {
  PadWorld world;
  world.SetService(6, "CLB", "");
  const std::string prompt = Prompt();
  const std::vector<Exchange> host = {
      {"J CLUB", prompt},
      {"4", Sjis("クラブコード：")},
      {"CLB", Sjis("　２．主催者メニュー\r\n") + prompt},
      {"?", prompt},
      {"1", prompt},
      {"4", prompt},
      {"T", ""},
      {"..", prompt},
      {"G", prompt},
      {"W", prompt},
      {"U", ""},
      {"..", prompt},
      {"G", prompt},
  };
  world.Script(host);
  world.Interpret("#CLUB\r\n#JUMP=CLB\r\n#TITLE=T\r\n..\r\n#CLUB\r\n#JUMP=CLB\r\n#TITLE=U\r\n#END\r\n");
  EXPECT_EQ(world.peer.Lines(), PadWorld::LinesOf(host));
}

// Each line fails in its own way: LAST is stored at index 99, which the search does not reach,
// NOWHERE has no record, and the last code is empty. No host is scripted, and not one line may be
// sent.
TEST(PadTravel, CodesOfNoSearchedRecordVisitNothing) {
  PadWorld world;
  world.SetService(99, "LAST", "");
  world.Interpret("#TRAVEL=LAST\r\n#TRAVEL=NOWHERE\r\n#TRAVEL=\r\n");
  EXPECT_TRUE(world.peer.Lines().empty());
}

}  // namespace
}  // namespace rumo
