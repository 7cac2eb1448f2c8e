/*
 * Starts the configuration the way the program does, again and again in one temporary directory,
 * and checks what each start creates, repairs, limits or refuses. The files on disk carry the
 * state from one start to the next, since Load begins with an empty ConfigState and an empty
 * console. A test therefore starts once to get good files, changes them on disk, and starts again.
 * Starts that must end the program run as death tests, matched by exit code and report.
 */
#include "config/load_configuration.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "config/records.h"
#include "platform/utilities/sjis_text.h"
#include "temp_dir.h"

namespace rumo {
namespace {

class LoadConfigurationTest : public ::testing::Test {
 protected:
  ProgramPath Program(const std::string& base = "RUMO") { return {dir.Dir(), base}; }
  // One program start: the state and the console are reset first, so the returned count and the
  // text belong to this start alone. The directory and the machine settings are kept.
  int Load(const std::string& base = "RUMO") {
    console.text.clear();
    state = ConfigState{};
    LoadConfiguration(state, Program(base), machine, console);
    return state.configFilesCreated;
  }

  test::TempDir dir;
  ConfigState state;
  MachineSettings machine;
  CapturedConsole console;
};

TEST_F(LoadConfigurationTest, FirstRunCreatesAllFiveInOrder) {
  EXPECT_EQ(Load(), 5);
  const std::string done = Sjis("　Done") + "\r\n";
  // Compared as one string, so the order of the five files is checked as well as the wording.
  EXPECT_EQ(console.text, "Creating RUMO.CFG file" + done + "Creating RUMO.HOS file" + done +
                              "Creating RUMO.FRM file" + done + "Creating RUMO.SEV file" + done +
                              "Creating RUMO.APT file" + done);
  EXPECT_EQ(std::filesystem::file_size(dir.File("RUMO.CFG")), 2340u);
  // Ten access points of 70 bytes each.
  EXPECT_EQ(std::filesystem::file_size(dir.File("RUMO.HOS")), 700u);
  EXPECT_EQ(std::filesystem::file_size(dir.File("RUMO.FRM")), 504600u);
  EXPECT_EQ(std::filesystem::file_size(dir.File("RUMO.SEV")), 179100u);
  EXPECT_EQ(std::filesystem::file_size(dir.File("RUMO.APT")), 2420u);
  struct stat st {};
  ASSERT_EQ(stat(dir.File("RUMO.CFG").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);  // it holds the passwords

  // The directories of a new configuration default to the program's own directory.
  EXPECT_EQ(state.config.logDir.View(), dir.Dir());
  // Access points are numbered from 1, so 10 is the last of the ten.
  EXPECT_EQ(AccessPoint(state, 10).redialInterval, 60);
  EXPECT_EQ(AccessPoint(state, 1).apName.View(), Sjis("登録されていません"));
}

TEST_F(LoadConfigurationTest, SecondStartCreatesNothing) {
  Load();
  EXPECT_EQ(Load(), 0);
  EXPECT_EQ(console.text, "");
}

TEST_F(LoadConfigurationTest, OnlyTheMissingFileIsCreated) {
  Load();
  std::filesystem::remove(dir.File("RUMO.APT"));
  // The count covers files made in this start, not files present: four were already there.
  EXPECT_EQ(Load(), 1);
  EXPECT_EQ(console.text, "Creating RUMO.APT file" + Sjis("　Done") + "\r\n");
  EXPECT_EQ(std::filesystem::file_size(dir.File("RUMO.APT")), 2420u);
}

TEST_F(LoadConfigurationTest, OnlyAnUnwritableDirectoryGoesBackAndIsNamed) {
  Load();
  std::filesystem::create_directory(dir.File("DOWN"));
  state.config.logDir = "/nonexistent/logs/";
  state.config.downDir = dir.File("DOWN/");
  state.config.wallDir = "/elsewhere/";
  state.config.addinPadDir = "/addin/";
  // Load throws the state away, so the changed directories reach the next start only through the
  // file.
  WriteConfigRecord(state);

  Load();
  EXPECT_EQ(console.text, Sjis("ﾃﾞｨﾚｸﾄﾘ 設定が不正です、ｶﾚﾝﾄ･ﾃﾞｨﾚｸﾄﾘを設定します") + "\r\n" +
                              Sjis("  LOG ﾃﾞｨﾚｸﾄﾘ: ") + "/nonexistent/logs/\r\n" + Sjis("  WALLﾃﾞｨﾚｸﾄﾘ: ") +
                              "/elsewhere/\r\n");
  // The replacement must be saved as well as used; otherwise the next start would find and report
  // the same directories again.
  auto onDisk = ReadRecordAt<ConfigRecord>(dir.File("RUMO.CFG"), 0);
  for (const ConfigRecord* c : {&state.config, &onDisk}) {
    EXPECT_EQ(c->logDir.View(), dir.Dir());
    EXPECT_EQ(c->downDir.View(), dir.File("DOWN/")) << "a good directory stays";
    EXPECT_EQ(c->upDir.View(), dir.Dir());
    EXPECT_EQ(c->wallDir.View(), dir.Dir());
    EXPECT_EQ(c->addinPadDir.View(), "/addin/");  // not tested, not replaced
  }
}

TEST_F(LoadConfigurationTest, EightMegahertzMachineLimitsSpeedInMemoryOnly) {
  Load();
  // Values on both sides of the limit: 8 and 7 come down to 6, while 6, 5 and 0 stay.
  state.config.speedIndex = {8, 7, 6, 5, 0};
  WriteConfigRecord(state);
  machine.clockType = 8;
  Load();
  EXPECT_EQ(state.config.speedIndex, (std::array<std::uint8_t, 5>{6, 6, 6, 5, 0}));
  // The file keeps the user's 8, so the choice is back when the files are used on a faster
  // machine.
  EXPECT_EQ(ReadRecordAt<ConfigRecord>(dir.File("RUMO.CFG"), 0).speedIndex[0], 8);
}

TEST_F(LoadConfigurationTest, ProgramNameNamesTheFilesButNotTheMessages) {
  EXPECT_EQ(Load("X"), 5);
  EXPECT_TRUE(std::filesystem::exists(dir.File("X.CFG")));
  EXPECT_TRUE(std::filesystem::exists(dir.File("X.APT")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("RUMO.CFG")));
  // The base name X changes the paths only; the message says RUMO.CFG even though X.CFG was made.
  EXPECT_NE(console.text.find("Creating RUMO.CFG file"), std::string::npos);
}

using LoadConfigurationDeathTest = LoadConfigurationTest;

TEST_F(LoadConfigurationDeathTest, ShortRecordFilesEndWithTheDiskReadError) {
  // In this style the child is a new run of the test binary that repeats the body from its start,
  // so the setup before each EXPECT_EXIT must be repeatable.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Load();
  // 690 bytes is ten short of 700 and no whole number of 70-byte records.
  std::filesystem::resize_file(dir.File("RUMO.HOS"), std::uintmax_t{69} * 10);
  EXPECT_EXIT(Load(), ::testing::ExitedWithCode(100),
              "Runtime error 100: reading .*RUMO.HOS: 690 bytes where RUMO.HOS holds 700 \\(10 records of 70 "
              "bytes: access points\\): cut short");
  // RUMO.HOS is still short at this point, yet the report must name RUMO.CFG.
  std::filesystem::resize_file(dir.File("RUMO.CFG"), 2000);
  EXPECT_EXIT(Load(), ::testing::ExitedWithCode(100), "Runtime error 100: reading .*RUMO.CFG: 2000 bytes");
}

// Every file is looked at before any is made or written: a bad one found at
// start-up ends the program before a call could read half of it.
TEST_F(LoadConfigurationDeathTest, AMisplacedOrOddFileEndsTheStartNamingIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // One way to spoil a good set of files. The spoil functions capture nothing, so plain function
  // pointers can hold them; report is a regular expression matched against the child's stderr.
  struct Case {
    const char* what;
    void (*spoil)(const test::TempDir& dir);
    int code;
    const char* report;
  };
  const std::vector<Case> cases = {
      {"RUMO.FRM in RUMO.SEV's place",
       [](const test::TempDir& d) {
         // The first start has already made RUMO.SEV, and without overwrite_existing the copy
         // would fail on it.
         std::filesystem::copy_file(d.File("RUMO.FRM"), d.File("RUMO.SEV"),
                                    std::filesystem::copy_options::overwrite_existing);
       },
       100, "reading .*RUMO.SEV: 504600 bytes where RUMO.SEV holds 179100 .*the size of RUMO.FRM"},
      {"a RUMO.FRM a record too long",
       [](const test::TempDir& d) { std::filesystem::resize_file(d.File("RUMO.FRM"), 504600 + 5046); }, 100,
       "reading .*RUMO.FRM: 509646 bytes .*longer"},
      {"a directory named RUMO.APT",
       [](const test::TempDir& d) {
         std::filesystem::remove(d.File("RUMO.APT"));
         std::filesystem::create_directory(d.File("RUMO.APT"));
       },
       5, "Runtime error 5: opening .*RUMO.APT: a directory"},
      {"a pipe named RUMO.SEV, never opened",
       [](const test::TempDir& d) {
         // mkfifo fails on a name that exists, so the regular file goes first. Opening a pipe to
         // read can block until a writer comes, which is why the type must be checked before
         // opening.
         std::filesystem::remove(d.File("RUMO.SEV"));
         ASSERT_EQ(mkfifo(d.File("RUMO.SEV").c_str(), 0600), 0);
       },
       5, "opening .*RUMO.SEV: not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new directory for each case, so that one case's damage cannot cause the next one's report.
    test::TempDir home;
    const ProgramPath program{home.Dir(), "RUMO"};
    ConfigState fresh;
    CapturedConsole quiet;
    // Makes the five good files that spoil then works on.
    LoadConfiguration(fresh, program, machine, quiet);
    c.spoil(home);
    // Nothing is made before the check: RUMO.HOS, missing, stays missing.
    std::filesystem::remove(home.File("RUMO.HOS"));
    EXPECT_EXIT(LoadConfiguration(fresh, program, machine, quiet), ::testing::ExitedWithCode(c.code),
                c.report);
    EXPECT_FALSE(std::filesystem::exists(home.File("RUMO.HOS")));
  }
}

}  // namespace
}  // namespace rumo
