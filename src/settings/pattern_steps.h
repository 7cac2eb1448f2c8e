// The steps of a run pattern as the pattern editor gives and takes them:
// steps stay numbered 1 .. n without gaps.
#pragma once

#include <cstddef>

#include "config/apt_record.h"

namespace rumo {

// The step the next slot given one gets: one more than the slots with a step.
[[nodiscard]] int NextStep(const AptRecord& pattern);

// A slot (0-based index into position) without a step gets next, and next
// grows; a slot with step s loses it, every later step moves up one, and next
// shrinks.
void ToggleStep(AptRecord& pattern, std::size_t slot, int& next);

}  // namespace rumo
