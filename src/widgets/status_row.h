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
// The mark of a STOP taken, columns 50..53 in reverse red: drawn, or
// blanked again where it stands; nothing when the row already is so.
void ShowStopMark(Machine& machine, bool shown);

// Columns 54..69, reversed, while the scroll-back is browsed: how many lines
// the view is above the live screen, and that "/" searches.
void ShowScrollBackPosition(Machine& machine, int linesBack);
// The same columns with a note of the search instead ("見つかりません").
void ShowScrollBackNote(Machine& machine, std::string_view sjis);
// Those columns blank and underlined again, as the rest of the row.
void ClearScrollBackStatus(Machine& machine);

}  // namespace rumo
