// The shared logs of the LOG and TEL directories, opened for appending and
// created when missing, and the opening of a call's logs when the carrier
// comes up: the global log named after the access time.
#pragma once

#include <string>
#include <string_view>

#include "config/config_record.h"
#include "core/dos_clock.h"
#include "core/log_file.h"
#include "core/program.h"

namespace rumo {

// logDir + "MAIL", "BILL", "PROF", "NEWS"; telDir + "TELFEE.TEL".
void OpenMailLog(const ConfigRecord& config, LogFile& log);
void OpenBillLog(const ConfigRecord& config, LogFile& log);
void OpenProfLog(const ConfigRecord& config, LogFile& log);
void OpenNewsLog(const ConfigRecord& config, LogFile& log);
void OpenTelfeeLog(const ConfigRecord& config, LogFile& log);

// The global log's name pattern split as the calls split it: the folder the
// log goes to (the pattern's own, up to its last "/", else the LOG
// directory) and the name part, empty when the pattern names a folder only.
struct GlobalLogSplit {
  std::string dir;        // ends in "/"
  std::string_view name;  // within the pattern
};
[[nodiscard]] GlobalLogSplit SplitGlobalLogName(std::string_view pattern, std::string_view logDir);

// The global log of a call made at date and time: globalLogName with "$M",
// "$D" and "$H" (either case) replaced by the month, day and hour; without a
// name part VAN + month + day + ".LOG" in the LOG directory.
[[nodiscard]] std::string GlobalLogPath(const ConfigRecord& config, const DosDate& date, const DosTime& time);

// Once per call, when the carrier comes up: makes sure MAIL, PROF, NEWS and
// TELFEE.TEL exist, takes the access date and time, and with global
// recording on opens the global log of that time.
void OpenCallLogs(Program& program);

}  // namespace rumo
