/*
 * Reads a pattern's step table, where slot n stands at index n - 1 and 0 means no step.
 */
#include "patrol/patrol_plan.h"

#include <algorithm>

namespace rumo {

int LastStep(const AptRecord& pattern) { return *std::ranges::max_element(pattern.position); }

bool InRun(const AptRecord& pattern, int slot) {
  return pattern.position[static_cast<std::size_t>(slot - 1)] != 0;
}

}  // namespace rumo
