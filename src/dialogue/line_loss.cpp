// The marker closes only a copy the loss really cut: a log that has taken
// nothing since the host's last command prompt, or whose answer had reached
// its prompt, holds whole copies only, and the readers count them as whole.
#include "dialogue/line_loss.h"

#include "core/rts_hold.h"
#include "dialogue/host_wait.h"
#include "dialogue/log_date_text.h"
#include "dialogue/prompt_tests.h"
#include "platform/utilities/control_bytes.h"
#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

// The modem's "NO CARRIER" result line stands next in the ring, behind at
// most one LF: the CR before it is the modem's, not the host's.
bool NoCarrierFollows(const ReceiveRing& ring) {
  constexpr std::string_view kResult = "NO CARRIER";
  std::uint16_t at = ring.readIndex;
  if (at != ring.writeIndex && ring.slots[at] == kLf) at = NextRingIndex(at);
  for (const char c : kResult) {
    if (at == ring.writeIndex || ring.slots[at] != static_cast<std::uint8_t>(c)) return false;
    at = NextRingIndex(at);
  }
  return true;
}

void WriteMarker(Program& program, LogFile& log) {
  if (!log.IsOpen()) return;
  std::string line(LineLostMarkerStart());
  line += LogDateText(*program.machine.clock).View();
  line += "\r\n";
  const RtsHold hold(program.machine.line);
  log.Write(line);
}

}  // namespace

std::string_view LineLostMarkerStart() {
  static const std::string text = Sjis("---/ 回線が切れました /--------------/ ");
  return text;
}

void BeginCallTextLogs(ReceptionState& reception) { reception.textLogs = TextLogState(); }

void NoteLineLost(Program& program, CaptureRule rule) {
  ReceptionState& r = program.reception;
  TextLogState& t = r.textLogs;
  if (t.lineLost) return;
  if (!r.lastLine.Empty() && program.call.carrierPresent) CapturePendingLine(program, rule);
  t.lineLost = true;
  t.lostAtPrompt = PastCommandPrompt(r.currentLine.View());
  if (t.lostAtPrompt) return;
  if (t.serviceAnswerOpen) WriteMarker(program, program.logs.service);
  if (t.mailAnswerOpen) WriteMarker(program, program.logs.mail);
}

void NoteLineLostBeforeCr(Program& program, CaptureRule rule) {
  if (program.call.carrierPresent && !program.reception.textLogs.lineLost && CarrierLost(program) &&
      NoCarrierFollows(program.machine.line.ring)) {
    NoteLineLost(program, rule);
  }
}

}  // namespace rumo
