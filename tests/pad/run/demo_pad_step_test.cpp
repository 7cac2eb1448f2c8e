// The demo home's PAD file through the patrol's PAD step against the demo
// host in process, on the virtual clock: what it sends, what the room then
// holds, the PAD log, the file downloaded, the PROF log and the disposal.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "config/load_configuration.h"
#include "host/host_data_file.h"
#include "line/call_fixture.h"
#include "line/dial_access_point.h"
#include "line/login.h"
#include "line/vanhost_line.h"
#include "pad/run/pad_step.h"

namespace rumo {
namespace {

// The same number goes to the command that fills the home and to the line that answers, so the
// dialled number and the host's number agree.
constexpr std::string_view kNumber = "0399990000";

// The base CallFixture comes first, so its directory exists when home is built from it; the
// constructor body then fills that home on disk before the configuration is read from it.
struct DemoPadStep : ::testing::Test, CallFixture {
  DemoPadStep() {
    std::filesystem::create_directories(home);
    const std::string command = "env -u RUMO_PASSWORD_KEY " + std::string(RUMO_DEMO_HOME) + " " + home + " " +
                                std::string(kNumber) + " RUM00002 wakaba >/dev/null";
    // A fatal assertion cannot stand in a constructor, so a failed command is only recorded here;
    // the test's check for an empty PAD is what stops it.
    EXPECT_EQ(std::system(command.c_str()), 0);
    CapturedConsole quiet;
    LoadConfiguration(program.config, ProgramPath{home, "RUMO"}, MachineSettings{}, quiet);
    // The modem has to be in place as the backend before the line is opened.
    machine.line.backend = &line.modem;
    OpenLine(machine.line);
    program.call.carrierPresent = false;
  }

  [[nodiscard]] std::string HomeFile(const std::string& name) const {
    const auto bytes = test::ReadBytes(home + name);
    return {bytes.begin(), bytes.end()};
  }

  // The closing slash matters: HomeFile and the checks append names directly, as in HOME/ +
  // DOWN/PADSAMP.PAD.
  std::string home = dir.Dir() + "HOME/";
  VanhostLine line{kNumber, host::LoadHostData(RUMO_DEMO_DATA)};
};

TEST_F(DemoPadStep, PostsReadsBackDownloadsReadsAProfileAndKeepsThePadInPadOld) {
  // Read before the run, because the step moves the PAD away; the copy is compared with PAD.OLD at
  // the end.
  const std::string pad = HomeFile("PAD");
  ASSERT_FALSE(pad.empty());
  ASSERT_TRUE(DialAccessPoint(program, 1));
  ASSERT_EQ(Login(program), WaitEnd::kMatched);
  RunPadStep(program);
  EXPECT_FALSE(gAbortRequested);
  EXPECT_TRUE(program.call.carrierPresent);

  const std::vector<std::string> sent = line.CallerLines(1);
  // Four jobs in order: the posting up to its first M, the read-back up to RB1-, the download up
  // to the next M, and the profile. An empty string is a line holding only the return key.
  const std::vector<std::string> expected = {"J PCSOFT",
                                             "1",
                                             "W1",
                                             S("ＰＡＤから"),
                                             S("巡回の最初にＰＡＤで書き込みました。"),
                                             "..",
                                             "G",
                                             "M",
                                             "J PCSOFT",
                                             "1",
                                             "SC1",
                                             "RB1-",
                                             "J PCSOFT",
                                             "4",
                                             "1",
                                             "3",
                                             "41",
                                             "",
                                             "Y",
                                             "3",
                                             "",
                                             "M",
                                             "J USERS",
                                             "2",
                                             "RBRUM00002",
                                             "M"};
  // The first five lines belong to the log-in. The 26 expected ones follow, so at least 31 must
  // exist before the iterators are formed; lines after those are not compared.
  ASSERT_GE(sent.size(), 5 + expected.size());
  EXPECT_EQ(std::vector<std::string>(sent.begin() + 5,
                                     sent.begin() + 5 + static_cast<std::ptrdiff_t>(expected.size())),
            expected)
      << "after the log-in";

  // The room read after the posting holds it: the host keeps what was posted.
  const std::string board = HomeFile("PCSOFT.TXT");
  EXPECT_NE(board.find(S("ＰＡＤから")), std::string::npos) << SjisToUtf8(board);
  EXPECT_NE(board.find(S("巡回の最初にＰＡＤで書き込みました。")), std::string::npos) << SjisToUtf8(board);

  const std::string log = HomeFile("PADLOG.TXT");
  EXPECT_NE(log.find(S("＜自動巡回ソフト＞に書き込みます。")), std::string::npos) << SjisToUtf8(log);
  EXPECT_FALSE(program.logs.pad.IsOpen());

  // A fresh load of the demo data gives the file's original bytes, independent of the host that
  // has just taken a posting. Corner index 3 is the fourth corner, the "4" sent after J PCSOFT.
  const host::HostData demo = host::LoadHostData(RUMO_DEMO_DATA);
  EXPECT_EQ(HomeFile("DOWN/PADSAMP.PAD"),
            demo.services.front().corners[3].entries[0].files[1].parts[0].bytes);
  EXPECT_NE(HomeFile("PROF").find(S("　ＩＤ：RUM00002\r\n　名前：若葉　次郎\r\n")), std::string::npos);

  // Disposal is a move: the PAD is gone and PAD.OLD holds exactly its bytes.
  EXPECT_FALSE(std::filesystem::exists(home + "PAD"));
  EXPECT_EQ(HomeFile("PAD.OLD"), pad);
}

}  // namespace
}  // namespace rumo
