// The fee cap of an access point (RUMO.HOX): a patrol ends once the call's
// next fee unit would cost more than the cap, after the room it is reading.
#pragma once

#include "core/program.h"

namespace rumo {

// During a patrol with the call up and a cap set: true once the fee's next
// rise would pass the cap (capReached is then set and stays for the call).
[[nodiscard]] bool FeeCapReached(Program& program);

// Where a reader is about to begin its next room, entry or reading: true
// when a stop stands, or when the fee cap is reached; the cap raises the
// stop then, so that the reader ends as after a STOP between two rooms.
[[nodiscard]] bool NoMoreRooms(Program& program);

}  // namespace rumo
