// The service logs: their names by the SIG recording mode, the log kind, the
// level and the room, and opening and closing the one open ServiceLog.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/config_record.h"
#include "core/program.h"

namespace rumo {

enum class LogKind : std::uint8_t {
  kForum = 1,
  kConference = 2,
  kOsl = 3,
  kLibrary = 4,
  kEntry = 6,  // what the host shows on entering a service
  kBbsBoard = 7,
  kCircleBoard = 8,
  kClubBoard = 9,
  kClubLibrary = 10,
};

// SIG recording modes 0..3 write logs, per service directory (0, 2) or all
// in the LOG directory (1, 3); mode 4, and any value above, writes none.
inline constexpr std::uint8_t kNoServiceLogs = 4;

struct ServiceLogPath {
  std::string dir;   // ends in "/": the LOG directory or the service's own below it
  std::string file;  // dir + the log's name
};

// The level or room character of a log name: 0..9 as the digit, 10 and
// above as "A", "B", ... (at most "Z").
[[nodiscard]] char LogNumberChar(int n);

// The log's place; empty in a mode that writes no logs. The name is the
// first 5 bytes of the short code (the code with "." as the byte 0xA5, cut
// to 8 bytes), the kind's suffix (the title suffix when `bodies` is clear
// and the kind has one), and for kinds 1..4 the level and room characters.
// The service's directory is the short code ("CIRCLE" for circle boards,
// "CLUB" for club boards and libraries), with ".ERR" behind it when a file
// of that name is in the way. "/" and NUL in a code become "_": a code
// never names a place outside the LOG directory.
[[nodiscard]] std::optional<ServiceLogPath> ServiceLogName(const ConfigRecord& config, std::string_view code,
                                                           LogKind kind, int level, int room, bool bodies);

// Makes the log the open ServiceLog; in a mode that writes no logs, none is
// open afterwards. The service's directory is created when missing (a
// failure is ignored); the entry log starts empty, every other log is
// appended to. A log that cannot be created ends the
// program with the run-time error report. RTS is off while the disk works.
void OpenServiceLog(Program& program, std::string_view code, LogKind kind, int level, int room, bool bodies);

// Closes the open ServiceLog, its deferred lines written first, with RTS off.
void CloseServiceLog(Program& program);

}  // namespace rumo
