/*
 * Keeps the numbers in use at 1 to nextNumber - 1 without a gap, each toggle restoring this, so
 * that they can be written out as the steps of a pattern.
 */
#include "patrol/run/selection_list.h"

#include <algorithm>

namespace rumo {

SpaceResult ToggleNumber(SelectionList& list, int r) {
  SelectionRow& row = list.rows[static_cast<std::size_t>(r)];
  if (row.slot == 0) return SpaceResult::kNone;
  if (!row.choosable) return SpaceResult::kRefused;
  if (row.number == 0) {
    row.number = list.nextNumber++;
    return SpaceResult::kNumbered;
  }
  const std::uint8_t k = row.number;
  row.number = 0;
  // With 1, 2, 3 given out, taking 2 away turns 3 into 2 and nextNumber from 4 into 3.
  for (SelectionRow& other : list.rows) {
    if (other.number > k) --other.number;
  }
  --list.nextNumber;
  return SpaceResult::kUnnumbered;
}

bool AnyNumbered(const SelectionList& list) {
  return std::ranges::any_of(list.rows, [](const SelectionRow& row) { return row.number != 0; });
}

void WritePositions(const SelectionList& list, AptRecord& pattern) {
  pattern.position.fill(0);
  for (const SelectionRow& row : list.rows) {
    // slot - 1 cannot fall below 0 here, because ToggleNumber numbers no row with slot 0.
    if (row.number != 0) pattern.position[static_cast<std::size_t>(row.slot - 1)] = row.number;
  }
}

}  // namespace rumo
