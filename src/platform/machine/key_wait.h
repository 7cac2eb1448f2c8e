// The keyboard readers that wait or look at the terminal first: they pump,
// so that keys typed meanwhile are collected and the line is served.
#pragma once

#include "platform/keys/key.h"

namespace rumo {

struct Machine;

// Waits for a key; never gives kNoKey.
Key ReadKey(Machine& machine);
// As ReadKey when a key is waiting, else kNoKey at once.
Key PollKey(Machine& machine);
[[nodiscard]] bool KeyWaiting(Machine& machine);
// True while an ESC waits in the queue or came within the last half second.
[[nodiscard]] bool EscHeld(Machine& machine);
// True when the key read last came with SHIFT (SHIFT+F-key, SHIFT+arrow) or
// followed SHIFT+Tab, the stand-in on terminals that report no SHIFT.
[[nodiscard]] bool ShiftHeld(Machine& machine);

}  // namespace rumo
