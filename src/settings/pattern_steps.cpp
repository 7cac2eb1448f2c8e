// Giving and taking a pattern's steps.
#include "settings/pattern_steps.h"

#include <algorithm>

namespace rumo {

// Numbers the slots in the order they are chosen; next is the count plus one, which is a free
// number just while the steps run without gaps.
int NextStep(const AptRecord& pattern) {
  return 1 + static_cast<int>(std::count_if(pattern.position.begin(), pattern.position.end(),
                                            [](std::uint8_t step) { return step != 0; }));
}

void ToggleStep(AptRecord& pattern, std::size_t slot, int& next) {
  std::uint8_t& step = pattern.position.at(slot);
  if (step == 0) {
    step = static_cast<std::uint8_t>(next++);
    return;
  }
  const std::uint8_t removed = step;
  step = 0;
  // Removing 2 from 1, 2, 3 turns the 3 into 2.
  for (std::uint8_t& other : pattern.position) {
    if (other > removed) --other;
  }
  --next;
}

}  // namespace rumo
