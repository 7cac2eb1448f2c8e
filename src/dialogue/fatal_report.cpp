#include "dialogue/fatal_report.h"

#include <array>
#include <string>

#include "dialogue/call_logs.h"
#include "dialogue/line_capture.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/orderly_exit.h"
#include "platform/utilities/sjis_text.h"
#include "widgets/message_box.h"

namespace rumo {

void LogFatalReport(void* owner) {
  Program& program = static_cast<FatalReportOwner*>(owner)->program;
  const FatalReport* report = FirstFatalReport();
  if (report == nullptr || program.config.config.globalRecording == 0) return;
  const std::string line = "*** RUMO: " + report->text + "\r\n";
  LogFile& global = program.logs.global;
  if (global.IsOpen()) {
    CaptureProgramLine(program, line);
    return;
  }
  // On line without an open global log, the global log is what failed.
  if (program.call.carrierPresent) return;
  const DosDateAndTime now = ReadDosClock(*program.machine.clock);
  const std::string path = GlobalLogPath(program.config.config, now.date, now.time);
  if (path == report->file) return;
  LogFile log;
  log.OpenAppend(path);
  log.Write(line);
  log.Close();
}

void ShowFatalReport(void* owner) {
  const auto& o = *static_cast<FatalReportOwner*>(owner);
  const FatalReport* report = FirstFatalReport();
  if (report == nullptr) return;
  static const std::string title = Sjis("ファイルのエラーで RUMO を終了します");
  static const std::string anyKey = Sjis("何かキーを押してください");
  static const std::string shortly = Sjis("30 秒後に終了します");
  const std::array<std::string_view, 3> rows = {title, report->text, o.unattended ? shortly : anyKey};
  NoticeRows(o.program.machine, rows, kRed, o.unattended ? kUnattendedNotice : kForever);
}

}  // namespace rumo
