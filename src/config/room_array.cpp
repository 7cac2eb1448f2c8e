// The report of a room index outside its record's ranges.
#include "config/room_array.h"

#include <string>

#include "platform/utilities/fatal_error.h"

namespace rumo {

void RoomOutOfRange(std::string_view field, int level, int room) {
  InternalError(std::string(field) + "[" + std::to_string(level) + "][" + std::to_string(room) +
                "] is outside levels 0..14, rooms 1..14");
}

}  // namespace rumo
