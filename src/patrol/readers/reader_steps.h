// What the board, library and OSL readers share: whether a board or entry is
// due, the entry number a listing line starts with, the capture route of a
// reading, and the small host steps around an entry.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "config/dos_date_time.h"
#include "config/room_array.h"
#include "core/dos_clock.h"
#include "core/program.h"
#include "platform/utilities/short_string.h"

namespace rumo {

// The number formed by a listing line's first four bytes with their blanks
// removed; nothing when they are not all digits or all blanks.
[[nodiscard]] std::optional<std::uint16_t> ListingNumber(std::string_view line);

[[nodiscard]] String255 NumberedCommand(std::string_view prefix, unsigned number);
[[nodiscard]] bool AnyInterval(const RoomArray<std::uint8_t>& intervals);
// "name(ll:ee)" for the status row: level and entry blank-padded to two.
[[nodiscard]] String255 EntryStatusText(std::string_view sjisName, int level, int entry);

// A reading's route, from the route before: the service log for SIG
// recording modes 0 to 3, and the global log turned on for modes 2 and 3 (as
// it was for the others); a title list keeps empty lines out of the log.
[[nodiscard]] CaptureRoute ReadingRoute(const Program& program, bool titleList);
[[nodiscard]] bool GlobalRecordingMode(const Program& program);

// The line just completed (with its CR LF) into the open ServiceLog, RTS off
// while the disk works: for the readers that pick the lines themselves.
void WriteListingLine(Program& program, std::string_view line);

// "F" out of the entry's level when the level is not 0.
void LeaveLevel(Program& program, int level);

}  // namespace rumo
