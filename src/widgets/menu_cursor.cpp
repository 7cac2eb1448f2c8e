// The marked-row key read and the cursor-key steps of menus and lists.
#include "widgets/menu_cursor.h"

#include "platform/machine/key_wait.h"
#include "platform/machine/machine.h"
#include "platform/screen/screen_draw.h"

namespace rumo {

std::uint8_t ReadKeyOnBar(Machine& machine, int x, int y, int width) {
  ReverseBar(machine.screen, x, y, width, kWhite);
  const std::uint8_t key = ReadKey(machine);
  PlainBar(machine.screen, x, y, width);
  return key;
}

int StepRow(const KeyFlags& flags, int value, int min, int max) {
  if (flags.up) return value <= min || value > max ? max : value - 1;
  if (flags.down) return value >= max || value < min ? min : value + 1;
  return value;
}

int StepColumn(const KeyFlags& flags, int value, int min, int max) {
  if (flags.right && value < max) return value + 1;
  if (flags.left && value > min) return value - 1;
  return value;
}

}  // namespace rumo
