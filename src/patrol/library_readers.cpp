// The OSL and SIG library readers. Their dialogues come next; until then
// each reads nothing.
#include "patrol/library_readers.h"

namespace rumo {

void ReadOsl(Program& /*program*/, CurrentService& /*current*/) {}

void ReadSigLibrary(Program& /*program*/, CurrentService& /*current*/) {}

}  // namespace rumo
