// The one place every way out of the process passes: each thing that must be
// given back or put on disk (the progress of a visit, the call, the held log
// lines, a fatal error's report, a reception's temporary file, the line, the
// terminal) has one owner that registers how, and every exit takes the ways
// out it may.
#pragma once

namespace rumo {

// Taken in this order by an orderly exit (orderly_exit.h).
enum class WayOut {
  kProgress,   // the records of the visit in progress
  kReport,     // a fatal error's report into the global log
  kCall,       // the call ended: the log-out where it can be made, the hang-up, the TELFEE line
  kLogs,       // the lines the logs hold
  kNotice,     // a fatal error's report on the screen
  kReception,  // the temporary file of a reception
  kLine,
  kTerminal,
};
inline constexpr int kWaysOut = 8;

using WayOutAction = void (*)(void* owner);

// Registers owner's action; the reception's, the line's and the terminal's
// must be async-signal-safe (they also run in signal handlers).
void SetWayOut(WayOut which, WayOutAction action, void* owner);
// Unregisters, unless another owner has registered since.
void ClearWayOut(WayOut which, const void* owner);
// Runs the registered action at most once per registration.
void TakeWayOut(WayOut which);
// The reception, the line and the terminal only: what a signal handler may do.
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
