/*
 * Draws a list of strings as a framed menu over the current screen, lets MenuLoop move the cursor
 * until a row is chosen or the menu is left, and puts the covered screen back on return.
 */
#include "widgets/choose_row.h"

#include <algorithm>

#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_text.h"
#include "widgets/menu_loop.h"
#include "widgets/menu_text.h"
#include "widgets/saved_screen_guard.h"

namespace rumo {

int ChooseRow(Machine& machine, int x, int y, std::span<const std::string> rows, int first) {
  static const std::string help = Sjis(kSelectHelp);
  Screen& screen = machine.screen;
  const int count = static_cast<int>(rows.size());
  std::size_t width = 0;
  for (const std::string& row : rows) width = std::max(width, row.size());
  const int w = static_cast<int>(width);

  const SavedScreenGuard saved(screen);
  // Three rows of at most 10 bytes at x 5, y 5 get a frame over columns 4 to 15 and rows 4 to 8.
  DrawFrame(screen, x - 1, y - 1, count + 1, w + 1, kFrameColour);
  for (int i = 0; i < count; ++i) WriteText(screen, x, y + i, rows[static_cast<std::size_t>(i)], kWhite);
  ShowHelpLine(screen, help);
  PagedCursor cursor{.row = std::clamp(first, 0, count - 1)};
  const bool chosen = MenuLoop(machine, {.x = x, .y = y, .barWidth = w - 1, .rows = count}, cursor);
  return chosen ? cursor.row : -1;
}

}  // namespace rumo
