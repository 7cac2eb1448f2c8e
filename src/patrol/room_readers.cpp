// The room readers. Their dialogues come next; until then each reads nothing.
#include "patrol/room_readers.h"

namespace rumo {

void ReadForum(Program& /*program*/, CurrentService& /*current*/) {}

void ReadConferenceRooms(Program& /*program*/, CurrentService& /*current*/) {}

void ReadMfForum(Program& /*program*/, CurrentService& /*current*/) {}

}  // namespace rumo
