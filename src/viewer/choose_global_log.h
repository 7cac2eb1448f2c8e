// Choosing one of the global logs: where the calls put them and the pattern
// of their names, the logs found there, and the small chooser.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "config/config_record.h"

namespace rumo {

struct Machine;

inline constexpr std::size_t kGlobalLogChoices = 31;

// The global logs as the calls name them: the pattern's directory (the LOG
// directory when it names none) and its name cut to 20 bytes, "VAN$M$D.LOG"
// when it has no name part.
struct GlobalLogPlace {
  std::string dir;   // ends in "/"
  std::string name;  // "$M", "$D" and "$H" (either case) stand for two characters
};
[[nodiscard]] GlobalLogPlace GlobalLogPlaceOf(const ConfigRecord& config);

// The name holds "$M", "$D" or "$H", so that each call may write a log of its own.
[[nodiscard]] bool HasDateFields(std::string_view pattern);
// name is one the pattern gives: each "$M", "$D" or "$H" any two bytes, any
// other "$" dropped with the byte after it (as the calls drop it), every other
// byte itself.
[[nodiscard]] bool MatchesLogPattern(std::string_view pattern, std::string_view name);

// The names in the place's directory that the pattern gives, the 31 last
// written, newest first (by modification time, then by name): the names
// carry no year, so their order says nothing across a new year.
[[nodiscard]] std::vector<std::string> FindGlobalLogs(const GlobalLogPlace& place);

// The path of the global log to open, or the empty text. A pattern without
// date fields names one log, which is given without looking for it; else the
// logs found are listed ten at a time, newest at the top, and Return takes
// one, ESC none.
// Without any: "対象ログがありません" in red and the empty text.
[[nodiscard]] std::string ChooseGlobalLog(Machine& machine, const ConfigRecord& config);

}  // namespace rumo
