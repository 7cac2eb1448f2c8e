// The shared logs of the LOG and TEL directories, opened for appending and
// created when missing, and the opening of a call's logs when the carrier
// comes up: the global log named after the access time.
#pragma once

#include "config/config_record.h"
#include "core/log_file.h"
#include "core/program.h"

namespace rumo {

// logDir + "MAIL", "BILL", "PROF", "NEWS"; telDir + "TELFEE.TEL".
void OpenMailLog(const ConfigRecord& config, LogFile& log);
void OpenBillLog(const ConfigRecord& config, LogFile& log);
void OpenProfLog(const ConfigRecord& config, LogFile& log);
void OpenNewsLog(const ConfigRecord& config, LogFile& log);
void OpenTelfeeLog(const ConfigRecord& config, LogFile& log);

// Once per call, when the carrier comes up: makes sure MAIL, PROF, NEWS and
// TELFEE.TEL exist, takes the access date and time, and with global
// recording on opens the global log. Its name is globalLogName with "$M",
// "$D" and "$H" (either case) replaced by the access month, day and hour;
// without a name part it is VAN + month + day + ".LOG" in the LOG directory.
void OpenCallLogs(Program& program);

}  // namespace rumo
