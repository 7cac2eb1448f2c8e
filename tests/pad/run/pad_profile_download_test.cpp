// "#PROFSET", "#PROF" and "#DOWNLOAD" against the demo host in process, on
// the virtual clock: a profile stored in one call read into the PROF log in
// a later one; library files fetched by Quick VAN byte for byte, with the
// host's Quick VAN menu entry read or assumed; the line lost in a download.
#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "dialogue/host_wait.h"
#include "host/host_data_file.h"
#include "line/dial_access_point.h"
#include "line/login.h"
#include "line/logout.h"
#include "line/vanhost_call.h"
#include "pad/run/interpret_pad_text.h"
#include "pad/run/pad_interpreter.h"
#include "pad/script/pad_line_reader.h"
#include "platform/keys/stop_key.h"

namespace rumo {
namespace {

host::HostData DemoData() {
  host::HostData data = host::LoadHostData(RUMO_DEMO_DATA);
  // The added caller goes to the end of the list, so the demo users keep their places; the
  // line-loss test picks its user by index.
  data.users.push_back({"ABC12345", std::string(kPassword), host::Refusal::kNone, {}, {}, {}, {}});
  return data;
}

struct PadWithHost : ::testing::Test, VanhostCall {
  PadWithHost() : VanhostCall("RUM00002", DemoData()) {
    std::filesystem::create_directories(dir.File("DOWN"));
    // The file name is appended straight to this directory, hence the closing slash.
    program.config.config.downDir = dir.Dir() + "DOWN/";
    // The transfer runs inside the program, so these tests need no spawner.
    program.config.config.internalQuickVan = 1;
  }

  // The ASSERT_ macros return from the function they stand in, which must therefore return void.
  void Call(std::string_view userId) {
    program.config.config.userId[0] = userId;
    ASSERT_TRUE(DialAccessPoint(program, 1));
    ASSERT_EQ(Login(program), WaitEnd::kMatched);
  }

  void Interpret(std::string_view utf8Pad) { static_cast<void>(InterpretPadText(program, S(utf8Pad))); }

  // What the caller sent in call n after its log-in.
  [[nodiscard]] std::vector<std::string> SentAfterLogin(int n) const {
    // Calls are counted from 1, in the order the fixture dials them.
    const std::vector<std::string> sent = host.CallerLines(n);
    constexpr std::ptrdiff_t kLogin = 5;
    // The bound keeps the start within the list: a call cut off after three lines gives an empty
    // result, not a range starting past the end.
    return {sent.begin() + std::min<std::ptrdiff_t>(kLogin, static_cast<std::ptrdiff_t>(sent.size())),
            sent.end()};
  }

  // The indexes count from 0 and follow the demo data's order: corners[3] goes with the 4 of
  // "#JUMP=PCSOFT,4", entries[0] with "#OSL=1" and files[1] with "#NO=41". Reordering the data
  // breaks the download test's comparison.
  [[nodiscard]] const std::string& LibraryPart() {
    return host.host.Data().services.front().corners[3].entries[0].files[1].parts.front().bytes;
  }
};

// The PROF log's date texts as "<date>": each header is 39 bytes of label,
// then the date up to its line end.
std::string WithoutDates(std::string log) {
  const std::string label = "---/ PROF ";
  // The search goes on one byte behind the label just handled; from the same place it would find
  // that header again and never end.
  for (std::size_t at = log.find(label); at != std::string::npos; at = log.find(label, at + 1)) {
    // The separator is 21 bytes long, so the date starts right behind it: 10 bytes of label, 8 of
    // padded ID and 21 make the 39.
    const std::size_t date = log.find(" /-----------------/ ", at) + 21;
    log.replace(date, log.find("\r\n", date) - date, "<date>");
  }
  return log;
}

TEST_F(PadWithHost, AProfileSetInOneCallIsReadIntoTheProfLogInTheNext) {
  Call("ABC12345");
  // Only a bare "#END" closes the text: the empty line and the line that merely begins with "#END"
  // are sent as body.
  Interpret("#PROFSET\r\n　写真が趣味です。\r\n\r\n#END は本文\r\n#END\r\n");
  EXPECT_FALSE(gAbortRequested);
  EXPECT_EQ(program.reception.route, kStartupRoute);
  EXPECT_EQ(SentAfterLogin(1), (std::vector<std::string>{"J USERS", "1", "4", "1", S("　写真が趣味です。"),
                                                         "", S("#END は本文"), "..", "G"}));
  ASSERT_EQ(Logout(program), WaitEnd::kMatched);
  ASSERT_TRUE(TerminalUntilLineLoss());

  // Another user calls the same host object, which still holds the profile stored in the first
  // call.
  Call("RUM00002");
  // The IDs go out in capitals, the comment line is skipped, and the block ends with the file,
  // without an "#END".
  Interpret("#PROF\r\n#ID=abc12345\r\n/ a comment line\r\n#ID=Rum00002\r\n#ID=NOBODY\r\n");
  EXPECT_FALSE(gAbortRequested);
  EXPECT_EQ(program.reception.route, kStartupRoute);
  EXPECT_FALSE(program.logs.prof.IsOpen());
  EXPECT_EQ(SentAfterLogin(2),
            (std::vector<std::string>{"J USERS", "2", "RBABC12345", "RBRUM00002", "RBNOBODY", "M"}));
  EXPECT_EQ(WithoutDates(FileText("LOG/PROF")),
            S("---/ PROF ABC12345 /-----------------/ <date>\r\n"
              "　ＩＤ：ABC12345\r\n　写真が趣味です。\r\n\r\n#END は本文\r\n"
              "---/ PROF RUM00002 /-----------------/ <date>\r\n"
              "　ＩＤ：RUM00002\r\n　名前：若葉　次郎\r\n　趣味：鉄道写真、パソコン通信\r\n"
              "---/ PROF NOBODY   /-----------------/ <date>\r\n"
              "　NOBODY のプロフィールは、登録されていません。\r\n"));
  // The comparison above has blanked the dates, so the first header's day is checked here, at
  // offset 10 + 8 + 21 = 39.
  EXPECT_EQ(FileText("LOG/PROF").find(S("1995 年 03 月 04 日")), 39U);
}

TEST_F(PadWithHost, MoreIdsThanTheStoreHoldsAreReadPastAndTheRunGoesOn) {
  Call("RUM00002");
  std::string pad = "#PROF\r\n";
  for (int n = 1; n <= 45; ++n) pad += "#ID=U" + std::to_string(n) + "\r\n";
  Interpret(pad + "#END\r\n*M\r\n");
  const std::vector<std::string> sent = SentAfterLogin(1);
  // "J USERS" and "2", then 41 of the 45 IDs, then two "M": the command's own on leaving and the
  // one from "*M", 45 lines in all.
  ASSERT_EQ(sent.size(), 2 + 41 + 2U);
  EXPECT_EQ(sent[2 + 40], "RBU41");
  EXPECT_EQ(sent[2 + 41], "M");
  EXPECT_EQ(sent.back(), "M") << "the line after the block";
}

TEST_F(PadWithHost, ALibraryFileArrivesWithTheQuickVanEntryReadOrAssumed) {
  struct Case {
    const char* name;
    const char* block;
    const char* file;
    std::vector<std::string> sent;
  };
  // The number sent after "Y" picks the protocol: 3 where the menu lists Quick VAN third, 2 where
  // no line of the menu names it. The earlier "3" in each list belongs to the way to the file.
  const std::vector<Case> cases = {
      {"a SIG library whose menu lists Quick VAN third",
       "#DOWNLOAD\r\n#JUMP=PCSOFT,4\r\n#OSL=1\r\n#NO=41\r\n",
       "PADSAMP.PAD",
       {"J PCSOFT", "4", "1", "3", "41", "", "Y", "3", "", "M"}},
      {"the download library, whose menu has no Ｑｕｉ line",
       "#DOWNLOAD\r\n#JUMP=LIB\r\n#NO=1\r\n",
       "README.TXT",
       {"J LIB", "", "", "3", "1", "", "Y", "2", "", "M"}},
  };
  // Each case dials anew on the same fixture, so the count selects that case's own lines.
  int call = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Call("RUM00002");
    ++call;
    Interpret(c.block);
    EXPECT_FALSE(gAbortRequested);
    EXPECT_EQ(SentAfterLogin(call), c.sent)
        << "one empty line after the transfer: the paging answer stays out";
    const std::string expected =
        std::string(c.file) == "README.TXT" ? host.host.Data().downloads.front().bytes : LibraryPart();
    EXPECT_EQ(FileText("DOWN/" + std::string(c.file)), expected);
    // The call has to be ended and its line loss handled before the next case can dial.
    ASSERT_EQ(Logout(program), WaitEnd::kMatched);
    ASSERT_TRUE(TerminalUntilLineLoss());
  }
}

TEST_F(PadWithHost, AFileTheHostRefusesEndsTheCommandAtItsPrompt) {
  Call("RUM00002");
  // The star line after the block shows that the run goes on: "M" takes the place of "Y" and a
  // protocol number, then TL9999 goes out.
  Interpret("#DOWNLOAD\r\n#JUMP=PCSOFT,4\r\n#OSL=1\r\n#NO=40\r\n*TL9999\r\n");
  EXPECT_FALSE(gAbortRequested);
  EXPECT_TRUE(program.call.carrierPresent);
  EXPECT_EQ(SentAfterLogin(1),
            (std::vector<std::string>{"J PCSOFT", "4", "1", "3", "40", "", "M", "TL9999"}));
}

TEST_F(PadWithHost, TheLineLostInTheTransferEndsTheCommandWithNothingLeftInDown) {
  // The fault is set before dialling and must sit on the record of RUM00002, the user who calls.
  host.host.Data().users[1].faults.dropAt = "download_start";
  Call("RUM00002");
  const Micros start = clock.Now();
  Interpret("#DOWNLOAD\r\n#JUMP=PCSOFT,4\r\n#OSL=1\r\n#NO=41\r\nnot sent\r\n");
  EXPECT_TRUE(CarrierLost(program));
  // The virtual clock measures the wait: under a minute means the lost carrier itself ended the
  // transfer.
  EXPECT_LT(clock.Now() - start, 60 * kSecond) << "no wait for a silent host";
  EXPECT_TRUE(std::filesystem::is_empty(dir.File("DOWN")));
  const std::vector<std::string> sent = SentAfterLogin(1);
  // Calling back() on an empty list is undefined, so the test stops here if nothing was sent.
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back(), "3") << "nothing after the protocol's number";
}

}  // namespace
}  // namespace rumo
