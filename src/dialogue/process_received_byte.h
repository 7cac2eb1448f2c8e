// The one reader of the receive ring: each received byte is shown, built into
// currentLine and lastLine, stored in the scroll-back store and captured into
// the logs, with RTS dropped while the ring is nearly full.
#pragma once

#include <cstddef>

#include "core/program.h"
#include "dialogue/line_capture.h"

namespace rumo {

// At this many unread bytes RTS goes off until the ring has drained below it.
inline constexpr std::size_t kFlowStopFill = 8000;
// A scroll-back entry keeps this many bytes of its line.
inline constexpr std::size_t kScrollBackWidth = 80;

// Processes the byte at the ring's read index; nothing when the ring is empty.
// The keys are the caller's: it polls them once for each run of bytes. rule
// says where completed lines go (the login's to NEWS, the mail reader's to MAIL).
void ProcessReceivedByte(Program& program, CaptureRule rule = CaptureRule::kGeneral);

// The terminal's way: polls the keys once, then processes what the ring
// holds, byte by byte as ProcessReceivedByte would, until it is empty.
void ProcessReceivedRun(Program& program);

// RTS off while kFlowStopFill or more bytes wait, on again below; touches the
// line only when that changes. For every reader of the ring.
void KeepFlowControl(Program& program);

// The terminal's scroll keys and F9 toggle, when the terminal has installed them.
inline void PollReceptionKeys(Program& program) {
  if (program.keysDuringReception != nullptr) program.keysDuringReception(program);
}

}  // namespace rumo
