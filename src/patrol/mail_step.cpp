#include "patrol/mail_step.h"

namespace rumo {

void ReadMailStep(Program& /*program*/) {
  // Left empty on purpose: the mail reader takes this step over.
}

}  // namespace rumo
