// While the STOP key is handed back SIGINT is as before the hook; the hook
// returns only if it was in place.
#include "core/stop_key_handed_back.h"

#include <gtest/gtest.h>

#include <csignal>

namespace rumo {
namespace {

void (*SigintHandler())(int) {
  struct sigaction current {};
  sigaction(SIGINT, nullptr, &current);
  return current.sa_handler;
}

TEST(StopKeyHandedBack, GivesSigintBackForTheScopeAndRehooksOnlyWhatWasHooked) {
  const auto before = SigintHandler();
  for (const bool hooked : {true, false}) {
    SCOPED_TRACE(hooked);
    StopKeyHook hook;
    if (hooked) HookStopKey(hook);
    const auto hookedHandler = SigintHandler();
    {
      const StopKeyHandedBack handedBack(hook);
      EXPECT_FALSE(hook.hooked);
      EXPECT_EQ(SigintHandler(), before);
    }
    EXPECT_EQ(hook.hooked, hooked);
    EXPECT_EQ(SigintHandler(), hookedHandler);
    UnhookStopKey(hook);
    EXPECT_EQ(SigintHandler(), before);
  }
}

}  // namespace
}  // namespace rumo
