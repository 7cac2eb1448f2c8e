// Setting the unread pointers of the services a selection list chose, from
// the on-line run menu: the counts' screen, then one visit per service in
// the order of the pattern.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "config/apt_record.h"
#include "core/program.h"
#include "patrol/pointers/pointer_setters.h"

namespace rumo {

// The count the editor's text gives: decimal digits within 16 bits, or none.
[[nodiscard]] std::optional<std::uint16_t> PointerCountOf(std::string_view text);

// The counts' screen; the counts to run with, none on ESC.
[[nodiscard]] std::optional<PointerCounts> AskPointerCounts(Machine& machine);

// The services of slots 4..100 by their positions, one per step; a stop
// still raised after a service ends the run.
void SetPointersOfPattern(Program& program, const AptRecord& pattern, const PointerCounts& counts);

// The screen, then the run over the pattern's services.
void UnreadPointerSetting(Program& program, const AptRecord& pattern);

}  // namespace rumo
