// Browsing the scroll-back store: the stored lines drawn on rows 1..17, the
// scroll keys that enter browsing and move through it, and the way out.
#pragma once

#include <cstdint>

#include "core/program.h"
#include "platform/keys/key.h"

namespace rumo {

inline constexpr int kBrowseRows = 17;

// Slots top, top + 1, ... (modulo 256) on rows 1..17 from column 0: a
// Shift-JIS lead byte and its follower as a JIS cell word, bytes 0..30 as
// blanks, any other byte as itself, the rest of the row zero words.
// Attributes stay as they are, but for a found text's highlight, which goes.
void Redraw(Program& program, std::uint8_t top);

// Applies a scroll key: ↑ or ROLL UP enters browsing and goes back 1 or 8
// lines, never onto an empty slot or further than about 246 lines; ↓ or
// ROLL DOWN goes forward while browsing and leaves it on reaching the live
// screen. ESC held while browsing leaves it first, whatever key (or kNoKey)
// comes with it. The status row shows how far back the view is. Nothing
// happens while the scroll-back is held.
void ScrollBackKeys(Program& program, Key key);

// Shows the view from `top`, the status row's position with it.
void ShowView(Program& program, std::uint8_t top);

// Flips the cells of a found text to reverse until the next Redraw.
void Highlight(Program& program, ScrollBackHighlight cells);

// Back to live output on rows 1 .. ScrollBottom(): row 17 plain again, the
// scroll region below the status row, the latest lines redrawn above the
// cursor's row so that they run on into it.
void LeaveScrollBack(Program& program);

}  // namespace rumo
