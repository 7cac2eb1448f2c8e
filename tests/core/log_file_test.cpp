// Appending to a log, and the run-time report when it fails.
#include "core/log_file.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/utilities/fatal_error.h"
#include "temp_dir.h"

namespace rumo {
namespace {

// Drives a LogFile against real files and compares the bytes on disk with those handed to the log.
// FileText rereads the file by its path, often while the log is still open, so it shows what has
// gone out and not what the log still holds. The failure cases run in a child process, since a
// failing log ends the program and leaves only its exit code and message to check.
std::string FileText(const std::string& path) {
  const auto bytes = test::ReadBytes(path);
  return {bytes.begin(), bytes.end()};
}

TEST(LogFile, AppendsToWhatIsThereAndCreatesWhatIsNot) {
  test::TempDir dir;
  const std::string path = dir.File("NEWS");
  LogFile log;
  log.OpenAppend(path);
  EXPECT_TRUE(log.IsOpen());
  log.Write("first\r\n");
  log.Close();
  EXPECT_FALSE(log.IsOpen());

  log.OpenAppend(path);
  log.Write("a\r\n");
  log.Write("");
  log.Close();
  EXPECT_EQ(FileText(path), "first\r\na\r\n");
}

// Deferred bytes keep their place among the writes, and none are lost: not
// at a close, not at the end of the log's life, not when more come than the
// log keeps in memory.
TEST(LogFile, DeferredBytesGoOutInOrderAndNoneAreLost) {
  test::TempDir dir;
  const std::string path = dir.File("SERVICE.LOG");
  {
    LogFile log;
    log.OpenAppend(path);
    log.Defer("a\r\n");
    log.Defer("b\r\n");
    EXPECT_TRUE(log.HasDeferred());
    EXPECT_EQ(FileText(path), "");
    log.Write("header\r\n");
    EXPECT_EQ(FileText(path), "a\r\nb\r\nheader\r\n");
    log.Defer("c\r\n");
    log.Close();
    EXPECT_EQ(FileText(path), "a\r\nb\r\nheader\r\nc\r\n");
    log.OpenAppend(path);
    log.Defer("d\r\n");
  }
  EXPECT_EQ(FileText(path), "a\r\nb\r\nheader\r\nc\r\nd\r\n");

  LogFile log;
  log.OpenAppend(dir.File("GLOBAL.LOG"));
  std::string expected;
  // More than the 64 KiB a log holds.
  for (int i = 0; i < 400; ++i) {
    const std::string line = std::to_string(i) + std::string(200, 'x') + "\r\n";
    log.Defer(line);
    expected += line;
  }
  log.Flush();
  EXPECT_FALSE(log.HasDeferred());
  EXPECT_EQ(FileText(dir.File("GLOBAL.LOG")), expected);
}

using LogFileDeathTest = ::testing::Test;

TEST_F(LogFileDeathTest, FailuresEndTheProgramWithTheRunTimeReport) {
  test::TempDir dir;
  EXPECT_EXIT(LogFile().OpenAppend(dir.File("missing/NEWS")), ::testing::ExitedWithCode(kFileNotFound),
              "Runtime error 2: creating .*missing/NEWS");
  // /dev/full opens normally but refuses written bytes for lack of space, so the report comes from
  // the write, not the open.
  EXPECT_EXIT(
      {
        LogFile log;
        log.OpenAppend("/dev/full");
        log.Write("line\r\n");
      },
      ::testing::ExitedWithCode(kDiskWriteError), "Runtime error 101: writing /dev/full");
  EXPECT_EXIT(LogFile().Write("line\r\n"), ::testing::ExitedWithCode(103), "Runtime error 103");
  // Deferred bytes fail where they go out, as a write would.
  EXPECT_EXIT(
      {
        LogFile log;
        log.OpenAppend("/dev/full");
        log.Defer("line\r\n");
        log.Close();
      },
      ::testing::ExitedWithCode(kDiskWriteError), "Runtime error 101: writing /dev/full");
  EXPECT_EXIT(LogFile().Defer("line\r\n"), ::testing::ExitedWithCode(103), "Runtime error 103");
}

}  // namespace
}  // namespace rumo
