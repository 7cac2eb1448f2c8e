#include "patrol/pad_step.h"

namespace rumo {

void RunPadStep(Program& /*program*/) {
  // Left empty on purpose: the PAD interpreter takes this step over.
}

}  // namespace rumo
