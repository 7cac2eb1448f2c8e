// The two standard pop-ups: a centred message box that stays 1.5 seconds
// with a bell, and a yes/no question answered from the keyboard.
#pragma once

#include <span>
#include <string_view>

#include "platform/utilities/clock.h"

namespace rumo {

struct Machine;

// Shift-JIS text in a frame of colour centred on rows 11..13; the screen is
// as before afterwards. Texts wider than the screen are cut to fit.
void MessageBox(Machine& machine, std::string_view text, int colour);
// The same for a few rows from row 12 on, each centred, for ticks ticks.
void MessageBoxRows(Machine& machine, std::span<const std::string_view> rows, int colour, int ticks);
// The same rows until a key (typed before they showed does not count), the
// time limit, or the end of the keyboard's input: nothing waits for a key
// that cannot come.
void NoticeRows(Machine& machine, std::span<const std::string_view> rows, int colour, Micros limit);
// The question in a cyan frame from column 27, row 10; true for "Y" or
// Return, false for "N", Space or ESC; other keys are ignored.
bool AskYesNo(Machine& machine, std::string_view text);
// The same question with its frame from column x (the forced hang-up asks
// from column 22).
bool AskYesNoAt(Machine& machine, int x, std::string_view text);

}  // namespace rumo
