#include "startup/init_reception.h"

namespace rumo {

void InitReception(Program& program) {
  ReceptionState& r = program.reception;
  ReceiveRing& ring = program.machine.line.ring;
  ring.writeIndex = ring.readIndex = 0;
  r.captureCount = 0;
  r.previousByte = 0;
  r.flowStopped = false;
  r.currentLine.Clear();
  r.lastLine.Clear();
  r.route = kStartupRoute;
  program.run.scrollBackMode = false;
  program.run.patrolRunning = false;
  r.showHostText = false;
  ring.Reset();
}

}  // namespace rumo
