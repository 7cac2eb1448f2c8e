#include "startup/startup.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/sjis_text.h"
#include "startup/init_reception.h"
#include "temp_dir.h"

namespace rumo {
namespace {

TEST(Startup, WithoutRumoVariableTheTwoLinesAndNothingTouched) {
  test::TempDir dir;
  for (const char* value : {static_cast<const char*>(nullptr), ""}) {
    StartupInput input{.rumoVariable = value, .program = {dir.Dir(), "RUMO"}};
    CapturedConsole console;
    Program program;
    EXPECT_EQ(RunProgram(program, input, console), 0);
    EXPECT_EQ(console.text, Sjis("環境変数 RUMO が設定されていません。") + "\r\n" +
                                Sjis(" RUMO.EXE のディレクトリを設定して下さい") + "\r\n");
    EXPECT_TRUE(std::filesystem::is_empty(dir.Dir()));
  }
}

TEST(Startup, InitReceptionLeavesTheRestingForm) {
  Program program;
  program.reception.currentLine = "abc";
  program.reception.lastLine = "x\r\n";
  program.reception.captureCount = 7;
  program.reception.globalCapture = false;
  program.reception.newsCapture = program.reception.mailCapture = program.reception.profileCapture = true;
  program.reception.padLogOpen = program.reception.titleListMode = program.reception.showHostText = true;
  program.run = {.lastKey = 0, .scrollBackMode = true, .patrolRunning = true, .clubLibraryCapture = true};
  InitReception(program);
  const ReceptionState& r = program.reception;
  EXPECT_TRUE(r.currentLine.Empty());
  EXPECT_TRUE(r.lastLine.Empty());
  EXPECT_EQ(r.captureCount, 0);
  EXPECT_TRUE(r.globalCapture);
  EXPECT_FALSE(r.newsCapture || r.mailCapture || r.profileCapture || r.padLogOpen || r.titleListMode ||
               r.showHostText);
  EXPECT_FALSE(program.run.scrollBackMode || program.run.patrolRunning || program.run.clubLibraryCapture);
}

}  // namespace
}  // namespace rumo
