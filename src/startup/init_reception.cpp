/*
 * Empties the receive ring, clears both line buffers and puts flags held in program.reception and
 * program.run back to their starting values; of these flags only globalCapture starts on, the
 * others start off.
 */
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
  r.globalCapture = true;
  r.mailCapture = false;
  r.newsCapture = false;
  program.run.scrollBackMode = false;
  r.profileCapture = false;
  program.run.clubLibraryCapture = false;
  r.padLogOpen = false;
  r.titleListMode = false;
  program.run.patrolRunning = false;
  r.showHostText = false;
  ring.Reset();
}

}  // namespace rumo
