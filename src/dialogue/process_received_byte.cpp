// One received byte, in the order the host's text needs it: keys, echo,
// capture of the line completed before, the new line, flow control.
#include "dialogue/process_received_byte.h"

#include "dialogue/line_capture.h"
#include "dialogue/secret_echo.h"

namespace rumo {
namespace {

constexpr std::uint8_t kNul = 0;
constexpr std::uint8_t kLineFeed = 10;
constexpr std::uint8_t kCarriageReturn = 13;

// Every CR adds an entry; a CR straight after a CR takes its entry back, so
// that a run of empty lines is kept once.
void StoreInScrollBack(Program& program) {
  ScrollBack& store = program.scrollBack;
  store.line[store.nextSlot] = program.reception.currentLine.View().substr(0, kScrollBackWidth);
  store.number[store.nextSlot] = store.lineCount;
  ++store.nextSlot;
  // Browsing never reaches further back than the store holds.
  if (store.number[store.viewTop] <= store.lineCount - (kScrollBackSlots - 1)) {
    store.viewTop = static_cast<std::uint8_t>(store.viewTop + 4);
  }
  ++store.lineCount;
  if (program.reception.previousByte == kCarriageReturn) {
    --store.nextSlot;
    --store.lineCount;
  }
}

void CompleteLine(Program& program) {
  ReceptionState& r = program.reception;
  r.lastLine = r.currentLine;
  r.lastLine += "\r\n";
  if (r.showHostText) StoreInScrollBack(program);
  r.currentLine.Clear();
}

}  // namespace

// Checked after every byte: a log write may have raised RTS while the ring
// was still nearly full, and the next byte drops it again.
void KeepFlowControl(Program& program) {
  ReceptionState& r = program.reception;
  Line& line = program.machine.line;
  if (line.ring.Fill() >= kFlowStopFill) {
    r.flowStopped = true;
    RtsOff(line);
  } else if (r.flowStopped) {
    r.flowStopped = false;
    RtsOn(line);
  }
}

namespace {

void ProcessByte(Program& program, CaptureRule rule) {
  ReceiveRing& ring = program.machine.line.ring;
  if (ring.Empty()) return;
  PollReceptionKeys(program);
  ReceptionState& r = program.reception;
  const std::uint8_t b = ring.Take();
  const bool lineEnd = b == kCarriageReturn || b == kLineFeed;
  const bool secret = HideSecretByte(ring, r, b);
  if (b != kNul) {
    if (r.showHostText && !secret) program.machine.console.Put(b);
    if (!r.lastLine.Empty() && program.call.carrierPresent) CapturePendingLine(program, rule);
  }
  if (b == kCarriageReturn) {
    CompleteLine(program);
  } else if (b != kNul && !lineEnd && !secret) {
    r.currentLine += static_cast<char>(b);
  }
  r.previousByte = b;
  // A drained ring is the host's pause: deferred log lines go out now, and
  // the files are complete for whoever reads them next.
  if (ring.Empty()) WriteDeferredLines(program);
  KeepFlowControl(program);
}

}  // namespace

void ProcessReceivedByte(Program& program) { ProcessByte(program, CaptureRule::kGeneral); }
void ProcessLoginByte(Program& program) { ProcessByte(program, CaptureRule::kLogin); }
void ProcessMailByte(Program& program) { ProcessByte(program, CaptureRule::kMail); }

}  // namespace rumo
