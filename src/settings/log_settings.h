// The "ログ記録 設定" screen: how service logs and the global log are kept,
// and the TELFEE footer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rumo {

struct ConfigRecord;
struct Machine;

// A global log name pattern as it is stored, or nothing to refuse it: the
// name part upper-cased (a folder keeps its case, paths are case-sensitive),
// and stored only when a log of that name can be made where the calls open
// it, in the pattern's folder or else in logDir. A folder without a name
// part is refused.
[[nodiscard]] std::optional<std::string> UsableLogPattern(std::string_view typed, std::string_view logDir);

// Runs the screen until ESC; changes stay in memory for the caller to write.
void LogSettings(Machine& machine, ConfigRecord& config);

}  // namespace rumo
