// Service log names over the recording modes, kinds, levels and rooms; the
// ServiceLog's opening (the entry log emptied, a file in the way, a mode
// without logs, a LOG directory that cannot hold one); the record header of
// the example, byte for byte.
#include "patrol/service/service_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "dialogue/dialogue_fixture.h"
#include "patrol/service/record_header.h"
#include "platform/utilities/fatal_error.h"

namespace rumo {
namespace {

// Tests where a service's log goes and what heads a record in it. A table drives ServiceLogName
// alone, with no file touched; the fixture's tests then call OpenServiceLog on a temporary
// directory and look at the files, the path and the open state it leaves. The program has one
// service log, so each opening replaces the one before it. The header tests compare whole strings,
// since the columns depend on exact padding.
struct NameCase {
  const char* what;
  std::uint8_t mode;
  std::string code;
  LogKind kind;
  int level;
  int room;
  bool bodies;
  std::string expected;  // below the LOG directory; empty: no log
};

TEST(ServiceLogName, FollowsTheModeTheKindTheLevelAndTheRoom) {
  // Kept apart from the literals because a hex escape takes every hex digit after it: in "\xA5CD"
  // the C and D would become part of the escape.
  const std::string dot = "\xA5";
  // The two characters at the end of a room log's name are level and room, one each, with letters
  // from 10 on: level 10 and room 14 give "AE".
  const std::vector<NameCase> cases = {
      {"forum titles, own directory", 0, "ABCDEF", LogKind::kForum, 1, 3, false, "ABCDEF/ABCDE%13"},
      {"forum bodies share level 0", 0, "ABCDEF", LogKind::kForum, 0, 3, true, "ABCDEF/ABCDE_03"},
      {"conference titles", 0, "ABCDEF", LogKind::kConference, 2, 5, false, "ABCDEF/ABCDE&25"},
      {"conference bodies", 0, "ABCDEF", LogKind::kConference, 2, 5, true, "ABCDEF/ABCDE~25"},
      {"levels and rooms from 10 are letters", 0, "ABCDEF", LogKind::kForum, 10, 14, false,
       "ABCDEF/ABCDE%AE"},
      {"OSL has one log", 0, "ABCDEF", LogKind::kOsl, 3, 1, false, "ABCDEF/ABCDE#31"},
      {"SIG library", 0, "ABCDEF", LogKind::kLibrary, 0, 9, true, "ABCDEF/ABCDE$09"},
      {"entry text", 0, "ABCDEF", LogKind::kEntry, 0, 0, true, "ABCDEF/ABCDE~B"},
      {"BBS titles", 0, "BBS1", LogKind::kBbsBoard, 0, 0, false, "BBS1/BBS1&T"},
      {"BBS bodies", 0, "BBS1", LogKind::kBbsBoard, 0, 0, true, "BBS1/BBS1~T"},
      {"circle board in CIRCLE", 0, "CIRC1", LogKind::kCircleBoard, 0, 0, true, "CIRCLE/CIRC1~C"},
      {"club board in CLUB", 0, "CLUB1", LogKind::kClubBoard, 0, 0, false, "CLUB/CLUB1&C"},
      {"club library in CLUB", 0, "CLUB1", LogKind::kClubLibrary, 0, 0, true, "CLUB/CLUB1$C"},
      {"a dot becomes 0xA5", 0, "AB.CD", LogKind::kForum, 1, 2, false, "AB" + dot + "CD/AB" + dot + "CD%12"},
      {"long codes: 8 for the directory, 5 for the name", 0, "LONGCODE12", LogKind::kForum, 0, 1, true,
       "LONGCODE/LONGC_01"},
      {"a slash stays inside the LOG directory", 0, "../X/Y", LogKind::kEntry, 0, 0, true,
       dot + dot + "_X_Y/" + dot + dot + "_X_~B"},
      {"mode 1: all in the LOG directory", 1, "ABCDEF", LogKind::kForum, 1, 3, false, "ABCDE%13"},
      {"mode 1: the circle too", 1, "CIRC1", LogKind::kCircleBoard, 0, 0, true, "CIRC1~C"},
      {"mode 2 as mode 0", 2, "ABCDEF", LogKind::kConference, 0, 4, true, "ABCDEF/ABCDE~04"},
      {"mode 3 as mode 1", 3, "AB.CD", LogKind::kLibrary, 1, 1, true, "AB" + dot + "CD$11"},
      {"mode 4 writes no logs", 4, "ABCDEF", LogKind::kForum, 1, 3, false, ""},
  };
  test::TempDir dir;
  ConfigRecord config;
  // The expected names are appended to this directly, so Dir() has to end in a slash.
  config.logDir = dir.Dir();
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.what);
    config.sigRecording = c.mode;
    const auto path = ServiceLogName(config, c.code, c.kind, c.level, c.room, c.bodies);
    // A mode without logs yields an empty optional; the row ends here, before the path is
    // dereferenced below.
    if (c.expected.empty()) {
      EXPECT_FALSE(path.has_value());
      continue;
    }
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(path->file, dir.Dir() + c.expected);
    // The directory must be a true prefix of the file's path, in the modes with a directory per
    // service and in the flat ones alike.
    EXPECT_EQ(path->file.substr(0, path->dir.size()), path->dir);
  }
}

struct ServiceLogTest : ::testing::Test, DialogueFixture {
  ServiceLogTest() { program.config.config.logDir = dir.Dir(); }
  // Returns the file's bytes unchanged, so that line ends are compared as they were written.
  [[nodiscard]] std::string Text(const std::string& name) const {
    const auto bytes = test::ReadBytes(dir.File(name));
    return {bytes.begin(), bytes.end()};
  }
};

// Two visits write the same two logs. The entry log is emptied at each opening and keeps one
// "entry"; the forum log is appended to and holds "body" twice. The second opening comes without a
// close, so it must also redirect the writing away from the entry log.
TEST_F(ServiceLogTest, TheEntryLogStartsEmptyAndTheOthersGrow) {
  for (int visit = 0; visit < 2; ++visit) {
    OpenServiceLog(program, "ABCDEF", LogKind::kEntry, 0, 0, true);
    program.logs.service.Write("entry\r\n");
    OpenServiceLog(program, "ABCDEF", LogKind::kForum, 0, 1, true);
    program.logs.service.Write("body\r\n");
    CloseServiceLog(program);
  }
  EXPECT_EQ(Text("ABCDEF/ABCDE~B"), "entry\r\n");
  EXPECT_EQ(Text("ABCDEF/ABCDE_01"), "body\r\nbody\r\n");
  EXPECT_FALSE(program.logs.service.IsOpen());
  EXPECT_FALSE(program.logs.service.IsOpen());
}

TEST_F(ServiceLogTest, AFileInTheWayOfTheDirectoryGetsErrBehindIt) {
  // The temporary stream is closed at the end of this statement, so the plain file is in place
  // before the log is opened.
  std::ofstream(dir.File("ABCDEF")) << "a plain file";
  OpenServiceLog(program, "ABCDEF", LogKind::kForum, 1, 3, false);
  EXPECT_TRUE(program.logs.service.IsOpen());
  EXPECT_EQ(program.logs.service.Path(), dir.File("ABCDEF.ERR/ABCDE%13"));
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("ABCDEF.ERR")));
}

// The mode changes while a log is open: the second call must close that log, not just decline to
// open another.
TEST_F(ServiceLogTest, ModeFourOpensNoLogAndClosesTheOpenOne) {
  OpenServiceLog(program, "ABCDEF", LogKind::kForum, 1, 3, false);
  program.config.config.sigRecording = 4;
  OpenServiceLog(program, "ABCDEF", LogKind::kForum, 1, 3, false);
  EXPECT_FALSE(program.logs.service.IsOpen());
  EXPECT_FALSE(program.logs.service.IsOpen());
}

TEST_F(ServiceLogTest, ALogThatCannotBeCreatedEndsTheProgramWithTheReport) {
  std::ofstream(dir.File("NOTADIR")) << "x";
  // The log directory itself lies below a plain file, so a directory with .ERR behind its name
  // could not be made there either.
  program.config.config.logDir = dir.File("NOTADIR") + "/";
  // The opening runs in a child process, because it ends the program; the text is matched against
  // the child's stderr.
  EXPECT_EXIT(OpenServiceLog(program, "ABCDEF", LogKind::kEntry, 0, 0, true),
              ::testing::ExitedWithCode(kPathNotFound), "Runtime error 3");
}

TEST(RecordHeader, IsTheExampleByteForByte) {
  const DosDate date{.year = 1995, .month = 3, .day = 4};
  const DosTime time{.hour = 21, .minute = 3, .second = 15};
  // The code fills 20 columns and a space follows: 6 characters and 15 spaces here, 4 and 17 for
  // BBS1. The date is given without a weekday; 4 March 1995 was a Saturday.
  EXPECT_EQ(RecordHeaderLine("ABCDEF", "SIG", 1, 3, date, time),
            "\r\n---/ ABCDEF" + std::string(15, ' ') + "( 1, 3)  /--SIG" + std::string(9, ' ') +
                "--/ 1995/03/04 (" + Sjis("土") + ") 21:03:15\r\n");
  // Room 0 is left blank together with its comma, and the bracket keeps its width of seven
  // characters.
  EXPECT_EQ(RecordHeaderLine("BBS1", "BBS", 0, 0, date, time),
            "\r\n---/ BBS1" + std::string(17, ' ') + "( 0   )  /--BBS" + std::string(9, ' ') +
                "--/ 1995/03/04 (" + Sjis("土") + ") 21:03:15\r\n");
  const std::string longest = RecordHeaderLine(std::string(20, 'C'), "CIRCLE", 14, 14, date, time);
  // The 36 characters are 7 up to the code, 20 of code and 9 for " (14,14) ". Level and room are
  // decimal here, unlike the letters in the log names.
  EXPECT_EQ(longest.substr(0, 36), "\r\n---/ " + std::string(20, 'C') + " (14,14) ");
}

}  // namespace
}  // namespace rumo
