// A room's new titles into its title log: "TL" from the message after the
// pointer, page after page, each title's number moving the pointer on.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "patrol/room_reading.h"

namespace rumo {

// The number a listing line starts with: its first four bytes, blanks
// removed, when they are all digits and not 0.
[[nodiscard]] std::optional<std::uint16_t> TitleNumber(std::string_view line);

// With the host in the selected room and the pointer below its newest
// message: the record header, then the listing until the host's error line
// ends it, a page moves the pointer no further, or a stop or a lost line.
// The room is not left here.
void ReadTitles(const RoomReading& r);

}  // namespace rumo
