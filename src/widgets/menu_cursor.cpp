// The marked-row key read and the cursor-key steps of menus and lists.
#include "widgets/menu_cursor.h"

#include "platform/machine/key_wait.h"
#include "platform/machine/machine.h"
#include "platform/screen/screen_draw.h"

namespace rumo {

Key ReadKeyOnBar(Machine& machine, int x, int y, int width, int colour) {
  ReverseBar(machine.screen, x, y, width, colour);
  const Key key = ReadKey(machine);
  PlainBar(machine.screen, x, y, width);
  return key;
}

int StepRow(Key key, int value, int min, int max) {
  // With 0 .. 4, ↑ from 0 or from 7 gives 4, and ↓ from 4 or from -1 gives 0.
  if (key == ProgramKey::kUp) return value <= min || value > max ? max : value - 1;
  if (key == ProgramKey::kDown) return value >= max || value < min ? min : value + 1;
  return value;
}

int StepColumn(Key key, int value, int min, int max) {
  if (key == ProgramKey::kRight && value < max) return value + 1;
  if (key == ProgramKey::kLeft && value > min) return value - 1;
  return value;
}

void StepPagedCursor(Key key, PagedCursor& cursor, int pages, int rows) {
  // At the first or last page the step changes nothing, and StepRow, which ignores ← and →, then
  // keeps the row too. With no pages at all, page 0 stays 0.
  const int page = StepColumn(key, cursor.page, 0, pages - 1);
  if (page != cursor.page) {
    cursor = {.page = page, .row = 0};
    return;
  }
  cursor.row = StepRow(key, cursor.row, 0, rows - 1);
}

}  // namespace rumo
