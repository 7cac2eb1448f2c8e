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
// Attributes stay as they are.
void Redraw(Program& program, std::uint8_t top);

// Applies a scroll key: ↑ or ROLL UP enters browsing and then goes back 1
// or 8 lines, never onto an empty slot or further than about 246 lines; ↓
// or ROLL DOWN goes forward while browsing. ESC held while browsing leaves
// it first, whatever key (or kNoKey) comes with it.
void ScrollBackKeys(Program& program, Key key);

// Back to live output on rows 1 .. ScrollBottom(): row 17 plain again, the
// scroll region below the status row, the latest lines redrawn.
void LeaveScrollBack(Program& program);

}  // namespace rumo
