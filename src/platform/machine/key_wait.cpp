// Reading keys through the pump: a program key's marker waits for the code
// letter after it, and the two bytes become one key.
#include "platform/machine/key_wait.h"

#include "platform/keys/key_queue.h"
#include "platform/machine/keyboard.h"
#include "platform/machine/machine.h"
#include "platform/machine/pump.h"
#include "platform/utilities/control_bytes.h"

namespace rumo {
namespace {

QueuedKey WaitKeyByte(Machine& machine) {
  while (machine.keyboard.queue.count == 0) Pump(machine);
  return PopKey(machine.keyboard.queue);
}

// The rest of a read once a first byte is there; kNoKey for a code letter
// that no definition gives.
Key TakeKey(Machine& machine, QueuedKey first) {
  machine.keyboard.lastKeyShifted = first.shifted;
  if (first.byte != kProgramKeyMarker) return ByteKey(first.byte);
  return KeyOfCode(WaitKeyByte(machine).byte);
}

}  // namespace

Key ReadKey(Machine& machine) {
  for (;;) {
    const Key key = TakeKey(machine, WaitKeyByte(machine));
    if (key != kNoKey) return key;
  }
}

Key PollKey(Machine& machine) {
  if (!KeyWaiting(machine)) return kNoKey;
  return TakeKey(machine, PopKey(machine.keyboard.queue));
}

bool KeyWaiting(Machine& machine) {
  Pump(machine, 0);
  return machine.keyboard.queue.count > 0;
}

bool EscHeld(Machine& machine) {
  Pump(machine, 0);
  const Keyboard& keyboard = machine.keyboard;
  return QueueHolds(keyboard.queue, kEsc) || machine.clock->Now() - keyboard.lastEscape < kEscHeldFor;
}

bool ShiftHeld(Machine& machine) {
  Pump(machine, 0);
  return machine.keyboard.lastKeyShifted || machine.keyboard.decoder.shiftNext;
}

}  // namespace rumo
