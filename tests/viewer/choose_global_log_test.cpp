// The global logs: where the calls put them, which names the pattern gives,
// and the chooser reached from the viewer's GLOVAL entry.
#include "viewer/choose_global_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "viewer/viewer_world.h"

namespace rumo {
namespace {

TEST(GlobalLogPattern, NamesMatchWhereTheCallsWriteThem) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  const std::vector<Case> cases = {
      {"VAN$M$D.LOG", "VAN0304.LOG", true},
      {"VAN$M$D.LOG", "VAN1231.LOG", true},
      {"VAN$M$D.LOG", "VAN034.LOG", false},
      {"VAN$M$D.LOG", "VAN03045.LOG", false},
      {"VAN$M$D.LOG", "van0304.log", false},
      {"v$m$d$h", "v030421", true},
      {"A$XB.LOG", "AB.LOG", true},  // an unknown "$X" is dropped, as the calls drop it
      {"LOG$", "LOG", true},
      {"LOG*.TXT", "LOG1.TXT", false},  // no other wildcards
      {"LOG*.TXT", "LOG*.TXT", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " " + c.name);
    EXPECT_EQ(MatchesLogPattern(c.pattern, c.name), c.matches);
  }
  EXPECT_TRUE(HasDateFields("VAN$d.LOG"));
  EXPECT_FALSE(HasDateFields("VAN$X.LOG"));
  EXPECT_FALSE(HasDateFields("VAN.LOG$"));
}

TEST(GlobalLogPattern, ThePlaceIsThePatternsDirectoryElseTheLogDirectory) {
  ConfigRecord config;
  config.logDir = "/logs/";
  struct Case {
    const char* pattern;
    const char* dir;
    const char* name;
  };
  const std::vector<Case> cases = {
      {"VAN$M$D.LOG", "/logs/", "VAN$M$D.LOG"},
      {"/var/rumo/G$M$D.LOG", "/var/rumo/", "G$M$D.LOG"},
      {"/var/rumo/", "/logs/", "VAN$M$D.LOG"},
      {"", "/logs/", "VAN$M$D.LOG"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "/logs/", "ABCDEFGHIJKLMNOPQRST"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    config.globalLogName = c.pattern;
    const GlobalLogPlace place = GlobalLogPlaceOf(config);
    EXPECT_EQ(place.dir, c.dir);
    EXPECT_EQ(place.name, c.name);
  }
}

class GlobalLogTest : public ViewerWorld {
 protected:
  // GLOVAL is the main list's fourth entry.
  const std::string toGlobal = std::string(kKeyDown) + std::string(kKeyDown) + std::string(kKeyDown) + "\r";
};

TEST_F(GlobalLogTest, TheLogsFoundAreListedByNameAndReturnOpensOne) {
  for (const char* name : {"VAN0305.LOG", "VAN0304.LOG", "VAN12.LOG", "NEWS", "VAN1231.LOG"}) Log(name);
  View({toGlobal, std::string(kKeyDown) + "\r", std::string(kKeyEsc)});
  const Screen& chooser = After(0);
  EXPECT_TRUE(ShowsText(chooser, 57, 7, "VAN0304.LOG  "));
  EXPECT_TRUE(ShowsText(chooser, 57, 8, "VAN0305.LOG  "));
  EXPECT_TRUE(ShowsText(chooser, 57, 9, "VAN1231.LOG  "));
  EXPECT_TRUE(ShowsText(chooser, 57, 10, std::string(13, ' ')));
  EXPECT_EQ(AttributeColour(Attribute(chooser, 4, 5)), 6) << "the GLOVAL row is marked in yellow";
  ASSERT_EQ(runs.size(), 1U);
  EXPECT_EQ(runs[0].tool, "GLOGTOOL");
  EXPECT_EQ(runs[0].path, LogPath("VAN0305.LOG"));
}

TEST_F(GlobalLogTest, TheListScrollsByOneNameAtItsEnds) {
  for (int d = 1; d <= 12; ++d) Log("VAN03" + std::string(d < 10 ? "0" : "") + std::to_string(d) + ".LOG");
  std::string down;
  for (int i = 0; i < 14; ++i) down += kKeyDown;
  std::string up;
  for (int i = 0; i < 10; ++i) up += kKeyUp;
  View({toGlobal, down, up + "\r", std::string(kKeyEsc)});
  EXPECT_TRUE(ShowsText(After(1), 57, 7, "VAN0303.LOG")) << "the window stops at the last name";
  EXPECT_TRUE(ShowsText(After(1), 57, 16, "VAN0312.LOG"));
  ASSERT_EQ(runs.size(), 1U);
  EXPECT_EQ(runs[0].path, LogPath("VAN0302.LOG"));
}

TEST_F(GlobalLogTest, APatternWithoutDateFieldsOpensItsOneLogUnlooked) {
  program.config.config.globalLogName = "MY$XLOG.TXT";
  View({toGlobal, std::string(kKeyEsc)});
  ASSERT_EQ(runs.size(), 1U);
  EXPECT_EQ(runs[0].tool, "GLOGTOOL");
  EXPECT_EQ(runs[0].path, LogPath("MYLOG.TXT"));
}

TEST_F(GlobalLogTest, NoLogOrEscOpensNothing) {
  View({toGlobal, std::string(kKeyEsc)});
  bool message = false;
  const std::string text = Sjis("対象ログがありません");
  for (const TimedDisplay::Shot& shot : timed.shots) {
    message =
        message || Shows(shot.screen, (kScreenColumns - static_cast<int>(text.size())) / 2, 12, text, kWhite);
  }
  EXPECT_TRUE(message);
  Log("VAN0304.LOG");
  View({toGlobal, std::string(kKeyEsc), std::string(kKeyEsc)});
  EXPECT_EQ(runs.size(), 0U);
}

}  // namespace
}  // namespace rumo
