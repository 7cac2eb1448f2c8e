// Reading one service's rooms of a family: the walk over levels and rooms,
// and the reading of one room that its parts (selection, titles, bodies)
// share.
#pragma once

#include <cstdint>
#include <string>

#include "core/program.h"
#include "patrol/readers/room_family.h"
#include "patrol/service/current_service.h"

namespace rumo {

// One room of the walk.
struct RoomReading {
  Program& program;
  CurrentService& current;
  const RoomFamily& family;
  int level;  // 0..14
  int room;   // 1..14

  [[nodiscard]] std::uint16_t& Pointer() const { return At(TablesOf(current, family).pointer, level, room); }
  [[nodiscard]] std::string Code() const { return current.service.code.Str(); }
};

// The due rooms of the family read in order, each one's date stamped once
// its reading has left it normally; then the service's main menu again
// ("M") when a later reader needs it. A room that cannot be selected ends
// the reader and raises the stop, so the visit skips the rest of the
// service; so does the user's stop.
void ReadRooms(Program& program, CurrentService& current, const RoomFamily& family);

// The route of a room's reading: the service log for SIG recording modes
// 0..3, the global log beside it only for the parallel modes 2 and 3.
[[nodiscard]] CaptureRoute RoomReadingRoute(const Program& program, bool titleList);

}  // namespace rumo
