#include "pad/run/pad_step.h"

#include <string>

#include "core/rts_hold.h"
#include "pad/run/pad_interpreter.h"
#include "pad/script/dispose_pad.h"
#include "pad/script/pad_journal.h"
#include "platform/utilities/file_tests.h"

namespace rumo {
namespace {

// Ends with PAD gone, or left as the settings' method leaves it.
bool PadDisposedOf(PadDisposalEnd end) {
  switch (end) {
    case PadDisposalEnd::kNothing:
    case PadDisposalEnd::kRenumbered:
    case PadDisposalEnd::kDeleted:
    case PadDisposalEnd::kAppended: return true;
    case PadDisposalEnd::kNumbersUsedUp:
    case PadDisposalEnd::kRenameFailed:
    case PadDisposalEnd::kDeleteFailed:
    case PadDisposalEnd::kAppendFailed: return false;
  }
  return false;
}

}  // namespace

void RunPadStep(Program& program) {
  const ConfigRecord& config = program.config.config;
  Line& line = program.machine.line;
  const std::string dir = config.upDir.Str();
  const std::string pad = dir + "PAD";
  // A journal without its PAD is left from one disposed of: it must not
  // belong to a new file of the same bytes.
  if (!FileExists(pad)) RemovePadJournal(line, pad);
  if (!RunPad(program, "")) return;
  PadDisposalEnd end = PadDisposalEnd::kNothing;
  {
    const RtsHold held(line);
    end = DisposePad(config.padDisposal, dir);
  }
  if (PadDisposedOf(end)) RemovePadJournal(line, pad);
  ShowPadDisposalFailure(program.machine, end);
}

}  // namespace rumo
