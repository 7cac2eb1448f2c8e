// The STOP key handed back for a scope: while another program runs, SIGINT
// is as it was before the hook, and the hook comes back at the end if it was
// in place at the start.
#pragma once

#include "platform/keys/stop_key.h"

namespace rumo {

class StopKeyHandedBack {
 public:
  explicit StopKeyHandedBack(StopKeyHook& hook) : hook_(hook), wasHooked_(hook.hooked) {
    UnhookStopKey(hook_);
  }
  ~StopKeyHandedBack() {
    if (wasHooked_) HookStopKey(hook_);
  }
  StopKeyHandedBack(const StopKeyHandedBack&) = delete;
  StopKeyHandedBack& operator=(const StopKeyHandedBack&) = delete;

 private:
  StopKeyHook& hook_;
  bool wasHooked_;
};

}  // namespace rumo
