// What reception does when the line goes during a call: a line completed
// after that (the one the loss cut, the modem's "NO CARRIER") is not the
// host's text: it goes to the global log, the record of the whole call, but
// to no log of the host's text, and the readers do not read it; and a
// service or MAIL log whose answer was still coming gets one marker line
// that says its last copy was cut.
#pragma once

#include <string_view>

#include "core/program.h"
#include "dialogue/line_capture.h"

namespace rumo {

// The marker's text before its date: "---/ 回線が切れました /-------------/ ".
[[nodiscard]] std::string_view LineLostMarkerStart();

// The call begins: its logs have taken nothing and its line is there.
void BeginCallTextLogs(ReceptionState& reception);

// The loss, noted once per call: the line the host had ended just before
// goes to its logs by `rule` first; then each of the service and MAIL logs
// that took a line since the host's last command prompt gets the marker,
// unless that prompt had come whole (the answer before it was complete).
void NoteLineLost(Program& program, CaptureRule rule);

// Before a CR received completes its line: when the line is gone and the
// modem's "NO CARRIER" follows, the CR is the modem's and the line it ends
// is the one the loss cut; the loss is noted first, so that it is not taken
// for the host's. (The host's bytes still in the ring before the result are
// the host's text; a modem that says nothing has the loss noted by the
// wait that finds the line gone, after them.)
void NoteLineLostBeforeCr(Program& program, CaptureRule rule);

// The line is gone and noted: what is received now is not the host's text.
[[nodiscard]] inline bool AfterLineLoss(const Program& program) {
  return program.reception.textLogs.lineLost && program.call.carrierPresent;
}

}  // namespace rumo
