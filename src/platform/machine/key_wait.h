// The keyboard readers that wait or look at the terminal first: they pump,
// so that keys typed meanwhile are collected and the line is served.
#pragma once

#include <cstdint>

namespace rumo {

struct Machine;

// Waits for a key; a program key gives 255 with its flag (alone) set.
// Never returns 0.
std::uint8_t ReadKey(Machine& machine);
// As ReadKey when a key is waiting, else 0 at once.
std::uint8_t PollKey(Machine& machine);
[[nodiscard]] bool KeyWaiting(Machine& machine);
// True while an ESC waits in the queue or came within the last half second.
[[nodiscard]] bool EscHeld(Machine& machine);
// True when the key read last came with SHIFT (SHIFT+F-key, SHIFT+arrow) or
// followed SHIFT+Tab, the stand-in on terminals that report no SHIFT.
[[nodiscard]] bool ShiftHeld(Machine& machine);

}  // namespace rumo
