// The main screen's status row: the title banner and the two status fields
// that every run writes into.
#pragma once

#include <string_view>

#include "platform/machine/machine.h"

namespace rumo {

// The banner on row 0, drawn at once: the first screen waits for nothing.
void ShowTitle(Machine& machine);
// The left field, columns 0..28: where the run is.
void StatusLeft(Machine& machine, std::string_view sjis);
// The right field, columns 31..49: the current service.
void StatusRight(Machine& machine, std::string_view sjis);

// Columns 51..69, reversed, while the scroll-back is browsed: how many lines
// the view is above the live screen, and that "/" searches.
void ShowScrollBackPosition(Machine& machine, int linesBack);
// The same columns with a note of the search instead ("見つかりません").
void ShowScrollBackNote(Machine& machine, std::string_view sjis);
// Those columns blank and underlined again, as the rest of the row.
void ClearScrollBackStatus(Machine& machine);

}  // namespace rumo
