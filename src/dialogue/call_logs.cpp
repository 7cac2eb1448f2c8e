#include "dialogue/call_logs.h"

#include <cctype>
#include <string>
#include <string_view>

#include "core/dos_clock.h"
#include "platform/utilities/number_text.h"

namespace rumo {
namespace {

// Name and extension of the pattern together are cut to this many bytes
// before "$" is expanded.
constexpr std::size_t kPatternNameBytes = 20;

void OpenIn(const ShortString<80>& dir, std::string_view name, LogFile& log) {
  log.OpenAppend(dir.Str() + std::string(name));
}

// "$M", "$D" and "$H" become the month, day and hour; any other "$x" is
// dropped with its x, and so is a "$" at the end.
std::string ExpandLogName(std::string_view name, const DosDate& date, const DosTime& time) {
  std::string expanded;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] != '$') {
      expanded += name[i];
      continue;
    }
    if (++i == name.size()) break;
    switch (std::toupper(static_cast<unsigned char>(name[i]))) {
      case 'M': expanded += ZeroPad2(date.month).View(); break;
      case 'D': expanded += ZeroPad2(date.day).View(); break;
      case 'H': expanded += ZeroPad2(time.hour).View(); break;
      default: break;
    }
  }
  return expanded;
}

}  // namespace

std::string GlobalLogPath(const ConfigRecord& config, const DosDate& date, const DosTime& time) {
  const GlobalLogSplit split = SplitGlobalLogName(config.globalLogName.View(), config.logDir.View());
  if (split.name.empty()) {
    return config.logDir.Str() + "VAN" + ZeroPad2(date.month).Str() + ZeroPad2(date.day).Str() + ".LOG";
  }
  return split.dir + ExpandLogName(split.name.substr(0, kPatternNameBytes), date, time);
}

GlobalLogSplit SplitGlobalLogName(std::string_view pattern, std::string_view logDir) {
  const std::size_t slash = pattern.rfind('/');
  if (slash == std::string_view::npos) return {.dir = std::string(logDir), .name = pattern};
  return {.dir = std::string(pattern.substr(0, slash + 1)), .name = pattern.substr(slash + 1)};
}

void OpenMailLog(const ConfigRecord& config, LogFile& log) { OpenIn(config.logDir, "MAIL", log); }
void OpenBillLog(const ConfigRecord& config, LogFile& log) { OpenIn(config.logDir, "BILL", log); }
void OpenProfLog(const ConfigRecord& config, LogFile& log) { OpenIn(config.logDir, "PROF", log); }
void OpenNewsLog(const ConfigRecord& config, LogFile& log) { OpenIn(config.logDir, "NEWS", log); }
void OpenTelfeeLog(const ConfigRecord& config, LogFile& log) { OpenIn(config.telDir, "TELFEE.TEL", log); }

void OpenCallLogs(Program& program) {
  const ConfigRecord& config = program.config.config;
  // Their writers may then open them at any moment of the call.
  for (auto open : {OpenMailLog, OpenProfLog, OpenNewsLog, OpenTelfeeLog}) {
    LogFile log;
    open(config, log);
    log.Close();
  }
  const DosDateAndTime now = ReadDosClock(*program.machine.clock);
  program.call.accessDate = now.date;
  program.call.accessTime = now.time;
  if (config.globalRecording != 0) {
    program.logs.global.OpenAppend(GlobalLogPath(config, now.date, now.time));
  }
}

}  // namespace rumo
