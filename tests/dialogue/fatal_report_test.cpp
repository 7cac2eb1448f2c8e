// A fatal error's report in the global log: held with the call's lines while
// its global log is open, appended to the moment's global log off line,
// never into the global log that failed, and nowhere without recording.
#include "dialogue/fatal_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "config/config_record.h"
#include "dialogue/call_logs.h"
#include "dialogue/dialogue_fixture.h"
#include "dialogue/line_capture.h"
#include "platform/utilities/fatal_error.h"
#include "platform/utilities/way_out.h"
#include "process_end.h"

namespace rumo {
namespace {

const std::string kReportLine = "*** RUMO: Runtime error 101: writing PCSOF_01: disk full\r\n";

// Members are built top to bottom and destroyed in reverse: the guards hold pointers to owner and
// program, so both must be declared before them and outlive them.
struct ReportWorld : DialogueFixture {
  ReportWorld() {
    program.config.config = DefaultConfigRecord(dir.Dir());
    std::filesystem::create_directories(dir.File("LOG"));
    program.config.config.logDir = dir.Dir() + "LOG/";
  }
  // Raises a write error under the unwinding set up by this struct, so the test goes on after the
  // program's end and can read what the ways out left in the files.
  void Fail() {
    testing::internal::CaptureStderr();
    const bool ended = test::EndOf([] {
                         FatalIoError(IoOperation::kWrite, "PCSOF_01", kDiskWriteError, "disk full");
                       }).has_value();
    // Standard error gets the line without its 10-character "*** RUMO: " prefix and with a bare
    // LF: the length less 12 drops that prefix and the closing CR LF.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), kReportLine.substr(10, kReportLine.size() - 12) + "\n");
    EXPECT_TRUE(ended);
  }
  // Works the path out anew from the virtual clock and the configuration, so it names the log a
  // report made at this same moment would go to.
  [[nodiscard]] std::string DaysGlobalLog() {
    const DosDateAndTime now = ReadDosClock(clock);
    const std::string path = GlobalLogPath(program.config.config, now.date, now.time);
    const auto bytes = test::ReadBytes(path);
    return {bytes.begin(), bytes.end()};
  }

  test::EndsByUnwinding unwinding;
  FatalReportOwner owner{.program = program, .unattended = true};
  WayOutGuard report{WayOut::kReport, &LogFatalReport, &owner};
  // The tests read the files right after the failure, so lines still held in memory must be
  // written on the way out too.
  WayOutGuard logs{WayOut::kLogs, &WriteHeldLines, &program};
};

TEST(FatalReport, OnLineItJoinsTheCallsGlobalLog) {
  ReportWorld world;
  world.StartCall();
  world.OpenAllLogs();
  world.Receive("before\r\n");
  world.Fail();
  EXPECT_EQ(DialogueFixture::LogText(world.program.logs.global), "before\r\n" + kReportLine);
}

TEST(FatalReport, NeverIntoTheGlobalLogThatFailed) {
  ReportWorld world;
  world.StartCall();
  world.OpenAllLogs();
  // With no room left, the write below is itself the fatal error. Fail() would not do here, as it
  // blames another file.
  world.program.logs.global.SetDiskRoom(0);
  testing::internal::CaptureStderr();
  EXPECT_TRUE(test::EndOf([&] { world.program.logs.global.Write("more\r\n"); }));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("GLOBAL.LOG"), std::string::npos);
  EXPECT_EQ(DialogueFixture::LogText(world.program.logs.global), "");
  EXPECT_EQ(world.DaysGlobalLog(), "") << "nor into another while on line";
}

TEST(FatalReport, OffLineIntoTheMomentsGlobalLogOnlyWithRecordingOn) {
  for (const int recording : {1, 0}) {
    SCOPED_TRACE(recording);
    // A new world for each setting, with no call begun and no log opened, so the first pass's
    // report cannot show up in the second.
    ReportWorld world;
    world.program.config.config.globalRecording = static_cast<std::uint8_t>(recording);
    world.Fail();
    EXPECT_EQ(world.DaysGlobalLog(), recording != 0 ? kReportLine : "");
  }
}

}  // namespace
}  // namespace rumo
