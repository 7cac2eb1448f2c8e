// A PAD file's "#POST" against the demo host in process, on the virtual
// clock: the message it posts to the BBS board is what the patrol's next
// visit reads into the board's log.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "host/host_data_file.h"
#include "line/dial_access_point.h"
#include "line/login.h"
#include "line/vanhost_line.h"
#include "pad/run/interpret_pad_text.h"
#include "pad/run/pad_interpreter.h"
#include "pad/script/pad_checker.h"
#include "pad/script/pad_line_reader.h"
#include "patrol/readers/reader_world.h"
#include "patrol/visit/service_visit.h"

namespace rumo {
namespace {

constexpr int kDengon = 1;  // the BBS's service record
constexpr int kNewest = 4;  // the demo board holds 1 to 3

// The demo host on the line, DENGON registered, the UP directory the test's.
struct PadPostingWorld : ReaderWorld {
  PadPostingWorld() {
    machine.line.backend = &line.modem;
    OpenLine(machine.line);
    program.call.carrierPresent = false;
    program.config.config.userId[0] = "RUM00002";
    program.config.config.upDir = dir.Dir();
    program.run.latestCount = 100;  // no guard for a board without a pointer
    AddService(kDengon, "DENGON", kBbs, false, 1);
  }

  void Interpret(std::string_view utf8Pad) { static_cast<void>(InterpretPadText(program, S(utf8Pad))); }

  static bool Checks(std::string_view utf8Pad) {
    const std::string pad = S(utf8Pad);
    PadBytes bytes{std::span(reinterpret_cast<const std::uint8_t*>(pad.data()), pad.size())};
    auto read = [&](std::span<std::uint8_t> room) { return bytes.Read(room); };
    PadLineReader lines(read);
    auto exists = [](std::string_view) { return false; };
    return CheckPadLines(lines, "", {exists, {}, {}}).ok;
  }

  VanhostLine line{Ap().phone.View(), host::LoadHostData(RUMO_DEMO_DATA)};
};

struct PadPosting : ::testing::Test, PadPostingWorld {};

TEST_F(PadPosting, APostedMessageIsReadByTheNextVisit) {
  ASSERT_TRUE(DialAccessPoint(program, 1));
  ASSERT_EQ(Login(program), WaitEnd::kMatched);
  // A file the checker lets through: the board is named by number, as a room is.
  constexpr std::string_view kPad =
      "#POST\r\n#JUMP=DENGON,2\r\n#MES=1\r\n#TITLE=ＰＡＤから\r\n"
      "自動で書き込みました。\r\n二行目です。\r\n#END\r\n";
  EXPECT_TRUE(Checks(kPad));
  Interpret(kPad);
  EXPECT_FALSE(gAbortRequested);
  ServiceVisit(program, current, kDengon);
  EXPECT_FALSE(gAbortRequested);
  EXPECT_TRUE(program.call.carrierPresent);

  LoadCurrentService(program, current, kDengon);
  const std::string log = Log(LogKind::kBbsBoard, 0, 0, true);
  EXPECT_NE(log.find(S(" RUM00002 ＰＡＤから\r\n自動で書き込みました。\r\n二行目です。\r\n")),
            std::string::npos)
      << SjisToUtf8(log);
  EXPECT_EQ(ReadRecordAt<ForumRecord>(program.config.files.frm, kDengon).boardPointer, kNewest);
  const std::vector<std::string> sent = line.CallerLines(1);
  const std::vector<std::string> posting = {
      "J DENGON", "2", "W1", S("ＰＡＤから"), S("自動で書き込みました。"), S("二行目です。"), "..", "G", "M"};
  ASSERT_GE(sent.size(), 5 + posting.size());
  EXPECT_EQ(std::vector<std::string>(sent.begin() + 5,
                                     sent.begin() + 5 + static_cast<std::ptrdiff_t>(posting.size())),
            posting)
      << "after the log-in";
}

// A "#POST" to a service that asks for a password: the record's password
// answers it; without a record an empty line does, and none of the block's
// lines goes to the host, which is back at its prompt for the next line
// (a red box has said why).
TEST(PadPostingPassword, APromptIsAnsweredOnlyWithTheServicesOwnPassword) {
  struct Case {
    const char* what;
    bool registered;
    std::vector<std::string> sent;  // after the log-in; the host hides what answers a password
  };
  const std::vector<Case> cases = {
      {"a registered CUG", true, {"J WAKABA", "<hidden>", "1", "W1", "T", "B", "..", "G", "M", "AFTER"}},
      {"no record of it", false, {"J WAKABA", "<hidden>", "AFTER"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PadPostingWorld world;
    // Another service's password would open WAKABA here: the circle's.
    for (host::Service& service : world.line.host.Data().services) {
      if (service.code == "WAKABA") service.password = "maru";
    }
    world.AddService(3, "C0001", kCircle, false, 0, "maru");
    if (c.registered) world.AddService(2, "WAKABA", kCug, false, 0, "maru");
    ASSERT_TRUE(DialAccessPoint(world.program, 1));
    ASSERT_EQ(Login(world.program), WaitEnd::kMatched);
    world.Interpret("#POST\r\n#JUMP=WAKABA,1\r\n#MES=1\r\n#TITLE=T\r\nB\r\n#END\r\nAFTER\r\n");
    EXPECT_FALSE(gAbortRequested);
    EXPECT_TRUE(world.program.call.carrierPresent);
    const std::vector<std::string> sent = world.line.CallerLines(1);
    ASSERT_GE(sent.size(), 5U);
    EXPECT_EQ(std::vector<std::string>(sent.begin() + 5, sent.end()), c.sent);
  }
}

}  // namespace
}  // namespace rumo
