// The guard before a service none of whose messages was ever read: reading
// it from its first message could cost a fortune, so the user is asked
// whether to stop here or to read only the latest messages.
#pragma once

#include <cstdint>

#include "config/forum_record.h"
#include "config/service_record.h"
#include "core/program.h"

namespace rumo {

// All 840 pointers of the four tables and the board pointer, added up.
[[nodiscard]] std::uint32_t PointerSum(const ForumRecord& forum);

// Whether the guard has a bill to protect: a room, board or library of the
// service has a reading interval other than "読まない". A service that reads
// nothing (a new one, before its rooms are set) is entered without asking,
// so that its first visit captures its structure.
[[nodiscard]] bool AnythingSetToRead(const ServiceRecord& service);

// The dialog: 20 seconds to choose, the stop highlighted first. True when the
// user chose to read the latest messages; their count typed then (default
// "100") is latestCount for the rest of the run, 0 for a text that is no
// number. Time running out, Return on the stop, or STOP, give false. The
// screen and the cursor are as before afterwards.
[[nodiscard]] bool ZeroPointerGuard(Program& program);

}  // namespace rumo
