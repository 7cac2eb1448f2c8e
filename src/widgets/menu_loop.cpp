/*
 * Makes one pass per key: draw the menu, read a key on the current row's bar, then leave, let the
 * menu act on the row or step the cursor.
 */
#include "widgets/menu_loop.h"

#include "platform/machine/machine.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/control_bytes.h"

namespace rumo {

bool MenuLoop(Machine& machine, const MenuLayout& layout, PagedCursor& cursor, const MenuActions& actions) {
  for (;;) {
    if (actions.draw) actions.draw(cursor);
    const int y = layout.y + cursor.row;
    const auto row = static_cast<std::size_t>(cursor.row);
    // A row past the end of barColours takes white: with three colours row 3 is white, and with an
    // empty list the whole menu is.
    const int colour = row < layout.barColours.size() ? layout.barColours[row] : kWhite;
    const Key key = ReadKeyOnBar(machine, layout.x, y, layout.barWidth, colour);
    if (key.byte == kEsc) return false;
    if (key.byte == kCr) {
      if (layout.markChoice) ReverseBar(machine.screen, layout.x, y, layout.barWidth, kMarkColour);
      if (!actions.choose || actions.choose(cursor) == MenuAnswer::kClose) return true;
      continue;
    }
    if (actions.otherKey) actions.otherKey(key, cursor);
    StepPagedCursor(key, cursor, layout.pages, layout.rows);
  }
}

}  // namespace rumo
