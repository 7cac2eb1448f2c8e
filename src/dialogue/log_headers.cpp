/*
 * Writes the line that opens a record: each public function picks a log and a label, and
 * WriteHeader adds the date, the line end and, for NEWS alone, an empty line. The log has to be
 * open already, as nothing here tests it.
 */
#include "dialogue/log_headers.h"

#include <string>

#include "core/rts_hold.h"
#include "dialogue/log_date_text.h"
#include "platform/utilities/string_match.h"

namespace rumo {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr int kProfIdWidth = 8;

// One write with RTS off, so that the modem holds the host meanwhile.
void WriteHeader(Program& program, LogFile& log, std::string_view label, bool emptyLineAfter) {
  std::string text(label);
  text += LogDateText(*program.machine.clock).View();
  text += kLineEnd;
  if (emptyLineAfter) text += kLineEnd;
  // The text is finished before the hold begins, so the host waits for the write alone.
  const RtsHold hold(program.machine.line);
  log.Write(text);
}

}  // namespace

void WriteSentMailHeader(Program& program) {
  WriteHeader(program, program.logs.mail, "---/ Sent mail /---------------------/ ", false);
}

void WriteProfHeader(Program& program, std::string_view userId) {
  std::string label = "---/ PROF ";
  // 10 + 8 + 21 characters give the 39 of the other labels.
  label += PadRight(userId, kProfIdWidth).View();
  label += " /-----------------/ ";
  WriteHeader(program, program.logs.prof, label, false);
}

void WriteBillHeader(Program& program) {
  WriteHeader(program, program.logs.service, "---/ BILL /--------------------------/ ", false);
}

void WriteNewsHeader(Program& program) {
  WriteHeader(program, program.logs.news, "---/ NEWS /--------------------------/ ", true);
}

}  // namespace rumo
