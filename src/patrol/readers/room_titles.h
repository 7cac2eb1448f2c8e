// A room's new titles into its title log: "TL" from the message after the
// pointer, page after page, each title's number moving the pointer on.
#pragma once

#include "patrol/readers/room_reading.h"

namespace rumo {

// With the host in the selected room and the pointer below its newest
// message: the record header, then the listing until the host's error line
// ends it, a page moves the pointer no further, or a stop or a lost line.
// The room is not left here.
void ReadTitles(const RoomReading& r);

}  // namespace rumo
