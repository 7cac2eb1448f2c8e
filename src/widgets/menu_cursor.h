// The cursor routines of every menu and list: one key read on the marked
// row, and the row and column steps of the cursor keys.
#pragma once

#include <cstdint>

namespace rumo {

struct KeyFlags;
struct Machine;

// Marks cells x .. x + width of row y with a reverse white bar while one key
// is read, then clears the mark. A program key gives 255, its flag kept.
std::uint8_t ReadKeyOnBar(Machine& machine, int x, int y, int width);

// ↑ goes up and from min round to max, ↓ down and from max round to min; a
// value outside min .. max comes back at the end it is stepped towards.
[[nodiscard]] int StepRow(const KeyFlags& flags, int value, int min, int max);

// → goes on while below max, ← back while above min; no wrap-around.
[[nodiscard]] int StepColumn(const KeyFlags& flags, int value, int min, int max);

}  // namespace rumo
