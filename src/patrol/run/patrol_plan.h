// PatrolPlan: what a run menu hands the patrol: the current pattern and
// whether the PAD check before the run passed.
#pragma once

#include "config/apt_record.h"

namespace rumo {

struct PatrolPlan {
  AptRecord pattern = DefaultAptRecord();
  // The PAD step runs only when the check passed; the step clears it.
  bool padCheckedOk = false;
};

}  // namespace rumo
