#include "platform/machine/exit_signal.h"

#include <unistd.h>

#include <cerrno>

#include "platform/utilities/way_out.h"

namespace rumo {

std::atomic<int> gExitSignal{0};

namespace {

static_assert(std::atomic<int>::is_always_lock_free, "the handler stores the signal without a lock");

// Ends the process by signal with its default action.
[[noreturn]] void DieBy(int signal) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(signal);
  _exit(128 + signal);
}

void ExitSignalHandler(int signal) {
  const int savedErrno = errno;
  int none = 0;
  if (!gExitSignal.compare_exchange_strong(none, signal)) {
    // The pump has not come round (or the orderly end itself hangs).
    TakeSignalSafeWaysOut();
    DieBy(signal);
  }
  errno = savedErrno;
}

}  // namespace

void HookExitSignals(ExitSignalHook& hook) {
  if (hook.hooked) return;
  struct sigaction action {};
  action.sa_handler = &ExitSignalHandler;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a blocked wait returns so that the pump sees the signal.
  action.sa_flags = 0;
  for (std::size_t i = 0; i < hook.kSignals.size(); ++i)
    sigaction(hook.kSignals[i], &action, &hook.previous[i]);
  hook.hooked = true;
}

void UnhookExitSignals(ExitSignalHook& hook) {
  if (!hook.hooked) return;
  for (std::size_t i = 0; i < hook.kSignals.size(); ++i)
    sigaction(hook.kSignals[i], &hook.previous[i], nullptr);
  hook.hooked = false;
}

void EndOnExitSignal() {
  const int signal = gExitSignal.load();
  if (signal == 0) return;
  TakeWayOut(WayOut::kLogs);
  TakeSignalSafeWaysOut();
  DieBy(signal);
}

}  // namespace rumo
