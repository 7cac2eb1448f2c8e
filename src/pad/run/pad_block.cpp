/*
 * Reads, sends or passes over the parts of a PAD block for the block commands. A command usually
 * takes its header through ReadHeader, moves to its place, and then posts the body with
 * SendPosting or reads past it. The helpers draw from the one line source in PadRun and stop just
 * behind the line that ended them, so the order of calls decides which part of the block each one
 * sees. The place itself is kept in PadRunState between blocks.
 */
#include "pad/run/pad_block.h"

#include "config/record_file.h"
#include "core/scoped_route.h"
#include "dialogue/host_wait.h"
#include "dialogue/send_command.h"
#include "dialogue/wait_prompt.h"
#include "platform/machine/line_send.h"
#include "platform/utilities/string_match.h"
#include "widgets/status_row.h"

namespace rumo {

bool ReadHeader(PadRun& run, std::string_view endPrefix, PadHeaderLine onLine) {
  while (const std::optional<String255> line = run.NextLine()) {
    onLine(line->View());
    // Tested after onLine, because the closing line can carry a value of its own, as the title
    // line of a posting does.
    if (line->View().starts_with(endPrefix)) return true;
  }
  return false;
}

bool IsBodyEnd(std::string_view line) { return line.starts_with("#END") || line == ".."; }

void SendStep(Program& program, std::string_view text) {
  static_cast<void>(SendAndWaitPrompt(program, text));
}

void ForgetPlace(PadRunState& state) {
  state.currentService.Clear();
  state.menuItem.Clear();
  state.roomA.Clear();
  state.roomB.Clear();
}

void GoToMenuItem(PadRun& run) {
  Program& program = run.program;
  const PadRunState& state = run.state;
  StatusRight(program.machine, state.currentService.View());
  SendStep(program, "J " + RemoveBlanks(state.currentService.View()).Str());
  SendStep(program, RemoveBlanks(state.menuItem.View()).View());
}

void SendBody(PadRun& run) {
  while (const std::optional<String255> line = run.NextLine()) {
    // Settled before sending, so the closing line is not sent here, while the Drain below still
    // runs once for it.
    const bool end = IsBodyEnd(line->View());
    if (!end) {
      if (run.state.fastText) {
        SendLine(run.program.machine, *line);
      } else {
        static_cast<void>(SendCommand(run.program, *line));
      }
    }
    Drain(run.program);
    if (end) return;
  }
}

void SendPosting(PadRun& run, const String255& title) {
  Program& program = run.program;
  static_cast<void>(SendCommand(program, title));
  // The body's echo stays out of the global log.
  const ScopedRoute body(program.reception.route);
  program.reception.route.global = false;
  SendBody(run);
  // Still under the changed route: this exchange and the "G" stay out of the global log as well.
  static_cast<void>(SendAndWaitPrompt(program, ".."));
  run.BeforeStore();
  // Only a matched prompt counts as stored; any other end of the wait reports false.
  run.Stored(SendAndWaitPrompt(program, "G") == WaitEnd::kMatched);
}

void SkipBlock(PadRun& run, const PadCommand& command) {
  const std::string_view endPrefix = BlockLinePrefix(command.headerEnd);
  if (!command.header.Empty()) {
    bool ended = false;
    while (!ended) {
      const std::optional<String255> line = run.NextLine();
      if (!line) return;
      // With the end prefix "#NO=", a line "#NO=12" ends the header in the prefix case but is read
      // past in the exact case.
      ended = command.exactEndOrFileEnd ? line->View() == endPrefix : line->View().starts_with(endPrefix);
    }
  }
  if (command.body == PadBody::kNone) return;
  // The exact kind needs its own loop: "#ENDING" would end a body for SkipBody, but is passed over
  // below.
  if (command.body != PadBody::kExactlyEndOrDots) {
    SkipBody(run);
    return;
  }
  while (const std::optional<String255> line = run.NextLine()) {
    if (line->View() == "#END" || line->View() == "..") return;
  }
}

void SkipBody(PadRun& run) {
  while (const std::optional<String255> line = run.NextLine()) {
    if (IsBodyEnd(line->View())) return;
  }
}

std::optional<ServiceRecord> FindServiceRecord(Program& program, std::string_view code) {
  if (code.empty()) return std::nullopt;  // unused records have no code
  RecordFile file = OpenRecordFile(program.config.files.sev, RecordFile::Access::kRead);
  for (int n = 0; n < kServiceRecords; ++n) {
    auto record = file.ReadRecord<ServiceRecord>(static_cast<std::size_t>(n));
    if (record.code == code) return record;
  }
  return std::nullopt;
}

std::string_view PasswordFor(const std::optional<ServiceRecord>& record) {
  // The view does not own its text, so the caller's record must outlive it.
  return record ? record->servicePassword.View() : std::string_view{};
}

}  // namespace rumo
