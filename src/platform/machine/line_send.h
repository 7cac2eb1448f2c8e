// Sending on the line and hanging up: the operations that wait for the
// transmitter or the clock, and so pump.
#pragma once

#include "platform/utilities/short_string.h"

namespace rumo {

struct Machine;

// Pumps until the transmitter can take a byte; false when there is no line
// or the STOP key ended the wait.
bool WaitTxReady(Machine& machine);
// Sends text and CR; stops after any byte that finds CS off (the first byte
// goes out without looking), and then sends no CR.
void SendLine(Machine& machine, const String255& text);
// DTR off for one second makes the modem drop the call.
void HangUp(Machine& machine);

}  // namespace rumo
