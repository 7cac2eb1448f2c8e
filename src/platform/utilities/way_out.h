// The one place every way out of the process passes: each thing that must be
// given back (the held log lines, the line, the terminal) has one owner that
// registers how, and every exit takes the ways out it may.
#pragma once

namespace rumo {

// Taken in this order by an orderly exit.
enum class WayOut { kLogs, kLine, kTerminal };

using WayOutAction = void (*)(void* owner);

// Registers owner's action; the line's and the terminal's must be
// async-signal-safe (they also run in signal handlers).
void SetWayOut(WayOut which, WayOutAction action, void* owner);
// Unregisters, unless another owner has registered since.
void ClearWayOut(WayOut which, const void* owner);
// Runs the registered action at most once per registration.
void TakeWayOut(WayOut which);
// The line and the terminal only: what a signal handler may do.
void TakeSignalSafeWaysOut();

// A registration for the life of a scope.
class WayOutGuard {
 public:
  WayOutGuard(WayOut which, WayOutAction action, void* owner) : which_(which), owner_(owner) {
    SetWayOut(which, action, owner);
  }
  ~WayOutGuard() { ClearWayOut(which_, owner_); }
  WayOutGuard(const WayOutGuard&) = delete;
  WayOutGuard& operator=(const WayOutGuard&) = delete;

 private:
  WayOut which_;
  void* owner_;
};

}  // namespace rumo
