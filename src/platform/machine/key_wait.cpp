// Reading keys through the pump: a program key's marker waits for the code
// letter after it and turns it into the one flag set.
#include "platform/machine/key_wait.h"

#include "platform/keys/key_queue.h"
#include "platform/machine/keyboard.h"
#include "platform/machine/machine.h"
#include "platform/machine/pump.h"

namespace rumo {
namespace {

QueuedKey WaitKeyByte(Machine& machine) {
  while (machine.keyboard.queue.count == 0) Pump(machine);
  return PopKey(machine.keyboard.queue);
}

// The rest of ReadKey once a first byte is there.
std::uint8_t TakeKey(Machine& machine, QueuedKey first) {
  Keyboard& keyboard = machine.keyboard;
  keyboard.lastKeyShifted = first.shifted;
  if (first.byte != kProgramKeyMarker) return first.byte;
  const std::uint8_t code = WaitKeyByte(machine).byte;
  ClearKeyFlags(machine);
  if (bool* flag = KeyFlagOf(keyboard.flags, code)) *flag = true;
  return kProgramKey;
}

}  // namespace

std::uint8_t ReadKey(Machine& machine) { return TakeKey(machine, WaitKeyByte(machine)); }

std::uint8_t PollKey(Machine& machine) {
  if (!KeyWaiting(machine)) return 0;
  return TakeKey(machine, PopKey(machine.keyboard.queue));
}

bool KeyWaiting(Machine& machine) {
  Pump(machine, 0);
  return machine.keyboard.queue.count > 0;
}

bool EscHeld(Machine& machine) {
  Pump(machine, 0);
  const Keyboard& keyboard = machine.keyboard;
  return QueueHolds(keyboard.queue, kEscape) || machine.clock->Now() - keyboard.lastEscape < kEscHeldFor;
}

bool ShiftHeld(Machine& machine) {
  Pump(machine, 0);
  return machine.keyboard.lastKeyShifted || machine.keyboard.decoder.shiftNext;
}

}  // namespace rumo
