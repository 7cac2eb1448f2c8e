// The edit box of the service settings: one reading interval and one
// reading action, applied to every room the box was opened for.
#pragma once

#include <cstdint>
#include <span>

namespace rumo {

struct Machine;

// A room's two settings in the ServiceRecord being edited.
struct ReadingCell {
  std::uint8_t* interval;
  std::uint8_t* action;
};

// Opens the box on the first cell's values; a value chosen is stored in
// every cell. Without actionOffered the action line cannot be changed.
void EditReadingSettings(Machine& machine, std::span<const ReadingCell> cells, bool actionOffered);

}  // namespace rumo
