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

// The highest step of the pattern; 0 for a pattern that runs nothing.
[[nodiscard]] int LastStep(const AptRecord& pattern);

// Whether the slot (1..100) has a step.
[[nodiscard]] bool InRun(const AptRecord& pattern, int slot);

}  // namespace rumo
