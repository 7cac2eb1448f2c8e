// STOP and Ctrl-C: a SIGINT handler raises abortRequested and rings the
// bell, nothing more. The flag is the program's only true global.
#pragma once

#include <signal.h>

#include <atomic>

namespace rumo {

extern std::atomic<bool> gAbortRequested;

// The SIGINT disposition in force before HookStopKey, for UnhookStopKey.
struct StopKeyHook {
  struct sigaction previous {};
  bool hooked = false;
};

// From here Ctrl-C (SIGINT) only raises gAbortRequested and writes BEL to
// the terminal on standard output.
void HookStopKey(StopKeyHook& hook);
// Puts the previous disposition back; nothing when not hooked.
void UnhookStopKey(StopKeyHook& hook);

}  // namespace rumo
