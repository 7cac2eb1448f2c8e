// Completed lines into the logs: the pending lastLine goes to every open log
// the route asks for, the global log in blocks of 21 lines. The logs hold
// them and write them in blocks, each write with RTS off so that the modem
// holds the host while the disk works.
#pragma once

#include <string_view>

#include "core/held_log_lines.h"
#include "core/program.h"

namespace rumo {

// The three reception routines differ only in which log, besides the global
// and PAD logs, a line goes to.
enum class CaptureRule {
  kGeneral,  // the service log and the PROF log
  kLogin,    // the NEWS log
  kMail,     // the MAIL log
};

// Writes lastLine where the route says and empties it; the logs may hold it
// for a while (held_log_lines.h).
void CapturePendingLine(Program& program, CaptureRule rule);

// A line of the program's own (Shift-JIS, ending CR LF) into the global log
// after the lines received before it, when the call's global log is kept.
void CaptureProgramLine(Program& program, std::string_view line);
// The end of the call: the lines still held go to the global log, which is
// closed; global capture stops and the block starts empty for the next call.
void EndGlobalCapture(Program& program);

// The way out of the process for the logs: the global log's held block and
// every deferred line written. Registered for the life of the run.
void WriteHeldLines(void* program);

// A mail's "#" header line: "#", then the mail number in eight bytes that read
// as a decimal number.
[[nodiscard]] bool CarriesMailNumber(std::string_view line);

}  // namespace rumo
