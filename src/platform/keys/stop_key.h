// STOP and Ctrl-C: while hooked, SIGINT only raises gAbortRequested and
// rings the bell (the STOP key's row of the signal table).
#pragma once

#include "platform/utilities/signal_table.h"

namespace rumo {

// The SIGINT disposition in force before HookStopKey, for UnhookStopKey.
using StopKeyHook = SignalHook<SignalHolder::kStopKey>;

// From here Ctrl-C (SIGINT) only raises gAbortRequested and writes BEL to
// the terminal on standard output.
inline void HookStopKey(StopKeyHook& hook) { HookSignals(hook); }
// Puts the previous disposition back; nothing when not hooked.
inline void UnhookStopKey(StopKeyHook& hook) { UnhookSignals(hook); }

}  // namespace rumo
