// Sending a line byte by byte as the transmitter takes it, with the STOP key
// as the way out, and the one-second DTR drop of a hang-up.
#include "platform/machine/line_send.h"

#include "platform/keys/stop_key.h"
#include "platform/line/line.h"
#include "platform/machine/machine.h"
#include "platform/machine/pump.h"
#include "platform/machine/timer.h"
#include "platform/utilities/control_bytes.h"

namespace rumo {
namespace {

constexpr int kHangUpTicks = 100;

}  // namespace

bool WaitTxReady(Machine& machine) {
  LineBackend* backend = machine.line.backend;
  if (backend == nullptr) return false;
  // A transmitter that never becomes ready would hold this wait for ever;
  // the STOP key is its way out.
  while (!backend->TxReady(machine.clock->Now())) {
    if (gAbortRequested) return false;
    Pump(machine, kMicrosPerTick);
  }
  return true;
}

void SendLine(Machine& machine, const String255& text) {
  Line& line = machine.line;
  const OutputUnderway sending(line);
  for (std::size_t i = 0; i < text.Length(); ++i) {
    if (!WaitTxReady(machine)) return;
    line.backend->Transmit(text[i], machine.clock->Now());
    if (!ClearToSend(line)) return;
  }
  if (!ClearToSend(line) || !WaitTxReady(machine)) return;
  line.backend->Transmit(kCr, machine.clock->Now());
  WaitTxReady(machine);
}

void HangUp(Machine& machine) {
  DtrOff(machine.line);
  Delay(machine, kHangUpTicks);
  DtrOn(machine.line);
}

}  // namespace rumo
