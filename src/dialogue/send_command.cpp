// The echo wait ends on the LF of the host's echo, which the reception
// routine has then shown and captured like any other text.
#include "dialogue/send_command.h"

#include "dialogue/host_wait.h"
#include "dialogue/process_received_byte.h"

namespace rumo {

void SendCommand(Program& program, const String255& text) {
  if (gAbortRequested) return;
  SendLine(program.machine, text);
  WaitEcho(program);
}

void WaitEcho(Program& program) {
  Line& line = program.machine.line;
  HostWatch watch = StartHostWatch(program);
  bool lineFeedTaken = false;
  for (;;) {
    PollReceptionKeys(program);
    while (!line.ring.Empty() && !lineFeedTaken) {
      lineFeedTaken = line.ring.slots[line.ring.readIndex] == '\n';
      ProcessReceivedByte(program);
    }
    if (lineFeedTaken || gAbortRequested || !ClearToSend(line)) break;
    if (!AwaitHost(program, watch)) break;
  }
  ConsumeStop(program);
}

}  // namespace rumo
