#include "pad/run/pad_step.h"

#include <string>

#include "core/rts_hold.h"
#include "pad/run/pad_interpreter.h"
#include "pad/script/dispose_pad.h"

namespace rumo {

void RunPadStep(Program& program) {
  const ConfigRecord& config = program.config.config;
  const std::string dir = config.upDir.Str();
  if (!RunPad(program, "")) return;
  PadDisposalEnd end = PadDisposalEnd::kNothing;
  {
    const RtsHold held(program.machine.line);
    end = DisposePad(config.padDisposal, dir);
  }
  ShowPadDisposalFailure(program.machine, end);
}

}  // namespace rumo
