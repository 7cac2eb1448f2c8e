// Entering a service by "J " + its code: what the host shows up to the line
// that names the service goes into the entry log, the service's password is
// given when asked, and the main menu's lines are kept for the structure
// capture.
#pragma once

#include <string_view>
#include <vector>

#include "core/program.h"
#include "patrol/service/current_service.h"
#include "platform/utilities/short_string.h"

namespace rumo {

// The lines kept from the entry: from the line that names the service (or,
// without one, from the first), at most this many.
inline constexpr std::size_t kEntryLinesKept = 64;
using EntryLines = std::vector<String255>;

// The line, CR LF and all, ends with ")" and holds a "(" or "," directly
// followed by the code.
[[nodiscard]] bool NamesService(std::string_view line, std::string_view code);

// True when the host's command prompt came; false when the host rejected
// the code or a stop or a lost line ended the entry, the stop raised.
[[nodiscard]] bool EnterService(Program& program, const CurrentService& current, EntryLines& kept);

}  // namespace rumo
