/*
 * Chains check, run and disposal by early returns, each going ahead only when the one before
 * succeeded.
 */
#include "pad/pad_step.h"

#include <string>

#include "core/rts_hold.h"
#include "pad/check_pad.h"
#include "pad/dispose_pad.h"
#include "pad/pad_interpreter.h"

namespace rumo {

void RunPadStep(Program& program) {
  const ConfigRecord& config = program.config.config;
  const std::string dir = config.upDir.Str();
  if (!CheckPad(program, dir, true)) return;
  if (!RunPad(program, "")) return;
  // Declared outside the block so that the hold has ended before the box is shown.
  PadDisposalEnd end = PadDisposalEnd::kNothing;
  {
    const RtsHold held(program.machine.line);
    end = DisposePad(config.padDisposal, dir);
  }
  ShowPadDisposalFailure(program.machine, end);
}

}  // namespace rumo
