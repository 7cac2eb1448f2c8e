// The three room readers are one walk over rooms with the rules of their
// family.
#include "patrol/readers/room_readers.h"

#include "patrol/readers/room_reading.h"

namespace rumo {

void ReadForum(Program& program, CurrentService& current) { ReadRooms(program, current, kForumRooms); }

void ReadConferenceRooms(Program& program, CurrentService& current) {
  ReadRooms(program, current, kConferenceRooms);
}

void ReadMfForum(Program& program, CurrentService& current) { ReadRooms(program, current, kMfForumRooms); }

}  // namespace rumo
