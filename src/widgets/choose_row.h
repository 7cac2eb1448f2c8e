// A small framed menu of rows, one chosen with the cursor keys and Return,
// as the run menus and their choosers show them.
#pragma once

#include <span>
#include <string>

#include "platform/machine/machine.h"

namespace rumo {

// Rows (Shift-JIS) at column x from row y in a cyan frame, with the list
// help line; the highlight starts on row `first` and wraps at both ends.
// Returns the chosen row's index, or -1 for ESC. The screen is as before
// afterwards.
int ChooseRow(Machine& machine, int x, int y, std::span<const std::string> rows, int first);

}  // namespace rumo
