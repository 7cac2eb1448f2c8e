// SIGTERM and SIGHUP while the machine runs: the handler only notes the
// signal, and the pump ends the program through every way out (the held log
// lines included) before the signal ends the process. A second signal before
// that ends it at once, giving back only the line and the terminal.
#pragma once

#include <signal.h>

#include <array>
#include <atomic>

namespace rumo {

// The signal noted, 0 for none.
extern std::atomic<int> gExitSignal;

struct ExitSignalHook {
  static constexpr std::array<int, 2> kSignals = {SIGTERM, SIGHUP};
  std::array<struct sigaction, kSignals.size()> previous{};
  bool hooked = false;
};

// From here SIGTERM and SIGHUP are noted for the pump.
void HookExitSignals(ExitSignalHook& hook);
// Puts the previous dispositions back; nothing when not hooked.
void UnhookExitSignals(ExitSignalHook& hook);

// For the pump, between two pieces of work: when a signal was noted, takes
// every way out and ends the process by that signal. Returns otherwise.
void EndOnExitSignal();

}  // namespace rumo
