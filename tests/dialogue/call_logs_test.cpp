// The call's logs: the four shared logs made to exist without losing what
// they hold, the global log named from its pattern and the access time, and
// the date text of the header lines.
#include "dialogue/call_logs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "call_day.h"
#include "dialogue/dialogue_fixture.h"
#include "dialogue/log_date_text.h"
#include "platform/utilities/fatal_error.h"

namespace rumo {
namespace {

struct CallLogsTest : ::testing::Test, DialogueFixture {
  CallLogsTest() {
    clock.SetLocalTime(test::CallDay());
    std::filesystem::create_directories(dir.File("LOG"));
    std::filesystem::create_directories(dir.File("TEL"));
    std::filesystem::create_directories(dir.File("pattern"));
    ConfigRecord& config = program.config.config;
    config.logDir = dir.Dir() + "LOG/";
    config.telDir = dir.Dir() + "TEL/";
    config.globalRecording = 1;
  }
};

TEST_F(CallLogsTest, LogDateTextHasTheWeekdayAndTwoDigitFields) {
  EXPECT_EQ(LogDateText(clock).View(), Sjis("1995 年 03 月 04 日 (土)  09:05:07"));
}

TEST_F(CallLogsTest, TheSharedLogsComeToExistAndKeepWhatTheyHeld) {
  test::WriteBytes(dir.File("LOG/NEWS"), {'o', 'l', 'd', '\r', '\n'});
  program.config.config.globalRecording = 0;
  OpenCallLogs(program);
  for (const char* name : {"LOG/MAIL", "LOG/PROF", "LOG/NEWS", "TEL/TELFEE.TEL"}) {
    EXPECT_TRUE(std::filesystem::exists(dir.File(name))) << name;
  }
  EXPECT_EQ(test::ReadBytes(dir.File("LOG/NEWS")), (std::vector<unsigned char>{'o', 'l', 'd', '\r', '\n'}));
  EXPECT_FALSE(std::filesystem::exists(dir.File("LOG/BILL"))) << "the billing collection makes its own";
  EXPECT_FALSE(program.logs.global.IsOpen()) << "global recording is off";
  EXPECT_EQ(program.call.accessDate.day, 4);
  EXPECT_EQ(program.call.accessTime.hour, 9);
}

TEST_F(CallLogsTest, TheGlobalLogIsNamedFromItsPatternAndTheAccessTime) {
  struct Case {
    std::string pattern;
    std::string path;  // under the temp dir
  };
  const std::vector<Case> cases = {
      {"VAN$M$D.LOG", "LOG/VAN0304.LOG"},
      {"van$m$d$h.log", "LOG/van030409.log"},  // lower case after "$" counts
      {"A$XB$$C.LOG$", "LOG/ABC.LOG"},         // any other "$x", and a last "$", go
      {dir.Dir() + "pattern/G$D.LOG", "pattern/G04.LOG"},
      {dir.Dir() + "pattern/", "LOG/VAN0304.LOG"},  // no name: the default, in the LOG directory
      {"", "LOG/VAN0304.LOG"},
      {"ABCDEFGHIJKLMNOPQR$M.LOG", "LOG/ABCDEFGHIJKLMNOPQR03"},  // cut to 20 before "$" is read
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    program.config.config.globalLogName = c.pattern;
    OpenCallLogs(program);
    EXPECT_EQ(program.logs.global.Path(), dir.File(c.path));
    EXPECT_TRUE(std::filesystem::exists(dir.File(c.path)));
    program.logs.global.Close();
  }
}

TEST_F(CallLogsTest, AGlobalLogThatCannotBeCreatedEndsTheProgram) {
  program.config.config.globalLogName = dir.Dir() + "missing/VAN$M$D.LOG";
  EXPECT_EXIT(OpenCallLogs(program), ::testing::ExitedWithCode(kFileNotFound),
              "Runtime error 2: creating .*missing/VAN0304.LOG");
}

}  // namespace
}  // namespace rumo
