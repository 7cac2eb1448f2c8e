#include "platform/keys/stop_key.h"

#include <unistd.h>

#include <cerrno>

namespace rumo {

std::atomic<bool> gAbortRequested{false};

namespace {

static_assert(std::atomic<bool>::is_always_lock_free, "the handler stores the flag without a lock");

void StopKeyHandler(int /*signal*/) {
  const int savedErrno = errno;
  gAbortRequested = true;
  // The buzzer: a BEL straight to the terminal, which is all a handler may do.
  [[maybe_unused]] const ssize_t n = write(STDOUT_FILENO, "\a", 1);
  errno = savedErrno;
}

}  // namespace

void HookStopKey(StopKeyHook& hook) {
  if (hook.hooked) return;
  struct sigaction action {};
  action.sa_handler = &StopKeyHandler;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a blocked wait returns so that its caller sees the flag.
  action.sa_flags = 0;
  sigaction(SIGINT, &action, &hook.previous);
  hook.hooked = true;
}

void UnhookStopKey(StopKeyHook& hook) {
  if (!hook.hooked) return;
  sigaction(SIGINT, &hook.previous, nullptr);
  hook.hooked = false;
}

}  // namespace rumo
