// The program's drawing on the text memory: strings in a colour, ruled
// frames, attribute bars, saved screens, the cursor and the scroll region.
#pragma once

#include <string_view>

#include "platform/screen/screen.h"

namespace rumo {

// Each byte takes one cell; a Shift-JIS lead byte and its follower give the
// cell a JIS character word, and the next cell takes the follower again.
// Runs on into the next row; stops at the last cell of the screen.
void WriteText(Screen& screen, int x, int y, std::string_view text, int colour);
// Top row y, bottom row y + height, columns x .. x + width; colour 0 erases.
void DrawFrame(Screen& screen, int x, int y, int height, int width, int colour);
// Cells x .. x + w of row y (w + 1 cells).
void ReverseBar(Screen& screen, int x, int y, int w, int colour);
void UnderlineBar(Screen& screen, int x, int y, int w, int colour);
void PlainBar(Screen& screen, int x, int y, int w);

// Rows 0..23; a tenth save is ignored.
void SaveScreen(Screen& screen);
void PeekScreen(Screen& screen);
void RestoreScreen(Screen& screen);

void HideCursor(Screen& screen);
void ShowCursor(Screen& screen);
void SetCursor(Screen& screen, int x, int y);
[[nodiscard]] int CursorX(const Screen& screen);
[[nodiscard]] int CursorY(const Screen& screen);
// 1-based rows, as the work area is set.
void SetScrollRegion(Screen& screen, int top, int bottom);
// The last row of the scroll region, 0-based.
[[nodiscard]] int ScrollBottom(const Screen& screen);

}  // namespace rumo
