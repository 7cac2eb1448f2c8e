// The keyboard as DOS delivers it after the program's key definitions: a
// bounded queue of decoded key bytes; the readers that wait and turn them
// into keys (ReadKey, PollKey, the ESC and SHIFT tests) are key_wait's.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/keys/key_decoder.h"
#include "platform/keys/key_queue.h"
#include "platform/screen/console.h"
#include "platform/utilities/clock.h"

namespace rumo {

struct Machine;

// A terminal reports no key release: ESC counts as held this long after it came.
inline constexpr Micros kEscHeldFor = 500000;

struct Keyboard {
  KeyQueue queue;
  KeyDecoder decoder;
  Micros lastEscape = INT64_MIN / 2;  // when the ESC key last came
  Micros collectedAt = 0;             // the clock when keys were last collected
  bool lastKeyShifted = false;        // of the key read last
  bool functionKeysDefined = false;   // F1..F10 and SHIFT+F1..F10 give program keys
  bool editKeysDefined = false;       // so do the cursor and editing keys
  KeyLabels savedLabels{};
};

// For the pump: the terminal's bytes into the queue, and an ESC whose
// sequence never came given up; returns the terminal bytes read.
std::size_t CollectKeys(Machine& machine);
// The descriptor to wait on (-1 while the queue is full or there is none)
// and the next time the keyboard has work without one.
[[nodiscard]] int KeyboardFd(const Machine& machine);
[[nodiscard]] Micros KeyboardDue(const Machine& machine);

// Empties the type-ahead, including what the terminal has sent meanwhile.
void FlushKeys(Machine& machine);
// No key waits and no ESC is held, as far as the keys collected so far
// tell (at the clock of that collection, which it does not read again):
// lets a reader skip its key tests without pumping.
[[nodiscard]] bool KeyboardIdle(const Machine& machine);

// The key row's labels are kept; RestoreKeyDefinitions puts them back and
// hands the terminal back in the mode it had; DefineFunctionKeys takes it
// again, labels F1..F10 and clears the screen.
void SaveKeyDefinitions(Machine& machine);
void RestoreKeyDefinitions(Machine& machine);
void DefineFunctionKeys(Machine& machine);
void DefineEditKeys(Machine& machine);

}  // namespace rumo
