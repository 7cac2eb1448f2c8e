#include "startup/console_handover.h"

#include "platform/screen_draw.h"

namespace rumo {

void HandConsoleOver(Machine& machine) {
  RestoreKeyDefinitions(machine);
  // Only the top row differs from the region TakeConsoleBack sets: 1 here, 2 there. The bottom is
  // read from the screen and kept.
  SetScrollRegion(machine.screen, 1, ScrollBottom(machine.screen) + 1);
  ClearScreen(machine.console);
}

void TakeConsoleBack(Machine& machine) {
  SetScrollRegion(machine.screen, 2, ScrollBottom(machine.screen) + 1);
  DefineFunctionKeys(machine);
  DefineEditKeys(machine);
}

}  // namespace rumo
