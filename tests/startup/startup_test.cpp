#include "startup/startup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "config/call_journal_record.h"
#include "config/config_state.h"
#include "config/load_configuration.h"
#include "core/log_file.h"
#include "dialogue/call_journal.h"
#include "platform/machine/test_machine.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_text.h"
#include "quickvan/transfer/received_file.h"
#include "startup/init_reception.h"
#include "startup/terminal_fixture.h"
#include "temp_dir.h"

namespace rumo {
namespace {

constexpr std::string_view kEsc = "\x1b";
constexpr std::string_view kF10 = "\x1b[21~";

TEST(Startup, WithoutRumoVariableTheTwoLinesAndNothingTouched) {
  test::TempDir dir;
  for (const char* value : {static_cast<const char*>(nullptr), ""}) {
    StartupInput input{.rumoVariable = value, .program = {dir.Dir(), "RUMO"}, .machine = {}};
    CapturedConsole console;
    EXPECT_FALSE(CheckRumoVariable(input, console));
    EXPECT_EQ(console.text, Sjis("環境変数 RUMO が設定されていません。") + "\r\n" +
                                Sjis(" rumo のあるフォルダを設定して下さい") + "\r\n");
    EXPECT_TRUE(std::filesystem::is_empty(dir.Dir()));
  }
}

int ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return static_cast<int>(st.st_mode & 0777);
}

// With the umask the program sets first, every file of its home is its
// user's alone; none is opened wider afterwards (a download's keeps the mask).
TEST(Startup, WhatTheProgramCreatesIsOwnerOnly) {
  test::TempDir dir;
  const mode_t user = MakeFilesOwnerOnly();
  ConfigState state;
  CapturedConsole console;
  LoadConfiguration(state, ProgramPath{dir.Dir(), "RUMO"}, MachineSettings{}, console);
  LogFile log;
  log.OpenAppend(dir.File("VAN0304.LOG"));
  log.Write("line\r\n");
  log.Close();
  ReceivedFile download;
  ASSERT_TRUE(download.Create(dir.Dir()));
  download.Append("data");
  ASSERT_TRUE(download.Keep(dir.Dir(), "DATA.BIN"));
  std::filesystem::create_directory(dir.File("LOG"));
  EXPECT_EQ(::umask(user), S_IRWXG | S_IRWXO);
  for (const char* name :
       {"RUMO.CFG", "RUMO.HOS", "RUMO.FRM", "RUMO.SEV", "RUMO.APT", "VAN0304.LOG", "DATA.BIN"})
    EXPECT_EQ(ModeOf(dir.File(name)), 0600) << name;
  EXPECT_EQ(ModeOf(dir.File("LOG")), 0700);
}

class StartupRunTest : public ::testing::Test {
 protected:
  int Run() {
    Program program(t.machine);
    const int code = RunAgain(program);
    created = program.config.configFilesCreated;
    return code;
  }
  // The first run in the folder, which creates the files, quit at once.
  void FirstRunQuits() {
    t.keys.Type(kEsc);
    t.keys.TypeAt(1 * kSecond, kF10);
    t.keys.TypeAt(2 * kSecond, "y");
    ASSERT_EQ(Run(), 0);
  }
  // A start in the folder, on the machine of the program (a later start: one of its own).
  int RunAgain(Program& program) {
    StartupInput input{.rumoVariable = "/tmp", .program = {dir.Dir(), "RUMO"}, .machine = {}};
    return RunProgram(program, input);
  }

  test::TempDir dir;
  TestMachine t;
  // No run can create -1 files, so a count that was never taken does not pass for a run that
  // created none.
  int created = -1;
};

TEST_F(StartupRunTest, FirstRunShowsTheWelcomeAndQuitsOnF10Yes) {
  t.keys.TypeAt(30 * kSecond, kEsc);
  t.keys.TypeAt(31 * kSecond, kF10);
  t.keys.TypeAt(32 * kSecond, "y");
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(created, 5);
  // The welcome screen held the run until ESC: time went past it.
  EXPECT_GE(t.clock.Now(), 32 * kSecond);
  // Given back: the whole screen scrolls again, keys are the terminal's.
  EXPECT_EQ(ScrollBottom(t.machine.screen), 23);
  EXPECT_FALSE(t.machine.keyboard.functionKeysDefined);
  EXPECT_FALSE(t.machine.line.open);
}

TEST_F(StartupRunTest, LaterRunsGoStraightToTheTerminalAndNoIsNotQuit) {
  FirstRunQuits();

  TestMachine again;
  Program program(again.machine);
  again.keys.TypeAt(1 * kSecond, kF10);
  again.keys.TypeAt(2 * kSecond, "n");
  again.keys.TypeAt(3 * kSecond, kF10);
  again.keys.TypeAt(4 * kSecond, " ");
  again.keys.TypeAt(5 * kSecond, kF10);
  again.keys.TypeAt(6 * kSecond, "\r");
  EXPECT_EQ(RunAgain(program), 0);
  EXPECT_EQ(program.config.configFilesCreated, 0);
  // "n" and Space kept it running; Return ended it.
  EXPECT_GE(again.clock.Now(), 6 * kSecond);
}

// A call whose process was killed left its journal and two receptions'
// temporaries in DOWN (here the program's folder): the next start writes the
// call's TELFEE line, marked, and its last access, and removes the journal
// and the temporaries, nothing else.
TEST_F(StartupRunTest, ACallJournalLeftBehindBecomesItsMarkedLine) {
  FirstRunQuits();

  CallJournalRecord journal;
  journal.tag = kCallJournalTag;
  journal.accessPoint = 2;
  journal.startYear = 1995;
  journal.startMonth = 3;
  journal.startDay = 4;
  journal.startHour = 9;
  journal.startMinute = 5;
  journal.startSecond = 7;
  journal.minutes = 4;
  journal.seconds = 12;
  journal.feePer3Min = 10;
  journal.speed = "2400";
  const auto bytes = Serialize(journal);
  const auto write = [&](const std::string& name, std::string_view text) {
    std::ofstream(dir.File(name), std::ios::binary) << text;
  };
  write("RUMO.CAL", std::string(bytes.begin(), bytes.end()));
  write("QVRECV.a1B2c3", "half a file");
  write("QVRECV.Zz9900", "another half");
  for (const char* kept : {"QVRECV.abc", "QVRECV.a1B2c3.txt", "DATA.BIN"}) write(kept, "the user's");
  std::filesystem::create_directory(dir.File("QVRECV.dir123"));

  TestMachine again;
  Program program(again.machine);
  again.keys.TypeAt(1 * kSecond, kF10);
  again.keys.TypeAt(2 * kSecond, "y");
  ASSERT_EQ(RunAgain(program), 0);
  const auto text = test::ReadBytes(dir.File("TELFEE.TEL"));
  EXPECT_EQ(std::string(text.begin(), text.end()), "1995/03/04 09:05:07 00:04:12    20  : PC-VAN 2400     " +
                                                       std::string(LeftCallMarker()) + "\r\n");
  EXPECT_EQ(AccessPoint(program.config, 2).lastAccess.View(), "1995/03/04 09:05:07");
  for (const char* gone : {"RUMO.CAL", "QVRECV.a1B2c3", "QVRECV.Zz9900"})
    EXPECT_FALSE(std::filesystem::exists(dir.File(gone))) << gone;
  for (const char* kept : {"QVRECV.abc", "QVRECV.a1B2c3.txt", "DATA.BIN", "QVRECV.dir123"})
    EXPECT_TRUE(std::filesystem::exists(dir.File(kept))) << kept;
}

// The times at which the screen was shown, with what row 0 and the key row held.
class TimedFrames final : public Display {
 public:
  explicit TimedFrames(Clock& clock) : clock_(clock) {}
  void Render(const Screen& screen) override {
    shown.push_back({clock_.Now(), RowText(screen, 0), RowText(screen, kKeyRow)});
  }
  void Bell() override {}
  void Suspend() override {}
  void Resume() override {}

  struct Frame {
    Micros at;
    std::string title;
    std::string keys;
  };
  std::vector<Frame> shown;

 private:
  static std::string RowText(const Screen& screen, int y) {
    std::string text;
    for (int x = 0; x < kScreenColumns; ++x)
      text += static_cast<char>(screen.text[y * kScreenColumns + x] & 0xFF);
    return text;
  }
  Clock& clock_;
};

// Whatever the umask, the files that hold passwords are made owner-only;
// opened to others later, each is named with its chmod at every start,
// which waits for no key.
TEST_F(StartupRunTest, PasswordFilesOthersCanReadAreNamedWithTheirChmod) {
  const mode_t user = ::umask(022);
  t.keys.TypeAt(30 * kSecond, kEsc);
  t.keys.TypeAt(31 * kSecond, kF10);
  t.keys.TypeAt(32 * kSecond, "y");
  ASSERT_EQ(Run(), 0);
  ::umask(user);
  EXPECT_EQ(ModeOf(dir.File("RUMO.CFG")), 0600);
  EXPECT_EQ(ModeOf(dir.File("RUMO.SEV")), 0600);
  EXPECT_EQ(ModeOf(dir.File("RUMO.HOS")), 0644) << "no password there: the umask's mode";

  struct Case {
    int cfgMode;
    int sevMode;
    std::vector<std::string> named;
  };
  const std::vector<Case> cases = {
      {0600, 0600, {}},
      {0644, 0600, {"RUMO.CFG"}},
      {0600, 0640, {"RUMO.SEV"}},
      {0604, 0666, {"RUMO.CFG", "RUMO.SEV"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named.size());
    ASSERT_EQ(::chmod(dir.File("RUMO.CFG").c_str(), static_cast<mode_t>(c.cfgMode)), 0);
    ASSERT_EQ(::chmod(dir.File("RUMO.SEV").c_str(), static_cast<mode_t>(c.sevMode)), 0);
    TestMachine again;
    FramesDisplay frames;
    again.machine.display = &frames;
    Program program(again.machine);
    again.keys.TypeAt(1 * kSecond, kF10);
    again.keys.TypeAt(2 * kSecond, "y");
    StartupInput input{.rumoVariable = "/tmp", .program = {dir.Dir(), "RUMO"}, .machine = {}};
    ASSERT_EQ(RunProgram(program, input), 0);
    EXPECT_LT(again.clock.Now(), 3 * kSecond) << "no key awaited";
    // The terminal's text, row after row, in every frame shown (one byte a
    // cell: the ASCII of the lines).
    std::string shown;
    for (const Screen& frame : frames.frames) {
      for (std::size_t i = 0; i < kScreenCells; ++i) shown += static_cast<char>(frame.text[i] & 0xFF);
    }
    std::vector<std::string> named;
    for (const char* name : {"RUMO.CFG", "RUMO.SEV"}) {
      const std::string path = dir.File(name);
      const bool warned = shown.find("*** " + path + " ") != std::string::npos;
      if (warned) named.emplace_back(name);
      EXPECT_EQ(shown.find("chmod 600 '" + path + "'") != std::string::npos, warned);
    }
    EXPECT_EQ(named, c.named);
  }
}

TEST_F(StartupRunTest, TheWholeFirstScreenIsShownAtOnce) {
  TimedFrames frames(t.clock);
  t.machine.display = &frames;
  t.keys.TypeAt(1 * kSecond, kEsc);
  t.keys.TypeAt(2 * kSecond, kF10);
  t.keys.TypeAt(3 * kSecond, "y");
  ASSERT_EQ(Run(), 0);
  const auto first = std::find_if(frames.shown.begin(), frames.shown.end(), [](const TimedFrames::Frame& f) {
    return f.title.starts_with("  RUMO") && f.title.find("Ver 0.31") != std::string::npos;
  });
  ASSERT_NE(first, frames.shown.end()) << "the title was never shown";
  EXPECT_LT(first->at, 50 * kSecond / 1000);
  EXPECT_NE(first->keys.find_first_not_of(' '), std::string::npos) << "the key labels came later";
}

TEST(Startup, InitReceptionLeavesTheRestingForm) {
  TestMachine t;
  Program program(t.machine);
  program.reception.currentLine = "abc";
  program.reception.lastLine = "x\r\n";
  program.reception.captureCount = 7;
  program.reception.route = {
      .service = true, .titleList = true, .profile = true, .news = true, .mail = true, .clubLibrary = true};
  program.reception.showHostText = true;
  program.run.scrollBackMode = program.run.patrolRunning = true;
  program.reception.flowStopped = true;
  t.machine.line.ring.slots[3] = 'x';
  t.machine.line.ring.writeIndex = 7;
  t.machine.line.ring.readIndex = 5;
  InitReception(program);
  EXPECT_TRUE(t.machine.line.ring.Empty());
  EXPECT_EQ(t.machine.line.ring.writeIndex, 0);
  EXPECT_EQ(t.machine.line.ring.slots[3], 0);
  EXPECT_FALSE(program.reception.flowStopped);
  const ReceptionState& r = program.reception;
  EXPECT_TRUE(r.currentLine.Empty());
  EXPECT_TRUE(r.lastLine.Empty());
  EXPECT_EQ(r.captureCount, 0);
  EXPECT_EQ(r.route, kStartupRoute);
  EXPECT_FALSE(r.showHostText);
  EXPECT_FALSE(program.run.scrollBackMode || program.run.patrolRunning);
}

// A headless run from the command line in a folder without a configuration:
// no welcome screen, no terminal loop (no key would ever come), the files
// made for the next start, the summary and the configuration error's code.
TEST_F(StartupRunTest, AHeadlessRunInANewFolderEndsWithItsCodeAndWaitsForNothing) {
  t.machine.display = nullptr;
  t.machine.keys = nullptr;
  std::FILE* out = std::tmpfile();
  StartupInput input{.rumoVariable = "/tmp", .program = {dir.Dir(), "RUMO"}, .machine = {}};
  input.run = RunRequest{.pattern = 1, .accessPoint = 1, .headless = true};
  input.summary = out;
  Program program(t.machine);
  EXPECT_EQ(RunProgram(program, input), 15);
  EXPECT_EQ(program.config.configFilesCreated, 5);
  EXPECT_LT(t.clock.Now(), kSecond);
  EXPECT_FALSE(t.machine.line.open) << "given back";
  std::rewind(out);
  std::string summary(4096, '\0');
  summary.resize(std::fread(summary.data(), 1, summary.size(), out));
  std::fclose(out);
  EXPECT_NE(summary.find("\nend: configuration error: no configuration in " + dir.Dir()), std::string::npos)
      << summary;
  EXPECT_TRUE(summary.ends_with("\nexit: 15\n")) << summary;
}

}  // namespace
}  // namespace rumo
