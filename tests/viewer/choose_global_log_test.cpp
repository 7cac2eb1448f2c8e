// The global logs: where the calls put them, which names the pattern gives,
// and the chooser reached from the viewer's GLOVAL entry.
#include "viewer/choose_global_log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "viewer/viewer_world.h"

namespace rumo {
namespace {

// A name is matched as it is built from the pattern: $M, $D and $H take two places each, in either
// case of the letter, and other characters must be equal, case included. VAN$M$D.LOG thus wants
// four digits: 0304 fits, 034 is too short and 03045 too long. A "$" at the very end is dropped
// too.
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
  // A known field makes a pattern stand for many names. "$X" and a final "$" are dropped, so those
  // patterns name one fixed file.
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
  // With nothing after the last slash, or nothing at all, both the directory and the name fall
  // back to the defaults, so "/var/rumo/" does not keep its directory. The 26 letters come back as
  // A to T: a name is cut at 20 characters.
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

  // Logs written in the order given, a minute apart.
  void LogsWritten(const std::vector<std::string>& names) const {
    // Sixty days back leaves room for the added minutes without reaching the present.
    const auto first = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 60);
    for (std::size_t i = 0; i < names.size(); ++i) {
      Log(names[i]);
      // Set by hand and after the file is written, because files made in quick succession could
      // share a time and writing would move it again.
      std::filesystem::last_write_time(LogPath(names[i]), first + std::chrono::minutes(i));
    }
  }
};

TEST_F(GlobalLogTest, TheNewestLogsAreListedFirstAndReturnOpensOne) {
  // The order of writing decides, not the name: VAN0101.LOG is lowest by name but was written
  // last. NEWS and VAN12.LOG do not fit the pattern and are left out, so three rows are filled.
  LogsWritten({"VAN1230.LOG", "NEWS", "VAN1231.LOG", "VAN12.LOG", "VAN0101.LOG"});
  // Down and Return open the second log. A single ESC then ends the viewer, as the chooser closes
  // once it has opened a log.
  View({toGlobal, std::string(kKeyDown) + "\r", std::string(kKeyEsc)});
  const Screen& chooser = After(0);
  EXPECT_TRUE(ShowsText(chooser, 57, 7, "VAN0101.LOG  ")) << "the new year's log above the old year's";
  EXPECT_TRUE(ShowsText(chooser, 57, 8, "VAN1231.LOG  "));
  EXPECT_TRUE(ShowsText(chooser, 57, 9, "VAN1230.LOG  "));
  EXPECT_TRUE(ShowsText(chooser, 57, 10, std::string(13, ' ')));
  // The main list starts on row 2, so its fourth entry is on row 5.
  EXPECT_EQ(AttributeColour(Attribute(chooser, 4, 5)), 6) << "the GLOVAL row is marked in yellow";
  ASSERT_EQ(runs.size(), 1U);
  EXPECT_EQ(runs[0].tool, "GLOGTOOL");
  EXPECT_EQ(runs[0].path, LogPath("VAN1231.LOG"));
}

TEST_F(GlobalLogTest, OfMoreThan31TheNewestAreKept) {
  std::vector<std::string> names;  // December's 31 logs, then nine of January
  for (int d = 1; d <= 31; ++d)
    names.push_back("VAN12" + std::string(d < 10 ? "0" : "") + std::to_string(d) + ".LOG");
  for (int d = 1; d <= 9; ++d) names.push_back("VAN010" + std::to_string(d) + ".LOG");
  LogsWritten(names);
  // Of 40 logs 31 stay: January's nine at 0 to 8, then 22 of December, from the 31st at index 9
  // down to the 10th.
  const std::vector<std::string> found = FindGlobalLogs(GlobalLogPlaceOf(program.config.config));
  ASSERT_EQ(found.size(), kGlobalLogChoices);
  EXPECT_EQ(found.front(), "VAN0109.LOG");
  EXPECT_EQ(found[9], "VAN1231.LOG");
  EXPECT_EQ(found.back(), "VAN1210.LOG") << "the nine oldest are left out";
}

TEST_F(GlobalLogTest, LogsWrittenInTheSameInstantGoByNameNewestFirst) {
  for (const char* name : {"VAN0304.LOG", "VAN0306.LOG", "VAN0305.LOG"}) Log(name);
  // One time for all three, set after the last of them was written, so only the names are left to
  // order by. The expected order then does not depend on how the directory happens to list them.
  const auto when = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  for (const char* name : {"VAN0304.LOG", "VAN0306.LOG", "VAN0305.LOG"})
    std::filesystem::last_write_time(LogPath(name), when);
  EXPECT_EQ(FindGlobalLogs(GlobalLogPlaceOf(program.config.config)),
            (std::vector<std::string>{"VAN0306.LOG", "VAN0305.LOG", "VAN0304.LOG"}));
}

TEST_F(GlobalLogTest, TheListScrollsByOneNameAtItsEnds) {
  std::vector<std::string> names;
  for (int d = 1; d <= 12; ++d)
    names.push_back("VAN03" + std::string(d < 10 ? "0" : "") + std::to_string(d) + ".LOG");
  LogsWritten(names);
  std::string down;
  for (int i = 0; i < 14; ++i) down += kKeyDown;
  std::string up;
  for (int i = 0; i < 10; ++i) up += kKeyUp;
  // Twelve names and ten rows, 7 to 16. Fourteen Downs stop at the last name, index 11, with index
  // 2, VAN0310.LOG, on top; the list does not wrap. Ten Ups lead to index 1, VAN0311.LOG, which
  // Return opens.
  View({toGlobal, down, up + "\r", std::string(kKeyEsc)});
  EXPECT_TRUE(ShowsText(After(1), 57, 7, "VAN0310.LOG")) << "the window stops at the last name";
  EXPECT_TRUE(ShowsText(After(1), 57, 16, "VAN0301.LOG"));
  ASSERT_EQ(runs.size(), 1U);
  EXPECT_EQ(runs[0].path, LogPath("VAN0311.LOG"));
}

TEST_F(GlobalLogTest, APatternWithoutDateFieldsOpensItsOneLogUnlooked) {
  // Dropping "$X" leaves MYLOG.TXT. That file is never created, yet the tool is started with its
  // path, and no chooser comes up that would need an ESC of its own.
  program.config.config.globalLogName = "MY$XLOG.TXT";
  View({toGlobal, std::string(kKeyEsc)});
  ASSERT_EQ(runs.size(), 1U);
  EXPECT_EQ(runs[0].tool, "GLOGTOOL");
  EXPECT_EQ(runs[0].path, LogPath("MYLOG.TXT"));
}

TEST_F(GlobalLogTest, NoLogOrEscOpensNothing) {
  View({toGlobal, std::string(kKeyEsc)});
  // The message may be gone from the final screen, so all shots are searched.
  bool message = false;
  const std::string text = Sjis("対象ログがありません");
  for (const TimedDisplay::Shot& shot : timed.shots) {
    message =
        message || Shows(shot.screen, (kScreenColumns - static_cast<int>(text.size())) / 2, 12, text, kWhite);
  }
  EXPECT_TRUE(message);
  Log("VAN0304.LOG");
  // Now there is a log to list: the first ESC closes the chooser and the second the viewer. The
  // count below covers both views.
  View({toGlobal, std::string(kKeyEsc), std::string(kKeyEsc)});
  EXPECT_EQ(runs.size(), 0U);
}

}  // namespace
}  // namespace rumo
