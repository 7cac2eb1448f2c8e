// Taking over the machine at start-up and giving it back at shutdown, in
// the fixed order of the program's start and end.
#pragma once

namespace rumo {

struct Machine;

// Before the configuration is read: the key definitions saved and the
// program's set (the key row labelled, the screen cleared), the scroll
// region below the status row, the screen cleared and the cursor on row 1.
// The console's bell rings the display from here on.
void TakeScreenAndKeys(Machine& machine);
// After it: the STOP key hooked, SIGTERM and SIGHUP left to the pump, the
// timer started, the line set to the first modem's speedIndex and opened
// (DTR and RTS on).
void TakeTimerAndLine(Machine& machine, int speedIndex);
// At the end, in this order: the line closed, the signals given back, the
// timer stopped, the key definitions (and with them the terminal) given
// back, the whole screen scrolling again and cleared twice.
void GiveBackMachine(Machine& machine);

}  // namespace rumo
