// The PAD step of a patrol: the PAD file of the UP directory, checked before
// the run, run after START.PAD, and then disposed of so that the next patrol
// does not send the same postings again.
#pragma once

#include "core/program.h"

namespace rumo {

// RunPad with the UP directory's files, and the disposal method of the
// settings applied to PAD once it has run to its end, its failures shown in
// a red box. The patrol runs the step only when the check before the run
// (CheckPadBeforeRun) passed, so the step does not check again. A PAD that a
// stop, a lost line, a kill or a failed write cut short stays as it is with
// its journal, so that the next step sends only what the host had not taken.
// The journal goes with the disposal; a PAD that the disposal could not take
// away keeps it, so that it is not sent again.
void RunPadStep(Program& program);

}  // namespace rumo
