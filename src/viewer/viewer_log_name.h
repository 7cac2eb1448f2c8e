// The place of a service log as the log viewer opens it: the readers' own
// naming, with SHIFT choosing the title list over the bodies.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/config_record.h"
#include "patrol/service/service_log.h"

namespace rumo {

// The file ServiceLogName names for the log, the title suffix with SHIFT
// held and the body suffix without (a kind with one log has only that).
// The viewer follows the readers' rules whole (a "." in the code as 0xA5, a
// ".ERR" directory where a file was in the way), so that it finds what they
// wrote. Empty in a mode that writes no logs.
[[nodiscard]] std::optional<std::string> ViewerLogName(const ConfigRecord& config, std::string_view code,
                                                       LogKind kind, int level, int room, bool shiftHeld);

}  // namespace rumo
