/*
 * A fixed table with one slot for each way out, holding an action and its owner in lock-free
 * atomics so that signal handlers can read it.
 */
#include "platform/utilities/way_out.h"

#include <array>
#include <atomic>
#include <cstddef>

namespace rumo {
namespace {

struct WayOutSlot {
  std::atomic<WayOutAction> action{nullptr};
  std::atomic<void*> owner{nullptr};
};
static_assert(std::atomic<WayOutAction>::is_always_lock_free, "signal handlers take ways out without a lock");

// Process-wide by necessity: exit paths and signal handlers reach it without a context.
std::array<WayOutSlot, kWaysOut> gWaysOut;

WayOutSlot& Slot(WayOut which) { return gWaysOut[static_cast<std::size_t>(which)]; }

}  // namespace

void SetWayOut(WayOut which, WayOutAction action, void* owner) {
  WayOutSlot& slot = Slot(which);
  // Emptied first, so that a signal arriving between the stores finds no action instead of the old
  // action with the new owner.
  slot.action.store(nullptr);
  slot.owner.store(owner);
  slot.action.store(action);
}

void ClearWayOut(WayOut which, const void* owner) {
  WayOutSlot& slot = Slot(which);
  if (slot.owner.load() == owner) slot.action.store(nullptr);
}

void TakeWayOut(WayOut which) {
  WayOutSlot& slot = Slot(which);
  // The exchange removes the action before it runs, so an exit begun inside the action cannot run
  // it again.
  if (WayOutAction action = slot.action.exchange(nullptr)) action(slot.owner.load());
}

void TakeSignalSafeWaysOut() {
  TakeWayOut(WayOut::kReception);
  TakeWayOut(WayOut::kLine);
  TakeWayOut(WayOut::kTerminal);
}

}  // namespace rumo
