// The slot a settings screen shows, stepped by ← and → round the five slots.
#pragma once

#include "config/config_record.h"
#include "platform/keyboard.h"

namespace rumo {

[[nodiscard]] constexpr int StepSlot(const KeyFlags& flags, int slot) {
  if (flags.left) return (slot + kSlots - 1) % kSlots;
  if (flags.right) return (slot + 1) % kSlots;
  return slot;
}

}  // namespace rumo
