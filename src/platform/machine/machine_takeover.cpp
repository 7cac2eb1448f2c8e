/*
 * Takes the screen, keys, timer and line in two steps and gives them back in one, from state saved
 * inside Machine.
 */
#include "platform/machine/machine_takeover.h"

#include "platform/machine/machine.h"
#include "platform/screen/screen_draw.h"

namespace rumo {

void TakeScreenAndKeys(Machine& machine) {
  // Looks the display up at each ring, so a null one stays silent.
  machine.console.SetBellHook([&machine] {
    if (machine.display != nullptr) machine.display->Bell();
  });
  // Must precede DefineFunctionKeys, which overwrites the labels being saved.
  SaveKeyDefinitions(machine);
  DefineFunctionKeys(machine);
  DefineEditKeys(machine);
  // Rows count from 1 here, so 2 spares row 0.
  SetScrollRegion(machine.screen, 2, ScrollBottom(machine.screen) + 1);
  ClearScreen(machine.console);
  SetCursor(machine.screen, 0, 1);
}

void TakeTimerAndLine(Machine& machine, int speedIndex) {
  HookStopKey(machine.stopKey);
  HookSignals(machine.exitSignals);
  StartTimer(machine.timer, machine.clock->Now());
  SetBaudRate(machine.line, machine.settings, speedIndex);
  OpenLine(machine.line);
}

void GiveBackMachine(Machine& machine) {
  CloseLine(machine.line);
  UnhookSignals(machine.exitSignals);
  UnhookStopKey(machine.stopKey);
  StopTimer(machine.timer);
  RestoreKeyDefinitions(machine);
  SetScrollRegion(machine.screen, 1, ScrollBottom(machine.screen) + 1);
  ClearScreen(machine.console);
  ClearScreen(machine.console);
}

}  // namespace rumo
