#include "startup/startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/machine/test_machine.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_text.h"
#include "startup/init_reception.h"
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

class StartupRunTest : public ::testing::Test {
 protected:
  int Run() {
    StartupInput input{.rumoVariable = "/tmp", .program = {dir.Dir(), "RUMO"}, .machine = {}};
    Program program(t.machine);
    const int code = RunProgram(program, input);
    created = program.config.configFilesCreated;
    return code;
  }

  test::TempDir dir;
  TestMachine t;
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
  t.keys.Type(kEsc);
  t.keys.TypeAt(1 * kSecond, kF10);
  t.keys.TypeAt(2 * kSecond, "y");
  ASSERT_EQ(Run(), 0);

  TestMachine again;
  Program program(again.machine);
  again.keys.TypeAt(1 * kSecond, kF10);
  again.keys.TypeAt(2 * kSecond, "n");
  again.keys.TypeAt(3 * kSecond, kF10);
  again.keys.TypeAt(4 * kSecond, " ");
  again.keys.TypeAt(5 * kSecond, kF10);
  again.keys.TypeAt(6 * kSecond, "\r");
  StartupInput input{.rumoVariable = "/tmp", .program = {dir.Dir(), "RUMO"}, .machine = {}};
  EXPECT_EQ(RunProgram(program, input), 0);
  EXPECT_EQ(program.config.configFilesCreated, 0);
  // "n" and Space kept it running; Return ended it.
  EXPECT_GE(again.clock.Now(), 6 * kSecond);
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
