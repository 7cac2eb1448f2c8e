// The board and club library readers. Their dialogues come next; until then
// each reads nothing.
#include "patrol/board_readers.h"

namespace rumo {

void ReadBbsBoard(Program& /*program*/, CurrentService& /*current*/) {}

void ReadCircleBoard(Program& /*program*/, CurrentService& /*current*/) {}

void ReadClubBoard(Program& /*program*/, CurrentService& /*current*/) {}

void ReadClubLibrary(Program& /*program*/, CurrentService& /*current*/) {}

}  // namespace rumo
